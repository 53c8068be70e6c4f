#pragma once
// Every fixed message text of the program, UTF-8; "\r" marks a line break.

namespace msg {

inline constexpr const char* kApplicationTitle = "Qir_KVELMANTOR Переход";

// Input checks.
inline constexpr const char* kEnterS = "Введите толщину материала!";
inline constexpr const char* kMinS = "Толщина материала \rдолжна быть не менее 0.1 мм!";
inline constexpr const char* kEnterDv = "Введите меньший из диаметров!";
inline constexpr const char* kIncreaseDv = "Необходимо увеличить \rменьший из диаметров!";
inline constexpr const char* kEnterDn = "Введите больший из диаметров!";
inline constexpr const char* kIncreaseDn = "Необходимо увеличить \rбольший из диаметров!";
inline constexpr const char* kEnterH = "Введите высоту перехода!";
inline constexpr const char* kIncreaseH = "Необходимо увеличить \rвысоту перехода!";
inline constexpr const char* kEnterObjectSnap = "Введите число, определяющее набор привязок!";
inline constexpr const char* kObjectSnapDigits =
    "Число, определяющее набор привязок, должно состоять только из цифр!";

// Splitting into gores: the number of gores, the seam allowance, the sheet.
inline constexpr const char* kSegmentsWhole = "Число сегментов должно быть целым числом от 1 до 100!";
inline constexpr const char* kSeamNumber = "Припуск на шов должен быть числом (мм)!";
inline constexpr const char* kSeamNegative = "Припуск на шов не может быть отрицательным!";
// An allowance that reaches the other edge, with the advice that fits the case:
// only a smaller allowance helps, or also fewer gores, or also more gores.
inline constexpr const char* kSeamReachesEdgeOnly =
    "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск.";
inline constexpr const char* kSeamReachesEdge =
    "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск или число сегментов.";
inline constexpr const char* kSeamReachesEdgeMoreGores =
    "Припуск на шов доходит до другой кромки сегмента!\rУменьшите припуск или увеличьте число сегментов.";
inline constexpr const char* kSheetFormat =
    "Размер листа задается как ШxД в мм,\rоба числа больше нуля (например, 1250x2500)!";
inline constexpr const char* kSheetEdgeTooLong =
    "Сегмент не помещается на лист: радиальная кромка Rk - Rkm\rдлиннее большей стороны листа!";
inline constexpr const char* kSheetSeamTooWide =
    "Сегмент не помещается на лист: при числе сегментов,\rпри котором он поместился бы, припуск на шов\r"
    "доходит до другой кромки сегмента!";
inline constexpr const char* kSheetTooSmall =
    "Сегмент не помещается на лист даже при 100 сегментах!";

// The flat pattern's self-check: the prefix, then the invariant that broke.
inline constexpr const char* kSelfCheckFailed = "Самопроверка развертки не пройдена: ";
inline constexpr const char* kSelfCheckEdges = "контур не из двух дуг и двух отрезков";
inline constexpr const char* kSelfCheckOpen = "контур не замкнут";
inline constexpr const char* kSelfCheckArcs = "длины дуг не равны π × D / n";
inline constexpr const char* kSelfCheckRadialEdge = "радиальная кромка не равна Rk - Rkm";
inline constexpr const char* kSelfCheckSeam = "линия припуска не на расстоянии припуска от линии шва";
inline constexpr const char* kSelfCheckFrame = "сегмент не симметричен или не стоит на оси x";
inline constexpr const char* kSelfCheckExtent = "габарит развертки не равен B1 × B2";

// Platform failures (the error box adds the full stop).
inline constexpr const char* kInvalidFloatSuffix = "' is not a valid floating point value";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";
// A drawing library's failure, followed by its own reason.
inline constexpr const char* kDrawingFailed = "Drawing failed: ";

// Closing the window.
inline constexpr const char* kFarewell =
    "Надеюсь, Вы довольны результатами работы программы. Успехов!";

}  // namespace msg
