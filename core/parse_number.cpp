/*
 * Reads a decimal number with an optional sign, fraction and exponent, allowing spaces around it.
 * All digits gather in one mantissa while those after the point are counted, and one scale made of
 * the exponent and that count is applied at the end. ParseNumber throws on malformed or
 * overflowing text; StoredNumber turns that into an empty result.
 */
#include "core/parse_number.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/fp.h"
#include "core/precise_math.h"
#include "core/texts.h"

namespace perekhod {

namespace {

using fp::PowerOfTen;

[[noreturn]] void Invalid(std::string_view text) {
  throw PlatformError(Tr(Text::NotANumber, {text}));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kLargestStep = 4000;

}  // namespace

long double ParseNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  long double mantissa = 0;
  // Set by a digit or a point, so an empty text or a lone sign is refused.
  bool took = false;
  while (i < n && IsDigit(text[i])) {
    mantissa = mantissa * 10 + (text[i++] - '0');
    took = true;
  }
  int fractionDigits = 0;
  if (i < n && text[i] == '.') {
    ++i;
    took = true;
    while (i < n && IsDigit(text[i])) {
      mantissa = mantissa * 10 + (text[i++] - '0');
      ++fractionDigits;
    }
  }
  if (!took) Invalid(text);

  // Stays 0 when no digits follow the E. Reading stops once it reaches 500, which keeps it at 4999
  // or less; a digit left over is refused as trailing text.
  int exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }

  while (i < n && text[i] == ' ') ++i;
  if (i != n) Invalid(text);
  if (std::isinf(mantissa)) Invalid(text);

  long double value = mantissa;
  if (mantissa != 0) {
    // "12.5E3" has mantissa 125, exponent 3 and one fraction digit: the scale is 2 and the value
    // 12500.
    const int scale = exponent - fractionDigits;
    if (scale >= 0) {
      value = mantissa * PowerOfTen(scale);
    } else {
      // Divide in steps that stay inside the extended range, so that a long run
      // of digits after the point keeps its value; what is too small becomes zero.
      int remaining = -scale;
      for (; remaining > kLargestStep; remaining -= kLargestStep) value /= PowerOfTen(kLargestStep);
      value /= PowerOfTen(remaining);
    }
    if (std::isinf(value)) Invalid(text);
  }
  return negative ? -value : value;
}

std::optional<long double> StoredNumber(std::string_view text) {
  try {
    return fp::Store(ParseNumber(text));
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

}  // namespace perekhod
