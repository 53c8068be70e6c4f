#pragma once
// The one text-to-number rule of the dimension fields: blanks (spaces only)
// around, an optional sign, digits with at most one ".", an optional exponent.
//   ParseNumber(" 200 ") -> 200      ParseNumber("5.")  -> 5     ParseNumber(".5") -> 0.5
//   ParseNumber("1E+3")  -> 1000     ParseNumber("5E")  -> 5     ParseNumber(".")  -> 0
//   ParseNumber("1,5"), ("- 5"), ("\t5"), ("1.2.3"), ("e5"), (""), ("1E5000") -> throws
// The exponent takes digits while it is below 500, so "1E500" is read whole (and
// overflows a double only when stored). The value is scaled in extended precision;
// a text whose value overflows the extended range is invalid.

#include <optional>
#include <string_view>

namespace perekhod {

// Throws PlatformError "'<text>' is not a valid floating point value".
long double ParseNumber(std::string_view text);

// The number by the same rule, rounded to a double as a record stores it;
// nothing when the text holds none, or one beyond a double's range.
std::optional<long double> StoredNumber(std::string_view text);

}  // namespace perekhod
