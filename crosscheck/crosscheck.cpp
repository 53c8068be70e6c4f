// perekhod-crosscheck: runs a reproducible set of random calculations and writes
// one line per case with everything a user or a file could see of it: the field
// texts, the check's or the platform's message, every stored double as its bits,
// the screen texts, digests of the script's, the report's and two DXFs' bytes
// (the whole pattern, and gores with a seam allowance), and the optimal height. Two builds (two platforms, or two versions) agree exactly when
// their files are equal byte for byte.
//
// Usage: perekhod-crosscheck SEED COUNT OUTPUT_FILE

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/errors.h"
#include "core/layouts/one_part.h"
#include "core/optimal_height.h"
#include "core/parse_number.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "output/cp1251.h"
#include "output/dxf.h"
#include "output/report.h"
#include "output/rezult_texts.h"
#include "output/script.h"

using namespace perekhod;

namespace {

// SplitMix64: the same sequence from the same seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

std::string Decimal(std::uint64_t v) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + v % 10));
    v /= 10;
  } while (v != 0);
  return s;
}

std::string Hex(std::uint64_t v, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return s;
}

std::string Bits(double v) {
  std::uint64_t u = 0;
  std::memcpy(&u, &v, sizeof u);
  return Hex(u, 16);
}

std::string Bits(long double v) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &v, 10);  // the 80 significant bits; the padding is unspecified
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  for (int i = 7; i >= 0; --i) low = low << 8 | bytes[i];
  high = static_cast<std::uint64_t>(bytes[9]) << 8 | bytes[8];
  return Hex(high, 4) + Hex(low, 16);
}

// FNV-1a, 64 bits.
std::string Digest(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return Hex(h, 16);
}

std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += ToCp1251(l) + "\r\n";
  return bytes;
}

// A number text with `wholeDigits` decimal digits before the point, with a
// random fraction; now and then in exponent form or with blanks around it.
std::string NumberText(Random& r, int wholeDigits) {
  std::string s;
  s += static_cast<char>('1' + r.Below(9));
  for (int i = 1; i < wholeDigits; ++i) s += static_cast<char>('0' + r.Below(10));
  const int fraction = r.Below(8);
  if (fraction > 0) {
    s += '.';
    for (int i = 0; i < fraction; ++i) s += static_cast<char>('0' + r.Below(10));
  }
  const int form = r.Below(40);
  if (form == 0) s += "E" + Decimal(static_cast<std::uint64_t>(r.Below(3)));
  if (form == 1) s = " " + s + " ";
  return s;
}

FieldTexts RandomCase(Random& r) {
  FieldTexts t;
  t.s = r.Below(4) == 0 ? "0." + Decimal(static_cast<std::uint64_t>(1 + r.Below(9)))
                        : NumberText(r, 1);
  const int dvDigits = 2 + r.Below(3);
  t.dv = NumberText(r, dvDigits);
  t.dn = NumberText(r, dvDigits + (r.Below(4) == 0 ? 0 : 1 + r.Below(2)));
  t.h = NumberText(r, 2 + r.Below(4));
  t.objectSnap = Decimal(static_cast<std::uint64_t>(r.Below(20000)));
  if (r.Below(50) == 0) t.h = "1E" + Decimal(static_cast<std::uint64_t>(250 + r.Below(4800)));
  if (r.Below(100) == 0) t.dv = "1,5";
  return t;
}

// The DXF of the record's pattern split by `gore`, or the message that refuses it.
std::string DxfDigest(const RaschetData& d, const GoreSplit& gore) {
  try {
    return Digest(FileBytes(DxfLines(OnePartLayout(BuildConcentricPattern(d, gore).part))));
  } catch (const PlatformError& e) {
    return e.what();
  }
}

std::string CaseLine(Random& r, const FieldTexts& t) {
  std::string line = t.dv + "|" + t.dn + "|" + t.h + "|" + t.s + "|" + t.objectSnap + "|";
  try {
    const auto optimal = OptimalHeight(t.dn, t.dv);
    line += std::holds_alternative<long double>(optimal) ? Bits(std::get<long double>(optimal))
                                                         : std::get<ValidationFailure>(optimal).message;
  } catch (const PlatformError& e) {
    line += e.what();
  }
  line += "|";
  try {
    RaschetData d;
    if (const auto failure = Raschet(d, t)) return line + "check: " + failure->message;
    for (const RecordField& field : kRecordFields) line += Bits(d.*field.member) + " ";
    const RezultTexts shown = BuildRezultTexts(d);
    line += "|" + shown.angle + "|" + shown.angleHint + "|" + shown.rk + "|" + shown.rkm + "|" +
            shown.b1 + "|" + shown.b2 + "|" + shown.summary + "|";
    line += Digest(FileBytes(ScriptLines(OnePartLayout(BuildConcentricPattern(d).part), t.objectSnap))) + " ";
    line += Digest(FileBytes(ReportLines(d, "22.12.2026", "14:05:09"))) + " ";
    line += DxfDigest(d, {}) + " ";
    line += DxfDigest(d, {2 + r.Below(11), static_cast<long double>(r.Below(50)) / 10});
  } catch (const PlatformError& e) {
    line += std::string("platform: ") + e.what();
  }
  return line;
}

// Texts for the number parser alone: long mantissas and exponents over the
// whole extended range.
std::string ParseLine(Random& r) {
  std::string text;
  const int digits = 1 + r.Below(30);
  for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + r.Below(10));
  if (r.Below(2) == 0) text.insert(static_cast<std::size_t>(r.Below(digits)), ".");
  text += (r.Below(2) == 0 ? "E-" : "E") + Decimal(static_cast<std::uint64_t>(r.Below(5000)));
  try {
    return text + "|" + Bits(ParseNumber(text));
  } catch (const PlatformError& e) {
    return text + "|" + e.what();
  }
}

std::uint64_t ParseCount(const char* text) {
  std::uint64_t v = 0;
  for (; *text >= '0' && *text <= '9'; ++text) v = v * 10 + static_cast<std::uint64_t>(*text - '0');
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: perekhod-crosscheck SEED COUNT OUTPUT_FILE\n", stderr);
    return 64;
  }
  Random r(ParseCount(argv[1]));
  const std::uint64_t count = ParseCount(argv[2]);
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr) {
    std::fputs("cannot open the output file\n", stderr);
    return 2;
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    const FieldTexts texts = RandomCase(r);
    const std::string line = CaseLine(r, texts) + "\n" + ParseLine(r) + "\n";
    std::fwrite(line.data(), 1, line.size(), out);
  }
  return std::fclose(out) == 0 ? 0 : 2;
}
