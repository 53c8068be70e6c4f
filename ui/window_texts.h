#pragma once
// The texts that only the window shows, UTF-8; "\r" marks a line break. The
// messages of the checks and the farewell are in core/messages.h.

namespace perekhod {

namespace ui_text {

// LabelSpravka at the start.
inline constexpr const char* kSpravkaHelp =
    "После ввода диаметров при одинарном щелчке (one click) по изображению перехода в окне "
    "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
    "потерь давления в переходе";
// LabelSpravka after "Новый расчет развертки": the same words, but with no blank
// between "изображению" and "перехода".
inline constexpr const char* kSpravkaAfterReset =
    "После ввода диаметров при одинарном щелчке (one click) по изображениюперехода в окне "
    "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
    "потерь давления в переходе";

// LabelZZZ, the hidden developer credit.
inline constexpr const char* kCredit =
    "Программу разработала команда проекта Perekhod. Успешной работы!";

// The hint of EditObjectSnap.
inline constexpr const char* kObjectSnapHint =
    "Число, определяющее объектные привязки (Object Snap)";

// The question box's answers, in the interface's language whatever the locale.
inline constexpr const char* kYesButton = "Да";
inline constexpr const char* kNoButton = "Нет";

// The about box: its title and its 16 lines.
inline constexpr const char* kAboutTitle = "О программе";
inline constexpr const char* kAboutText =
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
    "Создать файл описания работы?";

}  // namespace ui_text

}  // namespace perekhod
