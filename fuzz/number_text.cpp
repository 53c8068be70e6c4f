/*
 * Takes a formatted number apart into sign, digits and exponent, then judges the parts by the
 * writing rules of two number forms, with no floating-point arithmetic. Splitting comes first and
 * settles only the order of characters. The two fault checks then take its result and return the
 * first broken rule as text, or an empty string. They share the mantissa test and the digit string
 * of integer and fraction joined, in which leading zeros don't count as significant.
 */
#include "fuzz/number_text.h"

#include <algorithm>

namespace {

constexpr auto npos = std::string::npos;

std::string MantissaDigits(const NumberText& n) { return n.integer + n.fraction; }

// The exponent's value, saturated far beyond any extended exponent.
int ExponentValue(const NumberText& n) {
  int v = 0;
  // The cap applies after each digit, so v * 10 + 9 stays near a million and a long run of digits
  // can't overflow the int.
  for (char c : n.exponent) v = std::min(v * 10 + (c - '0'), 100000);
  return n.negativeExponent ? -v : v;
}

// Shared by both scientific forms: one non-zero digit before the point, a point
// only with digits after it and no trailing zero, at most `precision` digits.
std::string ScientificMantissaFault(const NumberText& n, int precision) {
  if (n.integer.size() != 1 || n.integer[0] == '0') return "the mantissa does not start with one non-zero digit";
  if (n.hasPoint && (n.fraction.empty() || n.fraction.back() == '0')) return "the mantissa ends in a point or a zero";
  if (MantissaDigits(n).size() > static_cast<std::size_t>(precision)) return "more digits than the precision";
  return {};
}

}  // namespace

std::optional<NumberText> SplitNumberText(std::string_view text) {
  NumberText n;
  std::size_t i = 0;
  const auto next = [&](char c) {
    if (i < text.size() && text[i] == c) {
      ++i;
      return true;
    }
    return false;
  };
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return std::string(text.substr(start, i - start));
  };
  n.negative = next('-');
  n.integer = digits();
  if (n.integer.empty()) return std::nullopt;
  // A point with no digits after it, as in "5.", still splits; hasPoint keeps it visible so that
  // the fault checks can refuse it.
  if ((n.hasPoint = next('.'))) n.fraction = digits();
  if ((n.scientific = next('E'))) {
    n.negativeExponent = next('-');
    n.exponent = digits();
    if (n.exponent.empty()) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return n;
}

bool IsZero(const NumberText& n) { return MantissaDigits(n).find_first_not_of('0') == npos; }

int LeadingExponent(const NumberText& n) {
  const auto first = static_cast<int>(MantissaDigits(n).find_first_not_of('0'));
  return static_cast<int>(n.integer.size()) - 1 - first + (n.scientific ? ExponentValue(n) : 0);
}

std::string FixedTextFault(const NumberText& n, int precision, int digits) {
  if (n.negative && IsZero(n)) return "a minus sign on zero";
  if (n.scientific) {
    if (auto fault = ScientificMantissaFault(n, precision); !fault.empty()) return fault;
    // A whole part of up to `precision` digits is written out, so at precision 10 the exponent
    // must be at least 10.
    if (n.negativeExponent || ExponentValue(n) < precision) return "the scientific form for a number that fits";
    // One to four decimals also set the least exponent width: with 4, ten is "0010", while "10"
    // and "00010" are faults.
    const std::size_t width = digits >= 1 && digits <= 4 ? static_cast<std::size_t>(digits) : 1;
    if (n.exponent.size() < width || (n.exponent.size() > width && n.exponent[0] == '0')) {
      return "an exponent of the wrong width";
    }
    return {};
  }
  if (n.integer.size() > 1 && n.integer[0] == '0') return "a leading zero";
  if (n.integer.size() > static_cast<std::size_t>(precision)) return "an integer part wider than the precision";
  if (n.hasPoint != (digits > 0) || n.fraction.size() != static_cast<std::size_t>(digits)) {
    return "not exactly the requested decimals";
  }
  const std::string all = MantissaDigits(n);
  const auto first = all.find_first_not_of('0');
  // Counting starts at the first non-zero digit: at precision 3, "12.30" passes and "12.34" fails
  // on its 4. A start beyond the end finds nothing.
  if (first != npos && all.find_first_not_of('0', first + static_cast<std::size_t>(precision)) != npos) {
    return "a non-zero digit past the precision";
  }
  return {};
}

std::string GeneralTextFault(const NumberText& n) {
  if (IsZero(n)) {
    return n.negative || n.hasPoint || n.scientific || n.integer != "0" ? "zero written other than as 0" : "";
  }
  if (n.scientific) {
    if (auto fault = ScientificMantissaFault(n, 15); !fault.empty()) return fault;
    if (n.exponent[0] == '0') return "a leading zero in the exponent";
    const int x = ExponentValue(n);
    if (x >= -4 && x <= 14) return "the scientific form for a moderate magnitude";
    return {};
  }
  if (n.integer.size() > 1 && n.integer[0] == '0') return "a leading zero";
  if (n.hasPoint && (n.fraction.empty() || n.fraction.back() == '0')) return "a fraction that ends in a point or a zero";
  const std::string all = MantissaDigits(n);
  // Zero has already returned, so a non-zero digit exists and the subtraction can't wrap.
  if (all.size() - all.find_first_not_of('0') > 15) return "more than 15 significant digits";
  const int x = LeadingExponent(n);
  if (x < -4 || x > 14) return "the positional form for an extreme magnitude";
  return {};
}
