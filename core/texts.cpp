#include "core/texts.h"

#include <cstddef>
#include <stdexcept>

namespace perekhod {

namespace {

// One row per key, in the order of the keys; a second language is a second
// column.
struct TextRow {
  Text key;
  const char* ru;
};

constexpr TextRow kTexts[] = {
    {Text::ApplicationTitle, "Qir_KVELMANTOR Переход"},
    {Text::EnterS, "Введите толщину материала!"},
    {Text::MinS, "Толщина материала \rдолжна быть не менее 0.1 мм!"},
    {Text::EnterDv, "Введите меньший из диаметров!"},
    {Text::IncreaseDv, "Необходимо увеличить \rменьший из диаметров!"},
    {Text::EnterDn, "Введите больший из диаметров!"},
    {Text::IncreaseDn, "Необходимо увеличить \rбольший из диаметров!"},
    {Text::EnterH, "Введите высоту перехода!"},
    {Text::IncreaseH, "Необходимо увеличить \rвысоту перехода!"},
    {Text::EnterObjectSnap, "Введите число, определяющее набор привязок!"},
    {Text::ObjectSnapDigits, "Число, определяющее набор привязок, должно состоять только из цифр!"},
    {Text::SegmentsWhole, "Число сегментов должно быть целым числом от 1 до 100!"},
    {Text::SeamNumber, "Припуск на шов должен быть числом (мм)!"},
    {Text::SeamNegative, "Припуск на шов не может быть отрицательным!"},
    {Text::SeamReachesEdge, "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск или число сегментов."},
    {Text::SheetFormat, "Размер листа задается как ШxД в мм,\rоба числа больше нуля (например, 1250x2500)!"},
    {Text::SheetEdgeTooLong, "Сегмент не помещается на лист: радиальная кромка Rk - Rkm\rдлиннее большей стороны листа!"},
    {Text::SheetSeamTooWide,
     "Сегмент не помещается на лист: при числе сегментов,\rпри котором он поместился бы, припуск на шов\r"
     "доходит до другой кромки сегмента!"},
    {Text::SheetTooSmall, "Сегмент не помещается на лист даже при 100 сегментах!"},
    {Text::SelfCheckFailed, "Самопроверка развертки не пройдена: {1}"},
    {Text::SelfCheckEdges, "контур не из двух дуг и двух отрезков"},
    {Text::SelfCheckOpen, "контур не замкнут"},
    {Text::SelfCheckArcs, "длины дуг не равны π × D / n"},
    {Text::SelfCheckRadialEdge, "радиальная кромка не равна Rk - Rkm"},
    {Text::SelfCheckSeam, "линия припуска не на расстоянии припуска от линии шва"},
    {Text::SelfCheckFrame, "сегмент не симметричен или не стоит на оси x"},
    {Text::SelfCheckExtent, "габарит развертки не равен B1 × B2"},
    {Text::NotANumber, "'{1}' is not a valid floating point value"},
    {Text::InvalidOperation, "Invalid floating point operation"},
    {Text::DivisionByZero, "Floating point division by zero"},
    {Text::Overflow, "Floating point overflow"},
    {Text::DrawingFailed, "Drawing failed: {1}"},
    {Text::PlotterPageTooLarge,
     "Страница плоттера {1} × {2} мм больше, чем допускает PDF: не более {3} мм (200 дюймов) по каждой "
     "стороне. Выберите листы A4 или A3, шаблон разложится на них"},
    {Text::TemplateTooManyPages,
     "Шаблону на листах {1} нужно больше {2} листов, а столько в один файл не пишется. Разбейте развертку "
     "на сегменты или выберите листы крупнее"},
    {Text::WindowCaption, "Переход прямой с круглого сечения на круглое"},
    {Text::EnterSizes, "Введите размеры перехода (в мм) :"},
    {Text::SpravkaHelp,
     "После ввода диаметров при одинарном щелчке (one click) по изображению перехода в окне "
     "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
     "потерь давления в переходе"},
    {Text::SpravkaAfterReset,
     "После ввода диаметров при одинарном щелчке (one click) по изображениюперехода в окне "
     "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
     "потерь давления в переходе"},
    {Text::Credit, "Программу разработала команда проекта Perekhod. Успешной работы!"},
    {Text::ObjectSnapLabel, "Объектные привязки:"},
    {Text::ObjectSnapHint, "Число, определяющее объектные привязки (Object Snap)"},
    {Text::CalculateButton, "Рассчитать развертку"},
    {Text::NewCalculationButton, "Новый расчет развертки"},
    {Text::AboutButton, "О программе"},
    {Text::ScriptButton, "Файл развертки \"по точкам\""},
    {Text::ScriptButtonDone, "Файл  \"{1}\""},
    {Text::ReportButton, "Файл результатов расчета"},
    {Text::ReportButtonDone, "Файл результатов создан"},
    {Text::PatternButton, "Шаблон и DXF…"},
    {Text::YesButton, "Да"},
    {Text::NoButton, "Нет"},
    {Text::AboutTitle, "О программе"},
    {Text::AboutText,
     "Программа Qir_KVELMANTOR\r"
     "\"Переход прямой с круглого сечения на круглое\".\r"
     "Разработчики: команда проекта Perekhod.\r"
     "Связь с разработчиками: раздел замечаний (issues)\r"
     "в репозитории проекта Perekhod.\r"
     "Программа распространяется бесплатно: ее можно\r"
     "свободно использовать, копировать и передавать другим.\r"
     "Программа предоставляется \"как есть\", без каких-либо\r"
     "гарантий. Разработчики не несут ответственности\r"
     "за убытки, возникшие в результате использования\r"
     "программы. Перед изготовлением изделия проверьте\r"
     "результаты расчета.\r"
     "\r"
     "ВНИМАНИЕ!. Файл описания работы программы может появится\r"
     "в той же папке, где расположен ехе-файл программы.\r"
     "Создать файл описания работы?"},
    {Text::Farewell, "Надеюсь, Вы довольны результатами работы программы. Успехов!"},
    {Text::PatternTitle, "Развертка в масштабе"},
    {Text::SegmentsLabel, "Число сегментов:"},
    {Text::SeamLabel, "Припуск на шов, мм:"},
    {Text::SheetLabel, "Лист Ш × Д, мм:"},
    {Text::FitSheetButton, "Подобрать"},
    {Text::SaveDxfButton, "Сохранить DXF"},
    {Text::SavePdfButton, "Сохранить PDF (1:1)"},
    {Text::SaveSvgButton, "Сохранить SVG"},
    {Text::CloseButton, "Закрыть"},
};

constexpr bool InKeyOrder() {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (kTexts[i].key != static_cast<Text>(i) || kTexts[i].ru == nullptr) return false;
  }
  return std::size(kTexts) == static_cast<std::size_t>(Text::kCount);
}
static_assert(InKeyOrder(), "every key has its row, in the order of the keys");

}  // namespace

const char* Tr(Text key) { return kTexts[static_cast<std::size_t>(key)].ru; }

std::string Tr(Text key, std::initializer_list<std::string_view> values) { return FillIn(Tr(key), values); }

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '}') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n >= values.size()) throw std::out_of_range("a text names a value it was not given");
      text += values.begin()[n];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace perekhod
