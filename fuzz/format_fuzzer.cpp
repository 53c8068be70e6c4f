// FormatFixed and FormatGeneral on every class of extended value (finite,
// subnormal, infinite, NAN, either sign), every precision (out-of-range requests
// included) and 0 to 18 decimals. The text has the written shape of its form, and
// a finite value's text reads back with ParseNumber to within half a unit of the
// digit it was rounded at.
//
// Input: 8 bytes of significand and 2 of sign and exponent (the explicit integer
// bit is set from the exponent, so every encoding is one the arithmetic can
// produce), then the precision as a signed byte, the decimals modulo 19, and a
// byte that selects the whole extended range when it is 0xA5; otherwise the
// exponent is folded into the double range and a little beyond. The folded
// values are the magnitudes the program meets and convert quickly; the far ends
// of the extended range take milliseconds a value, so they come rarely.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/parse_number.h"
#include "fuzz/number_text.h"
#include "output/format.h"

using namespace perekhod;

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& text) {
  std::fprintf(stderr, "format_fuzzer: %s: \"%s\"\n", what.c_str(), text.c_str());
  std::abort();
}

long double ValueFromBytes(const std::uint8_t* bytes, bool fullRange) {
  std::uint8_t image[sizeof(long double)] = {};
  std::memcpy(image, bytes, 10);
  int exponent = image[8] | (image[9] & 0x7F) << 8;
  const bool zero = exponent == 0 && std::all_of(image, image + 8, [](std::uint8_t b) { return b == 0; });
  if (!fullRange && !zero && exponent != 0x7FFF) {
    constexpr int kBias = 16383;
    constexpr int kSpan = 2300;  // 2^-1150 to 2^1150
    exponent = kBias + ((exponent - kBias + kSpan / 2) % kSpan + kSpan) % kSpan - kSpan / 2;
    image[8] = static_cast<std::uint8_t>(exponent & 0xFF);
    image[9] = static_cast<std::uint8_t>((image[9] & 0x80) | exponent >> 8);
  }
  image[7] = static_cast<std::uint8_t>(exponent == 0 ? image[7] & 0x7F : image[7] | 0x80);
  long double value;
  std::memcpy(&value, image, sizeof value);
  return value;
}

void CheckNotFinite(long double value, const std::string& text) {
  const char* expected = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
  if (text != expected) Fail("a value that is not finite", text);
}

// Reads the text back and compares it with the value. `unitExponent` is the
// power of ten of the digit the text was rounded at. Beside the half unit, the
// bound allows the rounding to 18 digits that precedes it and the extended
// arithmetic of reading back.
void CheckReadsBack(long double value, const std::string& text, const NumberText& n, int unitExponent) {
  long double back = 0;
  try {
    back = ParseNumber(text);
  } catch (const PlatformError&) {
    // Rounded up past the largest extended value.
    if (n.scientific && LeadingExponent(n) >= 4932) return;
    Fail("the text does not read back", text);
  }
  const long double relative = 5e-18L + (static_cast<long double>(text.size()) + 8) * 0x1p-62L;
  const long double allowed =
      std::pow(10.0L, unitExponent) / 2 + std::fabs(value) * relative + 4 * LDBL_TRUE_MIN;
  if (std::fabs(back - value) > allowed) Fail("the text reads back too far from the value", text);
}

void CheckFixed(long double value, int requested, int digits) {
  const std::string text = FormatFixed(value, requested, digits);
  const int precision = std::clamp(requested, 2, 18);
  if (requested != precision && text != FormatFixed(value, precision, digits)) {
    Fail("an out-of-range precision did not count as " + std::to_string(precision), text);
  }
  if (!std::isfinite(value)) return CheckNotFinite(value, text);
  const auto n = SplitNumberText(text);
  if (!n) Fail("a character or order FormatFixed does not write", text);
  if (auto fault = FixedTextFault(*n, precision, digits); !fault.empty()) Fail(fault, text);
  int unit = -digits;
  if (n->scientific) {
    unit = LeadingExponent(*n) + 1 - precision;
  } else if (!IsZero(*n)) {
    unit = std::max(unit, LeadingExponent(*n) + 1 - precision);
  }
  CheckReadsBack(value, text, *n, unit);
}

void CheckGeneral(long double value) {
  const std::string text = FormatGeneral(value);
  if (!std::isfinite(value)) return CheckNotFinite(value, text);
  const auto n = SplitNumberText(text);
  if (!n) Fail("a character or order FormatGeneral does not write", text);
  if (auto fault = GeneralTextFault(*n); !fault.empty()) Fail(fault, text);
  if (IsZero(*n) != (value == 0)) Fail("zero written for a non-zero value or the reverse", text);
  if (value != 0) CheckReadsBack(value, text, *n, LeadingExponent(*n) + 1 - 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t input[13] = {};
  std::memcpy(input, data, std::min(size, sizeof input));
  const long double value = ValueFromBytes(input, input[12] == 0xA5);
  CheckFixed(value, static_cast<std::int8_t>(input[10]), input[11] % 19);
  CheckGeneral(value);
  return 0;
}
