#include "core/precise_math.h"

#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace perekhod::fp {

namespace {

__extension__ using Quad = __float128;

long double Rounded(Quad q) { return static_cast<long double>(q); }

}  // namespace

long double Sin(long double x) { return Rounded(sinq(static_cast<Quad>(x))); }
long double Cos(long double x) { return Rounded(cosq(static_cast<Quad>(x))); }
long double Tan(long double x) { return Rounded(tanq(static_cast<Quad>(x))); }
long double Atan(long double x) { return Rounded(atanq(static_cast<Quad>(x))); }
long double Asin(long double x) { return Rounded(asinq(static_cast<Quad>(x))); }
long double Hypot(long double x, long double y) {
  return Rounded(hypotq(static_cast<Quad>(x), static_cast<Quad>(y)));
}
long double Ln(long double x) { return Rounded(logq(static_cast<Quad>(x))); }

long double PowerOfTen(int n) {
  // 10^n = 5^n × 2^n: 5^n is built exactly as a multi-word integer, cut to its
  // first 64 bits with round half to even, and scaled by the power of two.
  constexpr int kLargest = 4933;  // 10^4933 overflows the extended range
  if (n >= kLargest) return std::numeric_limits<long double>::infinity();
  std::vector<std::uint32_t> words{1};  // least significant first
  auto multiply = [&words](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& w : words) {
      const std::uint64_t t = static_cast<std::uint64_t>(w) * factor + carry;
      w = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
  };
  int left = n;
  for (; left >= 13; left -= 13) multiply(1220703125u);  // 5^13, the largest in 32 bits
  std::uint32_t rest = 1;
  for (; left > 0; --left) rest *= 5;
  multiply(rest);
  const int top = 31 - __builtin_clz(words.back());
  const int bits = static_cast<int>(words.size() - 1) * 32 + top + 1;
  auto bit = [&](int k) { return (words[static_cast<std::size_t>(k / 32)] >> (k % 32)) & 1u; };
  const int drop = bits > 64 ? bits - 64 : 0;
  std::uint64_t m = 0;
  for (int k = bits - 1; k >= drop; --k) m = m << 1 | bit(k);
  if (drop > 0 && bit(drop - 1) != 0) {
    bool sticky = false;
    for (int k = drop - 2; k >= 0 && !sticky; --k) sticky = bit(k) != 0;
    if (sticky || (m & 1) != 0) {
      if (++m == 0) return std::ldexp(1.0L, drop + 64 + n);  // carried out of 64 bits
    }
  }
  return std::ldexp(static_cast<long double>(m), drop + n);
}

}  // namespace perekhod::fp
