/*
 * Checks the texts that FormatFixed and FormatGeneral give for long double values, mostly from
 * tables of input and expected text. The loops name a failing row by its expected text and go on
 * to the next, so one run shows all the mismatches. The last test covers ties in integers one
 * digit longer than the eighteen that are kept.
 */
#include "output/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace perekhod;

namespace {

struct FixedCase {
  long double value;
  int precision, digits;
  const char* text;
};

// Two limits act together: 1234567.12345 at precision 10 with 4 digits keeps ten significant
// digits, 1234567.123, and is padded to 1234567.1230. Rounding comes before the choice of form:
// 9999999999.5 rounds up to eleven digits and so turns into 1E0010. A negative value that rounds
// to zero loses its sign.
TEST(FormatFixed, RoundsHalfAwayOnTheDecimalImage) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const FixedCase cases[] = {
      {-1e-17L, 10, 4, "0.0000"},
      {-0.0L, 10, 4, "0.0000"},
      {-0.00004L, 10, 4, "0.0000"},
      {-0.00005L, 10, 4, "-0.0001"},
      {0.125L, 9, 2, "0.13"},
      {0.145, 9, 2, "0.14"},  // the double lies just below the half
      {250, 9, 2, "250.00"},
      {2.5L, 5, 0, "3"},
      {-2.5L, 5, 0, "-3"},
      {0.4L, 5, 0, "0"},
      {-0.4L, 5, 0, "0"},
      {0.5L, 5, 0, "1"},
      {1234567.12345L, 10, 4, "1234567.1230"},
      {9999999999.4L, 10, 4, "9999999999.0000"},
      {9999999999.5L, 10, 4, "1E0010"},
      {12345678901.0L, 10, 4, "1.23456789E0010"},
      {1.5e9L, 9, 2, "1.5E09"},
      {99999.4L, 5, 0, "99999"},
      {99999.6L, 5, 0, "1E5"},
      {123456.7L, 5, 0, "1.2346E5"},
      {100000.4L, 5, 0, "1E5"},
      {-264.31075L, 10, 4, "-264.3108"},
      {0.000123456L, 9, 2, "0.00"},
      {0.0051L, 9, 2, "0.01"},
      {0.001234L, 10, 5, "0.00123"},
      {1e-30L, 10, 4, "0.0000"},
      {1e300, 10, 4, "1E0300"},
      {-1.5e-300, 18, 18, "0.000000000000000000"},
      {123.456L, 1, 1, "1.2E2"},  // a precision below 2 counts as 2
      {3.14159L, 18, 25, "3.141590000000000000"},
      {inf, 9, 2, "INF"},
      {-inf, 9, 2, "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), 9, 2, "NAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), c.text);
  }
}

struct GeneralCase {
  long double value;
  const char* text;
};

// The plain form ends where the integer part outgrows fifteen digits: 1e14 is written out, 1e15 is
// not. On the small side 0.0001 is still plain and 0.00001 is not.
TEST(FormatGeneral, FifteenDigitsWithoutTrailingZeros) {
  const GeneralCase cases[] = {
      {200, "200"},
      {0.5, "0.5"},
      {-0.0L, "0"},
      {1.0L / 3, "0.333333333333333"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {1e20L, "1E20"},
      {-2.25L, "-2.25"},
      {0.1, "0.1"},
      {300.0, "300"},
      {1e-400L, "1E-400"},
      {1e4000L, "1E4000"},
      {std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatGeneral(c.value), c.text);
  }
}

TEST(FormatFixed, EighteenDigitImageBreaksTiesToEven) {
  // Nineteen-digit integers, exact in extended precision, ending in a half.
  EXPECT_EQ(FormatFixed(1000000000000000005.0L, 18, 0), "1E18");
  // The eighteenth digit is an odd 1, so the tie goes up to 2; in the next check it is already an
  // even 2 and stays. Rounding half away would give 3 there.
  EXPECT_EQ(FormatFixed(1000000000000000015.0L, 18, 0), "1.00000000000000002E18");
  EXPECT_EQ(FormatFixed(1000000000000000025.0L, 18, 0), "1.00000000000000002E18");
  // 2^64 - 1 = 18446744073709551615: the image rounds it to 184467440737095516.
  EXPECT_EQ(FormatFixed(18446744073709551615.0L, 18, 0), "1.84467440737095516E19");
}

}  // namespace
