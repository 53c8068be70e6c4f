#include "core/precise_math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace perekhod;

namespace {

using Function = long double (*)(long double);

struct Case {
  const char* name;
  Function f;
  long double x;
  long double expected;  // correctly rounded, from an independent 400-bit evaluation
};

// Arguments from the calculation's ranges where a platform's own long double
// routine misses the correctly rounded result by one unit in the last place.
TEST(PreciseMath, RoundsCorrectlyWherePlatformRoutinesMiss) {
  const Case cases[] = {
      {"sin", fp::Sin, 0xBA51C77B897C6E00P-62L, 0xE9CC96A467916DF1P-66L},
      {"sin", fp::Sin, 0xB1CB466F63BC3A00P-62L, 0xB611C9C72A16A4B9P-65L},
      {"cos", fp::Cos, 0xCA1A4C3329AA7C00P-63L, -0x8538684EC1F00D66P-70L},
      {"cos", fp::Cos, 0xC23037A3206CB400P-63L, 0xDBD950DFE742A36FP-68L},
      {"tan", fp::Tan, 0xB788A97FC6720000P-63L, 0xE8383120E47B1D79P-61L},
      {"tan", fp::Tan, 0x9253DD6CBFF8F800P-63L, 0x8C6ECE5C4A7C7E7BP-62L},
      {"atan", fp::Atan, 0x96D7196E0CAA21B3P-61L, 0xAE4DD8335B446401P-63L},
      {"atan", fp::Atan, 0xE735A69486C237CBP-59L, 0xC4A28325509EA401P-63L},
      {"atan", fp::Atan, 0xB9F34AD5E0D55F39P-59L, 0xC38EF863B9C0DC00P-63L},
      {"asin", fp::Asin, 0xBD12A914F7C0C000P-65L, 0xC1A853CB6696338FP-65L},
      {"asin", fp::Asin, 0x9A4B4AD17B8F9800P-64L, 0xA59AE32EF8CEF4D3P-64L},
      {"ln", fp::Ln, 0xE36AA6A4939ECE00P-62L, 0xA24A906CCB137E15P-63L},
      {"ln", fp::Ln, 0x8D0833455A9C8400P-63L, 0xC69146C4B3827B67P-67L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.f(c.x), c.expected);
  }
}

TEST(PreciseMath, HypotRoundsCorrectlyWhereThePlatformsMisses) {
  EXPECT_EQ(fp::Hypot(0xA765A44A901E17C0P-56L, 0xCC1907C31B9EA400P-54L), 0xD05816A5A389D011P-54L);
  EXPECT_EQ(fp::Hypot(0xB2BA82100BE15900P-55L, 0xF88871E773076590P-54L), 0x840E3532EEE4F1BCP-53L);
}

TEST(PreciseMath, PowersOfTenAreCorrectlyRoundedOverTheWholeRange) {
  // The compiler rounds decimal literals correctly; 10^43 and 10^70 are among
  // the powers a platform's powl gets wrong.
  const struct {
    int n;
    long double expected;
  } cases[] = {{0, 1},          {27, 1e27L},     {28, 1e28L},     {43, 1e43L},
               {70, 1e70L},     {308, 1e308L},   {500, 1e500L},   {4931, 1e4931L},
               {4932, 1e4932L}};
  for (const auto& c : cases) EXPECT_EQ(fp::PowerOfTen(c.n), c.expected) << c.n;
  EXPECT_TRUE(std::isinf(fp::PowerOfTen(4933)));
}

}  // namespace
