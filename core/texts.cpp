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
    {Text::SeamReachesEdgeMoreGores,
     "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск или увеличьте число сегментов."},
    {Text::SeamReachesEdgeOnly, "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск."},
    {Text::SheetFormat, "Размер листа задается как ШxД в мм,\rоба числа больше нуля (например, 1250x2500)!"},
    {Text::SheetWidthNumber, "Ширина листа должна быть числом больше нуля (мм)!"},
    {Text::SheetLengthNumber, "Длина листа должна быть числом больше нуля (мм)!"},
    {Text::SheetEdgeTooLong, "Сегмент не помещается на лист: радиальная кромка Rk - Rkm\rдлиннее большей стороны листа!"},
    {Text::SheetSeamTooWide,
     "Сегмент не помещается на лист: при числе сегментов,\rпри котором он поместился бы, припуск на шов\r"
     "доходит до другой кромки сегмента!"},
    {Text::SheetTooSmall, "Сегмент не помещается на лист даже при 100 сегментах!"},
    {Text::OffsetNumber, "Смещение осей должно быть числом (мм)!"},
    {Text::OffsetNegative, "Смещение осей не может быть отрицательным!"},
    {Text::OffsetTooLarge, "Смещение осей не может быть больше\rполовины разности диаметров (Dn - Dv) / 2!"},
    {Text::OffsetTooFlat, "Переход слишком низок для такого смещения осей:\rуменьшите смещение или увеличьте высоту!"},
    {Text::BendLinesWhole, "Число линий гиба должно быть целым числом от 2 до 360!"},
    {Text::SelfCheckFailed, "Самопроверка развертки не пройдена: {1}"},
    {Text::SelfCheckEdges, "контур не из двух дуг и двух отрезков"},
    {Text::SelfCheckOpen, "контур не замкнут"},
    {Text::SelfCheckArcs, "длины дуг не равны π × D / n"},
    {Text::SelfCheckRadialEdge, "радиальная кромка не равна Rk - Rkm"},
    {Text::SelfCheckSeam, "линия припуска не на расстоянии припуска от линии шва"},
    {Text::SelfCheckFrame, "сегмент не симметричен или не стоит на оси x"},
    {Text::SelfCheckExtent, "габарит развертки не равен B1 × B2"},
    {Text::SelfCheckLength, "кромка нулевой или бесконечной длины"},
    {Text::SelfCheckPartExtent, "габарит детали не совпадает с её линиями"},
    {Text::SelfCheckQuantity, "число деталей меньше одной"},
    {Text::SelfCheckArcCut, "контур из дуг содержит не только дуги и отрезки"},
    {Text::SelfCheckCurves, "длины кривых не равны π × D / n"},
    {Text::SelfCheckGenerators, "кромка не равна образующей конуса"},
    {Text::NotANumber, "'{1}' is not a valid floating point value"},
    {Text::InvalidOperation, "Invalid floating point operation"},
    {Text::DivisionByZero, "Floating point division by zero"},
    {Text::Overflow, "Floating point overflow"},
    {Text::DrawingFailed, "Drawing failed: {1}"},
    {Text::FileNotFound, "File not found"},
    {Text::InvalidFileName, "Invalid filename"},
    {Text::TooManyOpenFiles, "Too many open files"},
    {Text::FileAccessDenied, "File access denied"},
    {Text::IoError, "I/O error {1}"},
    {Text::BrokenPipe, "Broken pipe"},
    {Text::NoSpaceLeft, "No space left on device"},
    {Text::BadFileDescriptor, "Bad file descriptor"},
    {Text::InputOutputError, "Input/output error"},
    {Text::FileTooLarge, "File too large"},
    {Text::DiskQuotaExceeded, "Disk quota exceeded"},
    {Text::Summary,
     "Заготовка: площадь {1} кв. м;\r"
     "вес (кг): стальная - {2}; алюминиевая - {3};\r"
     "медная - {4}.\r"
     "Развертка: площадь {5} кв. м;\r"
     "вес (кг): стальная - {6}; алюминиевая - {7};\r"
     "медная - {8}."},
    {Text::SelfCheckPassed, "Контроль: дуга {1} мм = π × {2} ✓"},
    {Text::SelfCheckPassedGores, "Контроль: дуга {1} мм = π × {2} / {3} ✓"},
    {Text::SelfCheckLineFailed, "Контроль: {1} ✗"},
    {Text::SegmentsLine, "Сегментов: {1} (каждый {2} x {3} мм)"},
    {Text::SegmentsLineWithSeam, "Сегментов: {1} (каждый {2} x {3} мм), припуск на шов {4} мм"},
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
    {Text::PatternRk, "Rk = {1} мм"},
    {Text::PatternRkm, "Rkm = {1} мм"},
    {Text::PatternBlank, "B1 × B2 = {1} × {2} мм"},
    {Text::PatternGore, "Сегмент 1 из {1}, припуск {2} мм"},
    {Text::WrittenFile, "Записан файл «{1}»."},
    {Text::TemplateTitle, "Шаблон развертки в масштабе 1:1"},
    {Text::TemplateMetadataTitle, "Шаблон развертки в масштабе 1:1 · {1}"},
    {Text::TemplateSubject, "Переход прямой с круглого сечения на круглое"},
    {Text::TemplateInputs, "Dn = {1} мм   Dv = {2} мм   H = {3} мм   S = {4} мм"},
    {Text::TemplateResults, "Rk = {1} мм   Rkm = {2} мм   B1 × B2 = {3} × {4} мм"},
    {Text::TemplateWhole, "Сегментов: {1}   припуск на шов {2} мм"},
    {Text::TemplateGores, "Сегментов: {1}   припуск на шов {2} мм   сегмент {3} × {4} мм, вырезать {1} шт."},
    {Text::TemplateSheets, "Файл: {1}   листов: {2} (рядов {3}, колонок {4})"},
    {Text::TemplatePrintAt100, "Печатайте в масштабе 100 % (без подгонки по размеру страницы)"},
    {Text::TemplateSquare, "100 × 100 мм"},
    {Text::TemplateSquareHint, "проверьте линейкой"},
    {Text::TemplateAssembly,
     "Сборка\r"
     "1. Проверьте квадрат: обе стороны\r"
     "   по 100 мм.\r"
     "2. Разложите листы по карте: ряд\r"
     "   и колонка напечатаны над рамкой.\r"
     "3. Обрежьте у листа поле слева\r"
     "   и сверху по рамке, если там есть\r"
     "   соседний лист.\r"
     "4. Наложите лист на серую полосу\r"
     "   соседа (10 мм), совместите\r"
     "   крестики и линии, приклейте."},
    {Text::TemplateCutLegend, "линия реза"},
    {Text::TemplateMarkLegend, "линия разметки: край шва, припуск за ней"},
    {Text::TemplateBendLegend, "линия гиба, номер у наружной кромки"},
    {Text::TemplateOverlapLegend, "перекрытие соседних листов"},
    {Text::TemplateScaleUnit, "100 мм"},
    {Text::TemplateCutCount, "вырезать {1} шт."},
    {Text::TemplateTileLabel, "Лист {1} из {2} · ряд {3}, колонка {4}"},
    {Text::TemplatePlotterCaption, "{1} · 1:1"},
    {Text::TemplatePlotterCaptionGores, "{1} · 1:1 · вырезать {2} шт."},
    {Text::Usage,
     "usage: perekhod-cli [--dv TEXT] [--dn TEXT] [--h TEXT] [--s TEXT] [--osnap TEXT]\n"
     "                    [--scr] [--report] [--dxf] [--pdf] [--svg] [--paper A4|A3|plotter]\n"
     "                    [--segments N | --sheet WxL] [--seam MM]\n"
     "                    [--nest WxL [--quantity Q] [--gap MM] [--margin MM]] [--json] [--dir DIR]\n"
     "       perekhod-cli --batch FILE.csv|- [--out FILE] [--scr] [--report] [--dxf] [--pdf]\n"
     "                    [--svg] [--paper A4|A3|plotter] [--dir DIR]\n"
     "       perekhod-cli -h | --help | --version\n"
     "  --dv, --dn, --h, --s, --osnap  field texts (defaults 200, 400, 300, 0.5, 15359)\n"
     "  --scr          write the drawing script\n"
     "  --report       write the calculation report\n"
     "  --dxf          write the DXF of one gore (the whole pattern without a split)\n"
     "  --pdf          write the printable template at 1:1, tiled on the paper\n"
     "  --svg          write the pattern at 1:1 as SVG\n"
     "  --paper P      the template's paper: A4 (default), A3, or plotter (one page)\n"
     "  --segments N   split the pattern into N equal gores, 1 to 100 (default 1)\n"
     "  --sheet WxL    split it into the fewest gores that fit a sheet of W x L mm\n"
     "  --seam MM      seam allowance along one radial edge of each gore (default 0)\n"
     "  --nest WxL     nest the job's gores on sheets of W x L mm and write the DXF of\n"
     "                 each distinct sheet; without --segments or --sheet, the split\n"
     "                 is the one that needs the fewest sheets\n"
     "  --quantity Q   transitions in the job, 1 to 10000 (default 1)\n"
     "  --gap MM       distance between parts on a sheet (default 10)\n"
     "  --margin MM    distance from the sheet's edge (default 10)\n"
     "  --json         print the results and the file names as one JSON object\n"
     "  --dir DIR      folder for the files (default: the current directory)\n"
     "  --batch FILE   one calculation per row of a CSV table (- for standard input)\n"
     "  --out FILE     the batch's results table (default, or -: standard output)\n"
     "  -h, --help     print this text\n"
     "  --version      print the version\n"},
    {Text::NeedsValue, "{1} needs a value"},
    {Text::TakesNoValue, "{1} takes no value"},
    {Text::UnknownOption, "unknown option {1}"},
    {Text::UnexpectedArgument, "unexpected argument {1}"},
    {Text::OutNeedsBatch, "--out needs --batch"},
    {Text::NotWithBatch, "{1} cannot be given with --batch"},
    {Text::PaperChoice, "--paper must be A4, A3 or plotter, not {1}"},
    {Text::SheetWithSegments, "--sheet cannot be given with --segments"},
    {Text::NeedsNest, "{1} needs --nest"},
    {Text::CannotWriteResults, "cannot write the results: {1}"},
    {Text::StandardInput, "standard input"},
    {Text::AtLine, "line {1}: {2}"},
    {Text::AtPath, "{1}: {2}"},
    {Text::ResultsOverInput, "is the input table {1}; the results would replace it"},
    {Text::ColumnTwice, "the column {1} is named twice"},
    {Text::ColumnsMissing, "the header lacks the required column(s) {1}"},
    {Text::CsvOutOfMemory, "out of memory"},
    {Text::CsvQuote, "malformed CSV: a quote out of place, or a quoted cell never closed"},
    {Text::CsvNoHeader, "no header line"},
    {Text::CsvCellCount, "malformed CSV: {1} cells where the header has {2}"},
    {Text::RowDone, "ok"},
    {Text::Progress, "строка {1} из {2} [{3}] осталось {4}:{5}"},
    {Text::QuantityWhole, "Число переходов должно быть целым числом от 1 до 10000!"},
    {Text::NestGapPositive, "Зазор между деталями должен быть числом больше нуля (мм)!"},
    {Text::NestMarginNumber, "Поле от края листа должно быть числом не меньше нуля (мм)!"},
    {Text::NestMarginNoRoom, "Поле {1} мм не оставляет места на листе {2} x {3} мм!\rПоле должно быть меньше {4} мм."},
    {Text::NestPartTooLargeMargin,
     "Деталь {1} x {2} мм не помещается на лист {3} x {4} мм с полем {5} мм\rни вдоль, ни поперек!"
     " Поместится при поле не более {6} мм."},
    {Text::NestPartTooLargeSheet,
     "Деталь {1} x {2} мм не помещается на лист {3} x {4} мм с полем {5} мм\rни вдоль, ни поперек!"
     " Нужен лист не менее {6} x {7} мм."},
    {Text::NestNoSplitFits,
     "Сегмент не помещается на лист {1} x {2} мм с полем {3} мм\rни при каком числе сегментов от 1 до 100!"
     " Нужен лист не менее {4} x {5} мм."},
    {Text::NestSummary, "Раскрой: {1} {2} {3} x {4} мм ({5}), деталей {6}, использование {7} %"},
    {Text::NestLayoutCount, "раскладка {1} × {2}"},
    {Text::NestLayoutSeparator, ", "},
    {Text::SheetWordOne, "лист"},
    {Text::SheetWordFew, "листа"},
    {Text::SheetWordMany, "листов"},
    {Text::NestOverviewMetadataTitle, "Раскрой на листах · {1}"},
    {Text::NestOverviewTitle, "Раскладка {1} из {2}: {3} {4} {5} × {6} мм"},
    {Text::NestOverviewSheet, "Деталей на листе: {1}, использование листа {2} %"},
    {Text::NestOverviewSide, "{1} мм"},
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

namespace {

template <class Values>
std::string Filled(std::string_view pattern, const Values& values) {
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

}  // namespace

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return Filled(pattern, values);
}

std::string FillIn(std::string_view pattern, std::span<const std::string> values) { return Filled(pattern, values); }

}  // namespace perekhod
