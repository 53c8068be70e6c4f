#include "core/shapes/oblique_cone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "core/raschet.h"
#include "tests/core/eccentric_cases.h"

using namespace perekhod;
using namespace perekhod::eccentric_cases;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegree = kPi / 180;

// --- An independent development: the frustum cut into n planar quads between
// the generators at t = 2πi/n, each quad as two triangles laid flat one after
// the other from their 3-D side lengths.

struct Vec3 {
  long double x, y, z;
};
long double Distance3(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

struct Flat {
  long double x, y;
};
Flat operator+(Flat a, Flat b) { return {a.x + b.x, a.y + b.y}; }
Flat operator-(Flat a, Flat b) { return {a.x - b.x, a.y - b.y}; }
Flat operator*(Flat a, long double k) { return {a.x * k, a.y * k}; }
long double Dot(Flat a, Flat b) { return a.x * b.x + a.y * b.y; }
long double Cross(Flat a, Flat b) { return a.x * b.y - a.y * b.x; }

// The flat point at distance da from a and db from b, to the left of a → b.
Flat LayFlat(Flat a, long double da, Flat b, long double db) {
  const Flat ab = b - a;
  const long double c = std::sqrt(Dot(ab, ab));
  const long double along = (da * da - db * db + c * c) / (2 * c);
  const long double off = std::sqrt(da * da - along * along);
  const Flat u = ab * (1 / c);
  return a + u * along + Flat{-u.y, u.x} * off;
}

// The developed angles between the generator at t = 0 and those at t = 2πm/n,
// m = 0..n, of the triangulated frustum.
std::vector<long double> UnfoldedAngles(long double R, long double r, long double e, long double H, int n) {
  const auto large = [&](int i) {
    const long double t = 2 * kPi * i / n;
    return Vec3{R * std::cos(t), R * std::sin(t), 0};
  };
  const auto small = [&](int i) {
    const long double t = 2 * kPi * i / n;
    return Vec3{e + r * std::cos(t), r * std::sin(t), H};
  };
  Flat q{0, 0}, p{Distance3(small(0), large(0)), 0};
  std::vector<long double> angles{0};
  long double total = 0;
  for (int i = 0; i < n; ++i) {
    const Flat pNext = LayFlat(q, Distance3(small(i), large(i + 1)), p, Distance3(large(i), large(i + 1)));
    const Flat qNext = LayFlat(q, Distance3(small(i), small(i + 1)), pNext, Distance3(large(i + 1), small(i + 1)));
    const Flat g = p - q, gNext = pNext - qNext;
    total += std::atan2(Cross(g, gNext), Dot(g, gNext));
    angles.push_back(total);
    p = pNext;
    q = qNext;
  }
  return angles;
}

// The triangulation's angle at t = 2π·eighth/8 for n → ∞: its error falls as
// 1/n², 1/n⁴, ..., removed by two Richardson steps.
long double ExtrapolatedAngle(long double R, long double r, long double e, long double H, int eighth) {
  long double a[3];
  for (int level = 0; level < 3; ++level) {
    const int n = 256 << level;
    a[level] = UnfoldedAngles(R, r, e, H, n)[static_cast<std::size_t>(n / 8 * eighth)];
  }
  const long double b0 = (4 * a[1] - a[0]) / 3, b1 = (4 * a[2] - a[1]) / 3;
  return (16 * b1 - b0) / 15;
}

TEST(ObliqueCone, AgreesWithTheTriangulatedFrustumLaidFlat) {
  const struct {
    const char* name;
    FieldTexts texts;
    long double offset;
  } cases[] = {
      {"worked case, one side straight", kWorked, 100},
      {"small offset", kWorked, 3},
      {"steep and narrow", FieldTexts{"100", "160", "900", "1", "0"}, 20},
      // The apex close to the large circle: the rate's poles near the real axis.
      {"flat, one side straight", FieldTexts{"1000", "2000", "40", "2", "0"}, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RaschetData d = Calculated(c.texts);
    const ObliqueCone cone = Cone(d, c.offset);
    const long double R = d.DnNeutral / 2.0L, r = d.DvNeutral / 2.0L;
    // Points on either side of a quarter turn, where θ's series is summed in
    // its two forms, the half turn and the whole development.
    for (int eighth : {1, 3, 4, 5, 8}) {
      SCOPED_TRACE(eighth);
      const long double expected = ExtrapolatedAngle(R, r, c.offset, d.H, eighth);
      const long double angle = eighth == 8 ? cone.FullAngle() : cone.At(kPi / 4 * eighth).angle;
      EXPECT_NEAR(angle / kDegree, expected / kDegree, 1e-9L);
    }
  }
}

TEST(ObliqueCone, SeriesSettlesOrRefuses) {
  // The concentric cone: θ is the sector's angle in proportion, Θ = 2A.
  const RaschetData d = Calculated(kWorked);
  const ObliqueCone straight = Cone(d, 0);
  EXPECT_NEAR(straight.FullAngle(), 2 * d.A, 1e-15L);
  EXPECT_NEAR(straight.At(1).angle, 2 * d.A / (2 * kPi), 1e-15L);
  EXPECT_NEAR(straight.LateralArea(), d.RazvArea, 1e-9L * d.RazvArea);
  // A transition 0.2 mm high between Ø20000 and Ø10000 with one side straight
  // has its apex 0.4 mm above the large circle: θ changes over 0.006 of a turn
  // and the series does not settle.
  EXPECT_FALSE(ObliqueCone::Make(20000, 10000, 0.2L, 5000).has_value());
  EXPECT_TRUE(ObliqueCone::Make(20000, 10000, 0.2L, 4900).has_value());
}

TEST(ObliqueCone, WorkedCaseFigures) {
  const RaschetData d = Calculated(kWorked);
  ASSERT_EQ(d.DnNeutral, 400);
  ASSERT_EQ(d.DvNeutral, 200);
  const ObliqueCone cone = Cone(d, 100);
  EXPECT_NEAR(cone.FullAngle() / kDegree, 106.678513L, 5e-7L);
  EXPECT_NEAR(cone.LateralArea() / 1e6L, 0.304680L, 5e-7L);
  // The shortest and the longest generator, (1 − k)·ρ at t = 0 and π.
  EXPECT_NEAR(0.5L * cone.At(0).distance, 300, 5e-7L);
  EXPECT_NEAR(0.5L * cone.At(kPi).distance, 360.555128L, 5e-7L);
}

}  // namespace
