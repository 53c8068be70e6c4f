#include "core/shapes/eccentric_development.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "core/gores.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"

using namespace perekhod;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

// The worked case: neutral diameters 400 and 200, H 300, e 100.
const FieldTexts kWorked{"200.5", "400.5", "300", "0.5", "0"};

ObliqueCone Cone(const RaschetData& d, long double offset) {
  const std::optional<ObliqueCone> cone = ObliqueCone::Make(d.DnNeutral, d.DvNeutral, d.H, offset);
  EXPECT_TRUE(cone.has_value());
  return *cone;
}

// --- The development in the plane.

struct Pinned {
  SeamAt seam;
  long double width, height;
};

TEST(EccentricDevelopment, WorkedCaseFigures) {
  const RaschetData d = Calculated(kWorked);
  const ObliqueCone cone = Cone(d, 100);
  for (const Pinned& p :
       {Pinned{SeamAt::Shortest, 962.6219L, 541.9876L}, Pinned{SeamAt::Longest, 1156.9275L, 384.7213L}}) {
    SCOPED_TRACE(static_cast<int>(p.seam));
    const EccentricDevelopment dev(cone, p.seam);
    EXPECT_NEAR(dev.ShortestGenerator(), 300, 5e-7L);
    EXPECT_NEAR(dev.LongestGenerator(), 360.555128L, 5e-7L);
    const PlacedGore whole = PlaceGore(dev, 1, 0, 0);
    EXPECT_NEAR(whole.finished.width(), p.width, 5e-5L);
    EXPECT_NEAR(whole.finished.height(), p.height, 5e-5L);
    EXPECT_EQ(whole.finished.minY, 0);
    EXPECT_NEAR(whole.finished.minX, -whole.finished.maxX, 1e-9L);
    EXPECT_EQ(whole.frame.apex.x, 0);
    // The seam generator is the shortest or the longest one.
    EXPECT_NEAR(dev.GeneratorLength(0), p.seam == SeamAt::Shortest ? 300 : 360.555128L, 5e-7L);
  }
}

// The distance of p from an end curve: along the generator through p from the
// curve's point on it, times the sine of the angle between generator and curve.
// `tau` starts the search for that generator and keeps where it was found.
long double CurveDistance(const EccentricDevelopment& dev, const DevelopedFrame& frame, EndCurve curve, Point p,
                          long double& tau) {
  const Point v = p - frame.apex;
  long double target = std::atan2(v.y, v.x) - frame.seamDirection;
  const long double guess = dev.Angle(tau);
  target += 2 * kPi * std::round((guess - target) / (2 * kPi));
  for (int i = 0; i < 30; ++i) {
    const Generator g = dev.GeneratorAt(tau);
    const long double step = (g.angle - target) / g.angleRate;
    tau -= step;
    if (std::fabs(step) < 1e-16L) break;
  }
  const Generator g = dev.GeneratorAt(tau);
  const long double scale = curve == EndCurve::Large ? 1 : dev.cone().ratio();
  const long double radial = std::sqrt(Dot(v, v)) - scale * g.distance;
  return std::fabs(radial) * g.distance * g.angleRate / dev.cone().largeRadius();
}

long double EdgeDistance(const Edge& edge, Point p) {
  return std::visit(Overloaded{[&](const Line& l) {
                                 const Point d = l.to - l.from;
                                 const long double t = std::clamp(Dot(p - l.from, d) / Dot(d, d), 0.0L, 1.0L);
                                 const Point q = l.from + d * t;
                                 return std::hypot(p.x - q.x, p.y - q.y);
                               },
                               [&](const Arc& a) {
                                 const Point v = p - a.centre;
                                 long double off = std::atan2(v.y, v.x) - a.start;
                                 if (a.sweep < 0) off = -off;
                                 off -= 2 * kPi * std::floor(off / (2 * kPi));
                                 if (off <= std::fabs(a.sweep)) return std::fabs(std::hypot(v.x, v.y) - a.radius);
                                 const Point s = EdgeStart(edge), e = EdgeEnd(edge);
                                 return std::min(std::hypot(p.x - s.x, p.y - s.y), std::hypot(p.x - e.x, p.y - e.y));
                               },
                               [&](const Cubic&) -> long double { return INFINITY; }},
                    edge);
}

// The direction of travel at an edge's start (or end).
long double Heading(const Edge& edge, bool atEnd) {
  return std::visit(Overloaded{[&](const Line& l) { return std::atan2(l.to.y - l.from.y, l.to.x - l.from.x); },
                               [&](const Arc& a) {
                                 const long double at = atEnd ? a.start + a.sweep : a.start;
                                 return at + (a.sweep > 0 ? kPi / 2 : -kPi / 2);
                               },
                               [&](const Cubic& c) {
                                 const Point d = atEnd ? c.p3 - c.p2 : c.p1 - c.p0;
                                 return std::atan2(d.y, d.x);
                               }},
                    edge);
}

long double Turn(long double from, long double to) { return std::remainder(to - from, 2 * kPi); }

// With the axes all but in line the development is the concentric sector:
// its angle, its extent B1 × B2, and the least allowance that reaches the far
// edge, gore by gore.
TEST(EccentricDevelopment, NearlyConcentricIsTheSector) {
  const struct {
    const char* name;
    FieldTexts texts;
  } cases[] = {{"type 1", kWorked}, {"type 2, flat", FieldTexts{"100", "1000", "50", "1", "0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RaschetData d = Calculated(c.texts);
    const EccentricDevelopment dev(Cone(d, 1e-4L), SeamAt::Shortest);
    EXPECT_NEAR(dev.FullAngle(), 2 * d.A, 1e-6L);
    const PlacedGore whole = PlaceGore(dev, 1, 0, 0);
    EXPECT_NEAR(whole.finished.width(), d.B1, 1e-3L);
    EXPECT_NEAR(whole.finished.height(), d.B2, 1e-3L);
    for (int n : {1, 2, 3, 5, 12}) {
      SCOPED_TRACE(n);
      EXPECT_NEAR(AllowanceLimit(dev, n), SeamLimit(d, n), 1e-3L);
    }
  }
}

struct Split {
  const char* name;
  FieldTexts texts;
  long double offset;
  SeamAt seam;
  int segments;
  long double allowance;
};

const Split kSplits[] = {
    {"worked case, whole", kWorked, 100, SeamAt::Shortest, 1, 0},
    {"worked case, seam at the longest, 3 gores", kWorked, 100, SeamAt::Longest, 3, 10},
    {"small offset, 4 gores", FieldTexts{"300", "1000", "400", "2", "0"}, 10, SeamAt::Shortest, 4, 25},
    {"flat, one side straight, 2 gores", FieldTexts{"1000", "2000", "40", "2", "0"}, 500, SeamAt::Shortest, 2, 5},
};

TEST(EccentricDevelopment, CurvesAreDrawnWithinTheirTolerances) {
  for (const Split& c : kSplits) {
    SCOPED_TRACE(c.name);
    const RaschetData d = Calculated(c.texts);
    const EccentricDevelopment dev(Cone(d, c.offset), c.seam);
    int arcs = 0;
    for (int j = 0; j < c.segments; ++j) {
      SCOPED_TRACE(j);
      const PlacedGore gore = PlaceGore(dev, c.segments, j, c.allowance);
      const GoreLines lines = DrawGore(dev, gore, 0);
      for (EndCurve curve : {EndCurve::Large, EndCurve::Small}) {
        SCOPED_TRACE(curve == EndCurve::Large ? "large" : "small");
        const bool large = curve == EndCurve::Large;
        const std::vector<Cubic>& cubics = large ? lines.large : lines.small;
        const std::vector<Edge>& chain = large ? lines.largeArcs : lines.smallArcs;
        const long double end = large ? gore.largeEnd : gore.smallEnd;
        // The cubics: within 1e-6 mm of the curve, joined, from the right edge to the curve's end.
        long double tau = gore.from, worst = 0;
        for (const Cubic& cubic : cubics) {
          for (int i = 0; i <= 8; ++i) {
            worst = std::max(worst, CurveDistance(dev, gore.frame, curve, CubicPoint(cubic, i / 8.0L), tau));
          }
        }
        EXPECT_LE(worst, 1e-6L);
        const DevelopedSample first = dev.At(gore.frame, gore.from), last = dev.At(gore.frame, end);
        const Point start = large ? first.large : first.small, stop = large ? last.large : last.small;
        const std::vector<Edge> asEdges(cubics.begin(), cubics.end());
        // Both chains: joined end to start, from the right edge to the curve's end;
        // the arcs tangent where they meet, and within 0.01 mm both ways.
        for (const std::vector<Edge>* edges : {&asEdges, &chain}) {
          EXPECT_NEAR(Distance(EdgeStart(edges->front()), start), 0, 1e-9L);
          EXPECT_NEAR(Distance(EdgeEnd(edges->back()), stop), 0, 1e-9L);
          for (std::size_t i = 0; i + 1 < edges->size(); ++i) {
            EXPECT_NEAR(Distance(EdgeEnd((*edges)[i]), EdgeStart((*edges)[i + 1])), 0, 1e-9L);
            EXPECT_NEAR(Turn(Heading((*edges)[i], true), Heading((*edges)[i + 1], false)), 0, 1e-5L);
          }
        }
        tau = gore.from;
        worst = 0;
        for (const Edge& edge : chain) {
          arcs += std::holds_alternative<Arc>(edge);
          for (int i = 0; i <= 32; ++i) {
            const Point p = std::visit(Overloaded{[&](const Line& l) { return l.from + (l.to - l.from) * (i / 32.0L); },
                                                  [&](const Arc& a) { return ArcPoint(a, a.start + a.sweep * i / 32); },
                                                  [&](const Cubic& k) { return CubicPoint(k, i / 32.0L); }},
                                       edge);
            worst = std::max(worst, CurveDistance(dev, gore.frame, curve, p, tau));
          }
        }
        for (int i = 0; i <= 1000; ++i) {
          const DevelopedSample s = dev.At(gore.frame, gore.from + (end - gore.from) * i / 1000);
          long double nearest = INFINITY;
          for (const Edge& edge : chain) nearest = std::min(nearest, EdgeDistance(edge, large ? s.large : s.small));
          worst = std::max(worst, nearest);
        }
        EXPECT_LE(worst, 0.01L);
      }
    }
    // The worked case is drawn in about 44 arcs; many more would bloat the DXF.
    if (c.segments == 1) {
      EXPECT_LE(arcs, 60);
    }
  }
}

TEST(EccentricDevelopment, GoresAreEqualPartsOfTheLargeCirclePlacedLikeTheWhole) {
  for (const Split& c : kSplits) {
    SCOPED_TRACE(c.name);
    const RaschetData d = Calculated(c.texts);
    const EccentricDevelopment dev(Cone(d, c.offset), c.seam);
    const int bendLines = 4 * c.segments + 2;
    for (int j = 0; j < c.segments; ++j) {
      SCOPED_TRACE(j);
      const PlacedGore gore = PlaceGore(dev, c.segments, j, c.allowance);
      const GoreLines lines = DrawGore(dev, gore, bendLines);
      // The finished curves: π·D / n of the neutral circles.
      long double large = 0, small = 0;
      for (std::size_t i = 0; i < lines.large.size() && Distance(lines.large[i].p0, lines.left.to) > 0; ++i) {
        large += Length(lines.large[i]);
      }
      for (std::size_t i = 0; i < lines.small.size() && Distance(lines.small[i].p0, lines.left.from) > 0; ++i) {
        small += Length(lines.small[i]);
      }
      EXPECT_NEAR(large, kPi * d.DnNeutral / c.segments, 1e-9L * large);
      EXPECT_NEAR(small, kPi * d.DvNeutral / c.segments, 1e-9L * small);
      // The edges: generators of their lengths, symmetric about the y axis, the
      // apex on it; the finished gore's lowest point on y = 0.
      EXPECT_EQ(gore.frame.apex.x, 0);
      EXPECT_NEAR(Length(lines.right), dev.GeneratorLength(gore.from), 1e-9L);
      EXPECT_NEAR(Length(lines.left), dev.GeneratorLength(gore.to), 1e-9L);
      const Point r = lines.right.to - lines.right.from, l = lines.left.to - lines.left.from;
      EXPECT_NEAR(r.x / Length(lines.right), -l.x / Length(lines.left), 1e-15L);
      EXPECT_NEAR(r.y / Length(lines.right), l.y / Length(lines.left), 1e-15L);
      Box drawn = Extent(Edge{lines.right});
      for (const Cubic& k : lines.large) Include(drawn, Extent(k));
      for (const Cubic& k : lines.small) Include(drawn, Extent(k));
      EXPECT_NEAR(drawn.minX, gore.cut.minX, 1e-6L);
      EXPECT_NEAR(drawn.minY, gore.cut.minY, 1e-6L);
      EXPECT_NEAR(drawn.maxX, gore.cut.maxX, 1e-6L);
      EXPECT_NEAR(drawn.maxY, gore.cut.maxY, 1e-6L);
      EXPECT_EQ(gore.finished.minY, 0);
      // The allowance: a cut line at its distance outside the left edge.
      ASSERT_EQ(lines.allowance.has_value(), c.allowance > 0);
      if (lines.allowance) {
        for (Point q : {lines.allowance->from, lines.allowance->to}) {
          EXPECT_NEAR(Cross(l, q - lines.left.from) / Length(lines.left), c.allowance, 1e-9L);
        }
      }
      // The bend lines: generators, from the small curve to the large, that
      // divide the large curve (traced at the constant speed R) into N equal
      // parts: found on the curves, at equal steps of τ.
      ASSERT_EQ(lines.bends.size(), static_cast<std::size_t>(bendLines - 1));
      long double tau = gore.from, previous = gore.from;
      for (const Line& b : lines.bends) {
        EXPECT_NEAR(Cross(b.to - b.from, gore.frame.apex - b.from) / Length(b), 0, 1e-9L);
        EXPECT_LT(CurveDistance(dev, gore.frame, EndCurve::Large, b.to, tau), 1e-9L);
        long double inner = tau;
        EXPECT_LT(CurveDistance(dev, gore.frame, EndCurve::Small, b.from, inner), 1e-9L);
        EXPECT_NEAR(tau - previous, (gore.to - gore.from) / bendLines, 1e-12L);
        previous = tau;
      }
    }
  }
}

}  // namespace
