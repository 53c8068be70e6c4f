#pragma once
// The two number-to-text conversions of every output, on screen and in the files.
// They take an extended value, build its exact decimal image of 18 significant
// digits (ties to even), then round half away from zero on those digits. The
// decimal separator is always "." and no thousands separator is ever written.
//
// FormatFixed(value, precision, digits): at most `precision` (2..18) significant
// digits and exactly `digits` (0..18) decimals; the scientific form when the
// integer part needs more digits than the precision, with at least `digits`
// exponent digits when `digits` is 1..4.
//   FormatFixed(0.125, 9, 2)        -> "0.13"     FormatFixed(0.145, 9, 2)  -> "0.14"
//   FormatFixed(-0.00004, 10, 4)    -> "0.0000"   FormatFixed(-0.00005, 10, 4) -> "-0.0001"
//   FormatFixed(2.5, 5, 0)          -> "3"        FormatFixed(-2.5, 5, 0)   -> "-3"
//   FormatFixed(9999999999.5, 10, 4)-> "1E0010"   FormatFixed(1.5e9, 9, 2)  -> "1.5E09"
//   FormatFixed(99999.6, 5, 0)      -> "1E5"      FormatFixed(inf, 9, 2)    -> "INF"
//
// FormatGeneral(value): at most 15 significant digits, no trailing zeros, the
// scientific form for exponents above 15 or below -3.
//   FormatGeneral(200) -> "200"   FormatGeneral(0.5) -> "0.5"   FormatGeneral(-0.0) -> "0"
//   FormatGeneral(0.0001) -> "0.0001"   FormatGeneral(0.00001) -> "1E-5"
//   FormatGeneral(1e14) -> "100000000000000"   FormatGeneral(1e15) -> "1E15"

#include <string>

namespace perekhod {

std::string FormatFixed(long double value, int precision, int digits);
std::string FormatGeneral(long double value);

// The decimal digits of a whole number, "-" before a negative one, whatever its
// size: counts, line numbers, error numbers. WholeNumberText(-27) -> "-27".
std::string WholeNumberText(long long value);

// The notation of the on-screen results and the report: F0 for whole degrees,
// minutes and millimetres, F2 and F3 for values with two and three decimals.
namespace notation {
inline std::string F0(long double v) { return FormatFixed(v, 5, 0); }
inline std::string F2(long double v) { return FormatFixed(v, 9, 2); }
inline std::string F3(long double v) { return FormatFixed(v, 9, 3); }
}  // namespace notation

}  // namespace perekhod
