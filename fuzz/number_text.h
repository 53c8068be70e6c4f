#pragma once
// The written shape of the numbers FormatFixed and FormatGeneral produce, taken
// apart and checked character by character, for the fuzz targets that read
// formatted text back.

#include <optional>
#include <string>
#include <string_view>

// A text of the form -?digits(.digits)?(E-?digits)? in its parts.
struct NumberText {
  bool negative = false;
  std::string integer;   // digits before the point (at least one)
  bool hasPoint = false;
  std::string fraction;  // digits after the point
  bool scientific = false;
  bool negativeExponent = false;
  std::string exponent;  // digits after "E" (and its "-")
};

// nullopt for any other character or order of characters.
std::optional<NumberText> SplitNumberText(std::string_view text);

// True when every digit of the mantissa is zero.
bool IsZero(const NumberText& n);

// The power of ten that the first non-zero digit stands for: 0 for "5.25",
// -3 for "0.0012", 10 for "1.2E0010". The text must not be zero.
int LeadingExponent(const NumberText& n);

// What is wrong with a FormatFixed(v, precision, digits) text of a finite value,
// or empty when nothing is; precision is already brought into 2..18.
std::string FixedTextFault(const NumberText& n, int precision, int digits);

// What is wrong with a FormatGeneral text of a finite value, or empty.
std::string GeneralTextFault(const NumberText& n);
