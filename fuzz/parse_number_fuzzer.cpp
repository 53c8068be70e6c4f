// ParseNumber on arbitrary bytes. A text the rule admits gives a finite value
// that a store into the record either keeps or rejects with the overflow message,
// and that value is the decimal text's own to within the extended arithmetic;
// any other text is refused with the conversion message naming it whole.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fp.h"
#include "core/parse_number.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "parse_number_fuzzer: %s\n", what);
  std::abort();
}

// The text read by the number rule, without arithmetic: its shape and, for a
// well-formed text, the significant digits and the power of ten they scale by.
struct Reading {
  bool wellFormed = false;
  bool negative = false;
  std::string digits;  // all digits of the number, leading zeros dropped
  long long scale = 0;  // value = digits × 10^scale
};

Reading Read(std::string_view t) {
  Reading r;
  std::size_t i = 0;
  const auto next = [&](std::string_view set) {
    if (i < t.size() && set.find(t[i]) != std::string_view::npos) return t[i++];
    return '\0';
  };
  const auto isDigit = [&] { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  while (next(" ")) {}
  r.negative = next("+-") == '-';
  std::string all;
  while (isDigit()) all += t[i++];
  long long fractionDigits = 0;
  const bool point = next(".");
  for (; point && isDigit(); ++fractionDigits) all += t[i++];
  if (all.empty() && !point) return r;
  long long exponent = 0;
  if (next("Ee")) {
    const bool negativeExponent = next("+-") == '-';
    // Digits are taken while the exponent read so far is below 500.
    while (isDigit() && exponent < 500) exponent = exponent * 10 + (t[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (next(" ")) {}
  if (i != t.size()) return r;
  r.wellFormed = true;
  r.digits = all.substr(std::min(all.size(), all.find_first_not_of('0')));
  r.scale = exponent - fractionDigits;
  return r;
}

// The decimal exponents of the digits' integer and of the whole value; the
// extended range ends just above 10^4932.
bool SurelyInExtendedRange(const Reading& r) {
  const long long digitsExponent = static_cast<long long>(r.digits.size()) - 1;
  return r.digits.empty() || (digitsExponent < 4932 && digitsExponent + r.scale < 4932);
}
bool SurelyBeyondExtendedRange(const Reading& r) {
  const long long digitsExponent = static_cast<long long>(r.digits.size()) - 1;
  return !r.digits.empty() && (digitsExponent > 4932 || digitsExponent + r.scale > 4932);
}

// The stored double against the correctly rounded double of the text's value.
void CheckStored(const Reading& r, long double value) {
  double exact = 0;
  std::errc ec{};
  if (!r.digits.empty()) {
    const std::string canonical = r.digits + "e" + std::to_string(r.scale);
    ec = std::from_chars(canonical.data(), canonical.data() + canonical.size(), exact).ec;
  }
  const bool huge = ec == std::errc::result_out_of_range && static_cast<long long>(r.digits.size()) + r.scale > 0;
  double stored = 0;
  try {
    stored = fp::Store(value);
  } catch (const PlatformError& e) {
    if (std::string_view(e.what()) != Tr(Text::Overflow)) Fail("a store failed with another message than overflow");
    if (!huge && std::fabs(exact) != DBL_MAX) Fail("a value inside the double range was refused at the store");
    return;
  }
  if (!std::isfinite(stored)) Fail("a store kept a value that is not finite");
  if (huge) {
    if (std::fabs(stored) != DBL_MAX) Fail("a value beyond the double range was stored");
    return;
  }
  if (r.negative) exact = -exact;  // out of range below: exact stays 0
  // One unit in the last place of the double, plus the rounding of the digit
  // accumulation and scaling in extended precision.
  const long double relative = 0x1p-52L + (static_cast<long double>(r.digits.size()) + 8) * 0x1p-62L;
  const long double allowed = std::fabs(static_cast<long double>(exact)) * relative + DBL_TRUE_MIN;
  if (std::fabs(static_cast<long double>(stored) - exact) > allowed) Fail("the stored value is not the text's value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Reading reading = Read(text);
  long double value = 0;
  try {
    value = ParseNumber(text);
  } catch (const PlatformError& e) {
    // The message is a C string: a text holding a NUL byte shows up to that byte.
    const std::string expected = Tr(Text::NotANumber, {text});
    if (std::string_view(e.what()) != expected.c_str()) Fail("a refusal without the conversion message");
    if (reading.wellFormed && SurelyInExtendedRange(reading)) Fail("a well-formed text in range was refused");
    return 0;
  }
  if (!reading.wellFormed) Fail("an ill-formed text was accepted");
  if (!std::isfinite(value)) Fail("an accepted text gave INF or NAN");
  if (SurelyBeyondExtendedRange(reading)) Fail("a text beyond the extended range was accepted");
  CheckStored(reading, value);
  return 0;
}
