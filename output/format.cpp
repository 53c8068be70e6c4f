#include "output/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace perekhod {

namespace {

__extension__ using u128 = unsigned __int128;

constexpr int kImageDigits = 18;

// The first significant decimal digits of a positive finite value, exactly:
// value = 0.d1 d2 d3 ... × 10^e, `digits` holding at least kImageDigits + 1 of
// them (fewer only when the expansion ends), `rest` telling whether any non-zero
// digit follows those held.
struct ExactDigits {
  std::string digits;
  int e = 0;
  bool rest = false;
};

constexpr std::size_t kWanted = kImageDigits + 1;

void AppendU64(std::string& out, std::uint64_t v) {
  char buf[20];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) out.push_back(buf[--n]);
}

// Keeps the first kWanted digits of a full expansion and notes what is cut off.
ExactDigits FromFullExpansion(const std::string& all, int e) {
  ExactDigits r;
  r.e = e;
  const std::size_t keep = std::min(all.size(), kWanted);
  r.digits = all.substr(0, keep);
  r.rest = all.find_first_not_of('0', keep) != std::string::npos;
  return r;
}

// value = m × 2^s exactly (huge and tiny magnitudes): std::to_chars writes the
// whole decimal expansion when asked for as many digits as it has, which is at
// most (64 + s)·log10 2 for s >= 0 and 64·log10 2 + k·log10 5 for s = −k.
ExactDigits SlowDigits(long double magnitude, int s) {
  const int digits = s >= 0 ? (64 + s) * 30103 / 100000 + 2 : 21 + -s * 69898 / 100000 + 2;
  std::string text(static_cast<std::size_t>(digits) + 16, '\0');
  const char* const begin = text.data();
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::scientific, digits);
  // "d.ddd…e±x": the digits around the point, then the decimal exponent.
  const char* const e = std::find(begin, static_cast<const char*>(written.ptr), 'e');
  std::string all(begin, 1);
  all.append(begin + 2, e);
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
  return FromFullExpansion(all, exponent + 1);
}

ExactDigits SignificantDigits(long double magnitude) {
  int binaryExponent = 0;
  const long double fraction = std::frexp(magnitude, &binaryExponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int s = binaryExponent - 64;  // magnitude = m × 2^s

  if (s >= 0 && s <= 63) {
    const u128 n = static_cast<u128>(m) << s;
    std::string all;
    const std::uint64_t high = static_cast<std::uint64_t>(n / 10000000000000000000ull);
    const std::uint64_t low = static_cast<std::uint64_t>(n % 10000000000000000000ull);
    if (high != 0) {
      AppendU64(all, high);
      std::string part;
      AppendU64(part, low);
      all.append(19 - part.size(), '0');
      all += part;
    } else {
      AppendU64(all, low);
    }
    return FromFullExpansion(all, static_cast<int>(all.size()));
  }
  if (s < 0 && s >= -120) {
    const int k = -s;
    ExactDigits r;
    const std::uint64_t whole = k >= 64 ? 0 : m >> k;  // below 2^63: at most 19 digits
    u128 rest = k >= 64 ? static_cast<u128>(m) : static_cast<u128>(m & ((std::uint64_t{1} << k) - 1));
    const u128 mask = (static_cast<u128>(1) << k) - 1;
    if (whole != 0) {
      AppendU64(r.digits, whole);
      r.e = static_cast<int>(r.digits.size());
    }
    while (rest != 0 && r.digits.size() < kWanted) {
      rest *= 10;
      const char digit = static_cast<char>('0' + static_cast<int>(rest >> k));
      rest &= mask;
      if (r.digits.empty() && digit == '0') {
        --r.e;  // a leading zero of a value below one
      } else {
        r.digits.push_back(digit);
      }
    }
    r.rest = rest != 0;
    return r;
  }
  return SlowDigits(magnitude, s);
}

struct DecimalImage {
  enum class Kind { kFinite, kInfinite, kNotANumber };
  Kind kind = Kind::kFinite;
  bool negative = false;
  int e = 0;
  std::string digits;  // significant digits, no trailing zeros; empty for zero
};

// Adds one unit in the last place of a digit string; false on a carry out of
// the first digit.
bool Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

// The decimal image with at most `precision` significant digits and, when
// `limitDecimals`, at most `decimals` digits after the point.
DecimalImage BuildImage(long double value, int precision, bool limitDecimals, int decimals) {
  DecimalImage image;
  if (std::isnan(value)) {
    image.kind = DecimalImage::Kind::kNotANumber;
    return image;
  }
  if (std::isinf(value)) {
    image.kind = DecimalImage::Kind::kInfinite;
    image.negative = value < 0;
    return image;
  }
  if (value == 0) return image;

  // Step 1: 18 significant digits, rounded to nearest with ties to even.
  ExactDigits exact = SignificantDigits(std::fabs(value));
  std::string digits = exact.digits;
  int e = exact.e;
  if (digits.size() > kImageDigits) {
    const char next = digits[kImageDigits];
    const bool beyond = exact.rest;
    digits.resize(kImageDigits);
    const bool odd = (digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (beyond || odd))) {
      if (!Increment(digits)) {
        digits.assign(1, '1');
        ++e;
      }
    }
  }
  digits.resize(kImageDigits, '0');

  // Step 2: keep n digits, rounding half away from zero on the decimal digits.
  long long n = precision;
  if (limitDecimals) {
    const long long byDecimals = static_cast<long long>(e) + decimals;
    if (byDecimals < 0) return image;
    n = std::min<long long>(byDecimals, precision);
  }
  if (n < kImageDigits) {
    const bool up = digits[static_cast<std::size_t>(n)] >= '5';
    digits.resize(static_cast<std::size_t>(n));
    if (up && !Increment(digits)) {
      digits.assign(1, '1');
      ++e;
    }
  }
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string::npos) return image;
  digits.resize(last + 1);

  image.negative = value < 0;
  image.e = e;
  image.digits = std::move(digits);
  return image;
}

std::string Scientific(const DecimalImage& image, int minExponentDigits) {
  std::string out;
  if (image.negative) out += '-';
  out += image.digits[0];
  if (image.digits.size() > 1) {
    out += '.';
    out.append(image.digits, 1);
  }
  out += 'E';
  const int exponent = image.e - 1;
  if (exponent < 0) out += '-';
  std::string number;
  AppendU64(number, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
  if (static_cast<int>(number.size()) < minExponentDigits) {
    out.append(static_cast<std::size_t>(minExponentDigits) - number.size(), '0');
  }
  return out + number;
}

// "INF", "-INF" or "NAN" for the images that are not finite, else empty.
std::string NotFinite(const DecimalImage& image) {
  if (image.kind == DecimalImage::Kind::kNotANumber) return "NAN";
  if (image.kind == DecimalImage::Kind::kInfinite) return image.negative ? "-INF" : "INF";
  return {};
}

}  // namespace

std::string FormatFixed(long double value, int precision, int digits) {
  precision = std::clamp(precision, 2, 18);
  digits = std::clamp(digits, 0, 18);
  const DecimalImage image = BuildImage(value, precision, true, digits);
  if (image.kind != DecimalImage::Kind::kFinite) return NotFinite(image);
  if (image.e > precision) return Scientific(image, digits >= 1 && digits <= 4 ? digits : 1);

  std::string out;
  if (image.negative) out += '-';
  const int e = image.e;
  const std::size_t intDigits = e > 0 ? static_cast<std::size_t>(e) : 0;
  if (intDigits == 0) {
    out += '0';
  } else {
    out.append(image.digits, 0, intDigits);
    if (image.digits.size() < intDigits) out.append(intDigits - image.digits.size(), '0');
  }
  if (digits > 0) {
    out += '.';
    const std::size_t start = out.size();
    if (e < 0) out.append(static_cast<std::size_t>(std::min(-e, digits)), '0');
    if (image.digits.size() > intDigits) out.append(image.digits, intDigits);
    const std::size_t written = out.size() - start;
    if (written < static_cast<std::size_t>(digits)) out.append(digits - written, '0');
  }
  return out;
}

std::string FormatGeneral(long double value) {
  const DecimalImage image = BuildImage(value, 15, false, 0);
  if (image.kind != DecimalImage::Kind::kFinite) return NotFinite(image);
  if (image.digits.empty()) return "0";
  if (image.e > 15 || image.e < -3) return Scientific(image, 1);

  std::string out;
  if (image.negative) out += '-';
  if (image.e <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-image.e), '0');
    out += image.digits;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(image.e);
  out.append(image.digits, 0, intDigits);
  if (image.digits.size() < intDigits) {
    out.append(intDigits - image.digits.size(), '0');
  } else if (image.digits.size() > intDigits) {
    out += '.';
    out.append(image.digits, intDigits);
  }
  return out;
}

std::string WholeNumberText(long long value) {
  char text[24];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace perekhod
