/*
 * Checks the flat development of a truncated cone: neutral diameters, radii, half-angle, blank
 * box, areas and masses. The full path starts with texts that RunChecks admits into a RaschetData,
 * which OpredTipaRazv then fills in place. Narrower tests set a few fields by hand and call one
 * step. The steps meet only in that struct, so a step called alone needs its input fields set
 * first.
 */
#include "core/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/checks.h"
#include "core/errors.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

RaschetData Admitted(const char* dv, const char* dn, const char* h, const char* s) {
  RaschetData data;
  // The failure is expected without stopping, so a refused case still returns its data and the
  // caller's own checks run on it.
  const CheckResult failure = RunChecks(data, FieldTexts{dv, dn, h, s, "15359"});
  EXPECT_FALSE(failure.has_value());
  return data;
}

struct NeutralCase {
  const char* piece;
  double S, D, expected;
};

TEST(NeutralDiameter, PicksThePieceOfTheFitByRatio) {
  // The ratio is e = (D/2 − S)/S: S 1.25 and D 4.5 give 1/1.25 = 0.8. There the linear piece
  // yields 0.41422 and the cubic 0.41047, far enough apart for the 1e-12 tolerance to tell which
  // was taken.
  const NeutralCase cases[] = {
      {"thin sheet: middle of the sheet", 0.5, 200, 199.5},
      {"e = 0.1, linear", 1, 2.2, (0.1239 * 0.1 + 0.3151 + 0.1) * 2},
      {"e = 0.8 exactly, linear", 1.25, 4.5, ((0.1239 * 0.8 + 0.3151) * 1.25 + 1) * 2},
      {"e just above 0.8, cubic", 1, 3.6,
       (0.0024 * 0.512 - 0.025 * 0.64 + 0.0903 * 0.8 + 0.353 + 0.8) * 2},
      {"e = 4, cubic", 1, 10, (0.0024 * 64 - 0.025 * 16 + 0.0903 * 4 + 0.353 + 4) * 2},
      {"e = 10, logarithmic", 1, 22, (0.0329 * std::log(10.0) + 0.4235 + 10) * 2},
      {"e = 10.1, middle", 1, 22.2, 21.2},
      {"e below 0.1, middle", 1, 2.1, 1.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    RaschetData data;
    data.S = c.S;
    EXPECT_NEAR(NeutralDiameter(data, c.D), c.expected, 1e-12);
  }
}

TEST(Development, InitialValuesGiveTypeOne) {
  RaschetData d = Admitted("200", "400", "300", "0.5");
  OpredTipaRazv(d);
  EXPECT_EQ(d.DvNeutral, 199.5);
  EXPECT_EQ(d.DnNeutral, 399.5);
  EXPECT_NEAR(d.Alpha, std::atan(100.0 / 300.0), 1e-15);
  EXPECT_NEAR(d.Rk, 399.5 / (2 * std::sin(d.Alpha)), 1e-9);
  EXPECT_NEAR(d.Rkm, 199.5 / (2 * std::sin(d.Alpha)), 1e-9);
  EXPECT_NEAR(d.A, std::numbers::pi * std::sin(d.Alpha), 1e-15);  // outer arc = large circumference
  EXPECT_TRUE(IsType1(d));
  // A is π·0.31623, or 56.921°, and 0.921·60 = 55.3 is cut to 55.
  EXPECT_EQ(d.AngleDeg, 56);
  EXPECT_EQ(d.AngleMin, 55);
  EXPECT_NEAR(d.B1, 2 * d.Rk * std::sin(d.A), 1e-9);
  EXPECT_NEAR(d.B2, d.Rk - d.Rkm * std::cos(d.A), 1e-9);
  EXPECT_LT(d.RazvArea, d.BlankArea);
}

TEST(Development, FlatTransitionGivesTypeTwo) {
  RaschetData d = Admitted("100", "1000", "50", "1");
  // An angle that cannot occur, so the check below proves that A_dop was written.
  d.A_dop = -1;
  OpredTipaRazv(d);
  EXPECT_FALSE(IsType1(d));
  EXPECT_NEAR(d.A_dop, std::numbers::pi - d.A, 1e-15);
  // Past a half circle the widest line is the full diameter, and cos A is negative, so B2 exceeds
  // Rk.
  EXPECT_EQ(d.B1, 2 * d.Rk);
  EXPECT_NEAR(d.B2, d.Rk * (1 - std::cos(d.A)), 1e-9);
  const double degrees = d.A_dop * 180 / std::numbers::pi;
  EXPECT_EQ(d.AngleDeg, std::trunc(degrees));
  EXPECT_EQ(d.AngleMin, std::trunc((degrees - d.AngleDeg) * 60));
  // The area uses A, not A_dop: more than half of the full ring.
  EXPECT_GT(d.RazvArea, std::numbers::pi * (d.Rk * d.Rk - d.Rkm * d.Rkm) / 2);
  EXPECT_LT(d.RazvArea, d.BlankArea);
}

TEST(Development, TypeTestAtTheHalfCircle) {
  RaschetData d;
  d.A = 1.5707963267948966;  // the double nearest π/2, below it
  EXPECT_TRUE(IsType1(d));
  d.A = 1.5707963267948968;
  EXPECT_FALSE(IsType1(d));
}

// 45° less 1e-9 rad is 44.99999994°, which rounding would show as 45°00′.
TEST(Development, DegreesAndMinutesAreCutNotRounded) {
  RaschetData d;
  d.A = 45 * std::numbers::pi / 180 - 1e-9;
  d.Rk = 100;
  d.Rkm = 40;
  d.S = 1;
  Razv1(d);
  EXPECT_EQ(d.AngleDeg, 44);
  EXPECT_EQ(d.AngleMin, 59);
}

TEST(Development, MassesOfOneSquareMetre) {
  RaschetData d;
  d.B1 = 1000;
  d.B2 = 1000;
  d.S = 1;
  RaschetAreasAndMasses(d);
  EXPECT_EQ(d.BlankArea, 1e6);
  // 1e6 mm² by 1 mm is 1000 cm³, hence 7850 g at 7.85 g/cm³.
  EXPECT_NEAR(d.BlankMassSteel, 7.85, 1e-15);
  EXPECT_NEAR(d.BlankMassAluminium, 2.71, 1e-15);
  EXPECT_NEAR(d.BlankMassCopper, 8.8, 1e-15);
}

TEST(Development, ExtremeInputsStopWithOverflowAndNeverStoreInfinity) {
  struct Extreme {
    const char* dv;
    const char* dn;
    const char* h;
    const char* s;
  };
  const Extreme cases[] = {
      {"1", "2", "1E308", "0.1"},             // a near-cylinder too tall: Rk beyond a double
      {"1E307", "1.7E308", "1E300", "0.1"},   // a flat giant: the blank beyond a double
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.h);
    RaschetData d = Admitted(c.dv, c.dn, c.h, c.s);
    try {
      OpredTipaRazv(d);
      ADD_FAILURE() << "no overflow";
    } catch (const PlatformError& e) {
      EXPECT_STREQ(e.what(), Tr(Text::Overflow));
    }
    // Read after the throw, to see what the interrupted calculation left behind.
    for (double v : {d.Rk, d.Rkm, d.A, d.B1, d.B2, d.BlankArea, d.RazvArea}) {
      EXPECT_TRUE(std::isfinite(v));
    }
  }
}

}  // namespace
