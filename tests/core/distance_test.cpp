/*
 * Measures the shortest distance between lines, arcs and cubics, and tests whether a point lies
 * inside a closed contour. The distances are compared first with cases whose answer follows from
 * the construction, then with brute-force sampling of random edges. Encloses gets contours
 * prepared by Prepare, a gore and a ring with a narrow gap, with points chosen near the arcs where
 * a plain polygon would go wrong.
 */
#include "core/geom/distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/geom/arc_fit.h"

using namespace perekhod;

namespace {

constexpr long double kPi = 3.1415926535897932385L;

// Takes degrees and stores radians; a negative sweep runs clockwise from the start angle.
Arc ArcOf(Point centre, long double radius, long double startDeg, long double sweepDeg) {
  return {centre, radius, startDeg * kPi / 180, sweepDeg * kPi / 180};
}

// The expected distance belongs to the unordered pair, so a row serves both argument orders.
struct EdgeCase {
  const char* name;
  Edge a, b;
  long double expected;
};

// Each case's distance is known by construction; both orders must agree.
TEST(EdgeDistance, LinesAndArcsByTheirNearestPoints) {
  const Point o{0, 0};
  // Many rows separate an arc from its full circle. The line at y = −13 is 3 from the circle but
  // 13 from the upper half, whose nearest points are its ends on y = 0. For the arc from 30° to
  // 150° the ends lie at y = 5, so a line at y = −5 is 10 away although it crosses the circle. The
  // skew lines are nearest from (3, 0) to (6, 4), hypot(3, 4) = 5.
  const EdgeCase cases[] = {
      {"lines crossing", Line{{-1, -1}, {1, 1}}, Line{{-1, 1}, {1, -1}}, 0},
      {"lines meeting at an end", Line{{0, 0}, {1, 0}}, Line{{1, 0}, {2, 5}}, 0},
      {"parallel lines side by side", Line{{0, 0}, {10, 0}}, Line{{2, 3}, {8, 3}}, 3},
      {"parallel lines overlapping end to end", Line{{0, 0}, {10, 0}}, Line{{4, 0}, {20, 0}}, 0},
      {"one line along another's extension", Line{{0, 0}, {10, 0}}, Line{{13, 0}, {20, 0}}, 3},
      {"a T that misses", Line{{0, 0}, {10, 0}}, Line{{5, 2}, {5, 9}}, 2},
      {"skew lines, nearest at two ends", Line{{0, 0}, {3, 0}}, Line{{6, 4}, {9, 8}}, 5},
      {"chord through an arc", Line{{-20, 5}, {20, 5}}, ArcOf(o, 10, 0, 180), 0},
      {"line above an arc's top", Line{{-20, 13}, {20, 13}}, ArcOf(o, 10, 0, 180), 3},
      {"line below the lower arc, seen from the upper", Line{{-20, -13}, {20, -13}}, ArcOf(o, 10, 0, 180),
       13},
      {"line tangent to the arc", Line{{-20, 10}, {20, 10}}, ArcOf(o, 10, 45, 90), 0},
      {"line across the circle where the arc is not", Line{{-20, -5}, {20, -5}}, ArcOf(o, 10, 30, 120), 10},
      {"line through the centre, arc on one side", Line{{-5, 0}, {5, 0}}, ArcOf(o, 10, 60, 60),
       10 * std::sin(kPi / 3)},
      {"short line whose foot misses it", Line{{15, 15}, {16, 15}}, ArcOf(o, 10, 0, 180),
       std::hypot(15.0L, 15.0L) - 10},
      {"line inside the circle near the arc", Line{{-2, 7}, {2, 7}}, ArcOf(o, 10, 0, 180),
       10 - std::sqrt(53.0L)},
      {"clockwise arc over the same points", Line{{-20, 13}, {20, 13}}, ArcOf(o, 10, 180, -180), 3},
      {"concentric arcs overlapping", ArcOf(o, 10, 0, 90), ArcOf(o, 14, 60, 90), 4},
      {"concentric arcs on one circle, overlapping", ArcOf(o, 10, 0, 90), ArcOf(o, 10, 80, 90), 0},
      {"concentric arcs not overlapping", ArcOf(o, 10, 0, 90), ArcOf(o, 10, 180, 90), 10 * std::sqrt(2.0L)},
      {"arcs facing each other", ArcOf(o, 10, -45, 90), ArcOf({30, 0}, 5, 135, 90), 15},
      {"arcs turned away from each other", ArcOf(o, 10, 135, 90), ArcOf({30, 0}, 5, -45, 90),
       std::hypot(30 + 5 * std::cos(kPi / 4) + 10 * std::cos(kPi / 4),
                  5 * std::sin(kPi / 4) - 10 * std::sin(kPi / 4))},
      {"arcs crossing", ArcOf(o, 10, -90, 180), ArcOf({12, 0}, 10, 90, 180), 0},
      {"circles crossing where the arcs are not", ArcOf(o, 10, 135, 90), ArcOf({12, 0}, 10, -45, 90),
       std::hypot(12 + 20 * std::cos(kPi / 4), 0.0L)},
      {"small circle inside a large one", ArcOf(o, 100, -30, 60), ArcOf({80, 0}, 5, -60, 120), 15},
      {"arcs of more than a half turn, gaps facing", ArcOf(o, 10, 30, 300), ArcOf({25, 0}, 10, 210, 300),
       25 - 20 * std::cos(kPi / 6)},
      {"arcs of more than a half turn, facing", ArcOf(o, 10, 210, 300), ArcOf({25, 0}, 10, 30, 300), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Distance(c.a, c.b), c.expected, 1e-12L);
    EXPECT_NEAR(Distance(c.b, c.a), c.expected, 1e-12L);
  }
}

// A polygon of dense samples is farther than the true distance and within its
// sampling error of it: checked over many random pairs of every kind.
TEST(EdgeDistance, AgreesWithDenseSamplingOfRandomEdges) {
  // A fixed seed repeats the same pairs on each run of a build, so a failing pair number can be
  // looked up again.
  std::mt19937 random(17);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  std::uniform_real_distribution<double> radius(1, 40);
  std::uniform_real_distribution<double> angle(-360, 360);
  const auto point = [&] { return Point{coordinate(random), coordinate(random)}; };
  const auto randomEdge = [&](int kind) -> Edge {
    if (kind == 0) return Line{point(), point()};
    // The factor keeps the sweep within ±356.4°, short of a full turn, in either direction.
    if (kind == 1) return ArcOf(point(), radius(random), angle(random), angle(random) * 0.99);
    // Handles within 20 mm of their ends, as a pattern's curves have them.
    std::uniform_real_distribution<double> handle(-20, 20);
    // The ends are drawn first, because both handles are offsets from them.
    const Point p0 = point(), p3 = point();
    return Cubic{p0, p0 + Point{handle(random), handle(random)}, p3 + Point{handle(random), handle(random)},
                 p3};
  };
  const auto samples = [](const Edge& e) {
    // The bounds further down depend on this number. The longest arc possible, 40 · 2π · 0.99, is
    // about 248.8 mm or 0.415 per step; the longest line, about 141.4 mm, gives 0.24. Fewer
    // samples would need a wider tolerance.
    constexpr int kSamples = 600;
    std::vector<Point> points;
    // Counting up to and including kSamples puts both ends among the points, where the nearest
    // point of an edge often is.
    for (int i = 0; i <= kSamples; ++i) {
      const long double t = static_cast<long double>(i) / kSamples;
      points.push_back(std::visit(Overloaded{
                                      [&](const Line& l) { return l.from + (l.to - l.from) * t; },
                                      [&](const Arc& a) { return ArcPoint(a, a.start + t * a.sweep); },
                                      [&](const Cubic& c) { return CubicPoint(c, t); },
                                  },
                                  e));
    }
    return points;
  };
  // Lines and arcs in every pairing, then a cubic against each kind.
  for (int i = 0; i < 424; ++i) {
    // The first 400 pairs go through line-line, arc-line, line-arc and arc-arc in turn, 100 of
    // each. The last 24 set a cubic against a line, an arc and another cubic, 8 of each.
    const Edge a = randomEdge(i < 400 ? i % 2 : 2);
    const Edge b = randomEdge(i < 400 ? i / 2 % 2 : i % 3);
    SCOPED_TRACE("pair " + std::to_string(i));
    double sampled = INFINITY;
    const auto pa = samples(a);
    const auto pb = samples(b);
    for (Point p : pa) {
      for (Point q : pb) {
        const double dx = static_cast<double>(p.x - q.x), dy = static_cast<double>(p.y - q.y);
        // Squares are compared here and the root is taken once after the loops, as each pair of
        // edges means 601 · 601 = 361201 combinations.
        sampled = std::min(sampled, dx * dx + dy * dy);
      }
    }
    sampled = std::sqrt(sampled);
    // The samples lie on the edges, so their least distance cannot be below the true one; that
    // gives the upper bound, with the cubic's cutting tolerance added.
    const long double exact = Distance(a, b);
    // A cubic is measured by the arcs that cut it, within kCutTolerance.
    EXPECT_LE(exact, sampled + kCutTolerance);
    // Neighbouring samples are at most 0.42 mm apart on these lines and arcs and
    // 0.6 mm on these cubics, so the samples' least distance is at most half of
    // two spacings too far.
    EXPECT_GE(exact, sampled - 0.6L);
  }
}

TEST(Encloses, InsideAGoreAndOutsideItsHollows) {
  // A ring sector of 60° about the origin, 50 to 100 mm, counter-clockwise.
  const long double a0 = kPi / 3, a1 = 2 * kPi / 3;
  // The outer arc runs from 60° to 120° and the inner one back from 120° to 60°, so the two
  // straight edges join end to start and the contour closes.
  const Arc outer{{0, 0}, 100, a0, a1 - a0};
  const Arc inner{{0, 0}, 50, a1, -(a1 - a0)};
  const Contour gore{
      {outer, Line{EdgeEnd(outer), EdgeStart(inner)}, inner, Line{EdgeEnd(inner), EdgeStart(outer)}}};
  // The whole ring but a 20° gap, wider than a half turn.
  const Arc wideOuter{{0, 0}, 100, kPi / 18, 2 * kPi - kPi / 9};
  // The inner arc starts where the outer one ended, at 10° + 340° = 350°, and goes back to 10°.
  const Arc wideInner{{0, 0}, 50, kPi / 18 + 2 * kPi - kPi / 9, -(2 * kPi - kPi / 9)};
  const Contour ring{{wideOuter, Line{EdgeEnd(wideOuter), EdgeStart(wideInner)}, wideInner,
                      Line{EdgeEnd(wideInner), EdgeStart(wideOuter)}}};
  // The gore's points test the arcs against their chords. (0, 45) is above the inner chord at 43.3
  // but under the arc at 50, so a polygon through the corners would wrongly take it in. (0, 86.6)
  // lies on the outer chord and is inside, as the arc bulges up to 100.
  const struct {
    const char* name;
    const Contour& contour;
    Point p;
    bool inside;
  } cases[] = {
      {"middle of the gore", gore, {0, 75}, true},
      {"under the inner arc", gore, {0, 45}, false},
      {"above the outer arc", gore, {0, 105}, false},
      {"on the outer arc's chord, inside", gore, {0, 100 * std::sin(a0)}, true},
      {"on the outer arc's chord line, outside", gore, {80, 100 * std::sin(a0)}, false},
      {"on the inner arc's chord, in the hollow", gore, {0, 50 * std::sin(a0)}, false},
      {"beside the gore", gore, {60, 60}, false},
      {"at the apex", gore, {0, 0}, false},
      {"in the wide ring's far side", ring, {-75, 0}, true},
      {"in the wide ring's gap", ring, {75, 0}, false},
      {"in the wide ring's middle", ring, {0, 0}, false},
      {"beyond the wide ring", ring, {0, -120}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Encloses(Prepare(c.contour), c.p), c.inside);
  }
}

}  // namespace
