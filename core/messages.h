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

// Platform failures (the error box adds the full stop).
inline constexpr const char* kInvalidFloatSuffix = "' is not a valid floating point value";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kOverflow = "Floating point overflow";

// Closing the window.
inline constexpr const char* kFarewell =
    "Надеюсь, Вы довольны результатами работы программы. Успехов!";

}  // namespace msg
