/*
 * Checks the plane geometry by setting each result against an independent one: exact coordinates,
 * closed-form figures, or a dense sampling of the same curve. It starts with rigid motions, goes
 * on to cubics and arcs (extent, length, distance, meeting a box, conversion into each other), and
 * ends up using them together in parts and layouts. The list of cubics and the rounded square are
 * shared between tests, which pick their elements by index, so entries cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/fp.h"
#include "core/geom/arc_fit.h"
#include "core/geom/edges.h"
#include "core/geom/hit_test.h"
#include "core/geom/layout.h"
#include "core/geom/part.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

constexpr long double kPi = 3.1415926535897932385L;

// Equality alone takes −0 and +0 for the same value; the sign bit tells them apart.
bool SameBits(long double a, long double b) { return std::signbit(a) == std::signbit(b) && a == b; }

TEST(Transform, QuarterTurnsAreExactAndTheIdentityKeepsEveryBit) {
  struct Case {
    const char* name;
    Transform motion;
    Point expected;  // of (3.1, −7.25)
  };
  const Point p{3.1L, -7.25L};
  // A quarter turn takes (x, y) to (−y, x), here (7.25, 3.1), and counts are taken modulo four, so
  // −1 is three quarters and 5 is one. Turn(kPi) must land on the exact half turn as well: the
  // sine of a rounded π is not zero, and plain trigonometry would leave a trace in the
  // coordinates. The shifted case is (−3.1 + 10, 7.25 + 0.5) = (6.9, 7.75).
  const Case cases[] = {
      {"identity", Transform(), p},
      {"quarter", Transform::QuarterTurns(1), {7.25L, 3.1L}},
      {"half", Transform::QuarterTurns(2), {-3.1L, 7.25L}},
      {"half by its angle", Transform::Turn(kPi), {-3.1L, 7.25L}},
      {"three quarters", Transform::QuarterTurns(-1), {-7.25L, -3.1L}},
      {"five quarters", Transform::QuarterTurns(5), {7.25L, 3.1L}},
      {"half, then a shift", Transform::QuarterTurns(2).Then(Transform::Shift({10, 0.5L})), {6.9L, 7.75L}},
      {"two quarters composed", Transform::QuarterTurns(1).Then(Transform::QuarterTurns(1)), {-3.1L, 7.25L}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Point q = c.motion.Apply(p);
    EXPECT_TRUE(SameBits(q.x, c.expected.x)) << static_cast<double>(q.x);
    EXPECT_TRUE(SameBits(q.y, c.expected.y)) << static_cast<double>(q.y);
  }
  // Adding +0 to −0 gives +0, so an identity that went through the usual sums would lose the sign.
  // The arc below puts the same demand on its centre and its start angle.
  const Point negativeZero{-0.0L, -0.0L};
  const Point kept = Transform().Apply(negativeZero);
  EXPECT_TRUE(std::signbit(kept.x) && std::signbit(kept.y));
  const Arc arc{{-0.0L, 1}, 2, -0.0L, -1};
  const Arc moved = Moved(arc, Transform());
  EXPECT_TRUE(std::signbit(moved.start) && std::signbit(moved.centre.x));
}

TEST(Transform, GeneralTurnsComposeAndMoveEdgesRigidly) {
  const Transform a = Transform::Turn(0.3L).Then(Transform::Shift({5, -2}));
  const Transform b = Transform::Turn(-1.1L).Then(Transform::Shift({-1, 4}));
  const Transform ab = a.Then(b);
  const Point p{12.5L, -3.25L};
  // Then applies its left operand first: a.Then(b) must equal b after a. Turns and shifts do not
  // commute, so a swapped order would show here.
  const Point once = ab.Apply(p), twice = b.Apply(a.Apply(p));
  EXPECT_NEAR(once.x, twice.x, 1e-15);
  EXPECT_NEAR(once.y, twice.y, 1e-15);
  EXPECT_NEAR(ab.angle(), -0.8L, 1e-18);
  // The angle is 0.3 − 1.1 = −0.8, about −0.51 of a quarter turn, which counts as −1.
  EXPECT_EQ(ab.quarterTurns(), -1);
  // An arc's ends move with its centre and start angle.
  const Arc arc{{1, 2}, 30, 0.4L, -2.5L};
  const Arc moved = Moved(arc, ab);
  for (const auto& [before, after] : {std::pair{EdgeStart(arc), EdgeStart(moved)}, std::pair{EdgeEnd(arc), EdgeEnd(moved)}}) {
    const Point expected = ab.Apply(before);
    EXPECT_NEAR(after.x, expected.x, 1e-14);
    EXPECT_NEAR(after.y, expected.y, 1e-14);
  }
}

// The densely sampled cubic: its points at 200001 parameters.
std::vector<Point> Samples(const Cubic& c) {
  std::vector<Point> points;
  for (int k = 0; k <= 200000; ++k) points.push_back(CubicPoint(c, k / 200000.0L));
  return points;
}

// Other tests take entries 0, 2 and 3 by index. The x of p1 differs in each entry and serves as
// its label in the traces.
const Cubic kCubics[] = {
    {{0, 0}, {1, 2}, {3, 2}, {4, 0}},          // a bump: one extreme in y
    {{0, 0}, {4, 3}, {-1, 3}, {3, 0}},         // turns back in x twice
    {{0, 0}, {10, 0}, {-5, 0}, {5, 0}},        // on the x axis, overshooting both ends
    {{-3, 1}, {-1, 1}, {1, 1}, {3, 1}},        // a straight line, evenly spaced
    {{100, 50}, {150, 400}, {-200, -300}, {80, 60}},  // a loop
};

TEST(Cubic, ExtentIsTheExactBoxOfTheCurve) {
  for (const Cubic& c : kCubics) {
    SCOPED_TRACE(static_cast<double>(c.p1.x));
    const Box b = Extent(c);
    Box sampled = PointBox(c.p0);
    for (Point p : Samples(c)) Include(sampled, p);
    // The larger side scales the tolerances, because the curves along a horizontal line have a box
    // of zero height.
    const long double size = std::max(b.width(), b.height());
    // The box holds the curve and is no larger than it, up to the sampling step.
    EXPECT_LE(b.minX, sampled.minX + 1e-15 * size);
    EXPECT_LE(b.minY, sampled.minY + 1e-15 * size);
    EXPECT_GE(b.maxX, sampled.maxX - 1e-15 * size);
    EXPECT_GE(b.maxY, sampled.maxY - 1e-15 * size);
    // Together with the one-sided checks this bounds the box from both directions: a box of the
    // control points would hold the curve but come out too large.
    EXPECT_NEAR(b.minX, sampled.minX, 1e-9 * size);
    EXPECT_NEAR(b.minY, sampled.minY, 1e-9 * size);
    EXPECT_NEAR(b.maxX, sampled.maxX, 1e-9 * size);
    EXPECT_NEAR(b.maxY, sampled.maxY, 1e-9 * size);
  }
}

TEST(Cubic, LengthAgreesWithAFinePolyline) {
  for (const Cubic& c : kCubics) {
    SCOPED_TRACE(static_cast<double>(c.p1.x));
    const std::vector<Point> points = Samples(c);
    long double polyline = 0;
    for (std::size_t i = 1; i < points.size(); ++i) polyline += Distance(points[i - 1], points[i]);
    // The polyline falls short by about L·(κ·h)² / 24: well below 1e-9 here.
    EXPECT_NEAR(Length(c), polyline, 1e-9 * polyline);
    // Chords between points of the curve cannot add up to more than the curve, so a smaller result
    // means that length was lost.
    EXPECT_GE(Length(c), polyline);
  }
  const Cubic straight = kCubics[3];
  // With evenly spaced control points x runs as −3 + 6t, so the length is exactly 6.
  EXPECT_NEAR(Length(straight), 6, 1e-17);
  // The Bézier pieces of an arc are as long as the arc, to their radial error.
  const Arc arc{{0, 0}, 632, 0.3L, 2};
  // The arc is 632 · 2 = 1264 long, which makes the allowed difference about 1.3e-5.
  long double pieces = 0;
  for (const Cubic& c : BezierPieces(arc)) pieces += Length(c);
  EXPECT_NEAR(pieces, Length(arc), 1e-8 * Length(arc));
}

TEST(Meets, CubicsAgainstBoxesAroundThem) {
  struct Case {
    const char* name;
    Box box;
    bool meets;
  };
  // The bump from (0, 0) over y = 1.5 at x = 2 to (4, 0).
  const Cubic bump = kCubics[0];
  // Touching counts as meeting. The box under the bump lies within the curve's extent yet is
  // missed by it, so comparing boxes is not enough for an answer. The sliver holds neither end of
  // the curve and is only 0.01 wide, but at t = 0.97 the curve passes through (3.907, 0.175),
  // inside it.
  const Case cases[] = {
      {"holding the start", {-1, -1, 0.5L, 0.5L}, true},
      {"across the top", {1.5L, 1.4L, 2.5L, 2}, true},
      {"just above the top", {1.5L, 1.5001L, 2.5L, 2}, false},
      {"touching the top", {1.5L, 1.5L, 2.5L, 2}, true},
      {"under the bump", {1, 0.1L, 3, 1}, false},
      {"beside it", {5, -1, 6, 1}, false},
      {"holding the whole curve", {-1, -1, 5, 5}, true},
      {"a sliver crossed by the right leg", {3.9L, 0.1L, 3.91L, 0.2L}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Meets(bump, c.box), c.meets);
    // The overload for the edge variant has to give the same answer as the one for the bare cubic.
    EXPECT_EQ(Meets(Edge(bump), c.box), c.meets);
  }
}

TEST(ArcsAlong, StaysWithinTheToleranceAndJoinsUp) {
  for (const Cubic& c : kCubics) {
    for (long double tolerance : {0.01L, 1e-4L}) {
      SCOPED_TRACE(static_cast<double>(c.p1.x));
      // The pieces may be lines as well as arcs, so everything below goes through functions that
      // accept either kind.
      const std::vector<Edge> pieces = ArcsAlong(c, tolerance);
      ASSERT_FALSE(pieces.empty());
      EXPECT_NEAR(Distance(EdgeStart(pieces.front()), c.p0), 0, 1e-12);
      EXPECT_NEAR(Distance(EdgeEnd(pieces.back()), c.p3), 0, 1e-12);
      for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_NEAR(Distance(EdgeEnd(pieces[i - 1]), EdgeStart(pieces[i])), 0, 1e-9);
      }
      long double length = 0;
      for (const Edge& e : pieces) length += Length(e);
      EXPECT_NEAR(length, Length(c), 1e-3 * Length(c));
      // Every point of the curve lies near some piece, and every piece near the curve.
      for (int k = 0; k <= 400; ++k) {
        const Point p = CubicPoint(c, k / 400.0L);
        long double nearest = 1e30L;
        for (const Edge& e : pieces) nearest = std::min(nearest, DistanceTo(e, p));
        // The extra one per cent leaves room for how the fit and this check measure distance. This
        // direction alone would accept a piece that strays from the curve, as long as others cover
        // it.
        EXPECT_LE(nearest, tolerance * 1.01L);
      }
      for (const Edge& e : pieces) {
        const Point middle = std::visit(Overloaded{[](const Line& l) { return (l.from + l.to) * 0.5L; },
                                                   [](const Arc& a) { return ArcPoint(a, a.start + a.sweep / 2); },
                                                   [](const Cubic& b) { return CubicPoint(b, 0.5L); }},
                                        e);
        // A piece can have both ends on the curve and still bow the wrong way or run the long way
        // round; its middle gives that away.
        EXPECT_LE(DistanceTo(c, middle), tolerance * 1.01L);
      }
    }
  }
}

TEST(DistanceTo, ReachesTheNearestPointOfEachKind) {
  struct Case {
    const char* name;
    Edge edge;
    Point p;
    long double expected;
  };
  // Beyond an end the distance goes to that end: (13, 4) is √(3² + 4²) = 5 from (10, 0), and (−1,
  // 0) is √(1 + 25) from the quarter's end at (0, 5). The point (−6, −1e-9) has an angle just
  // above −π although the arc reaches it by turning past +π, so angles must be compared modulo a
  // full turn. The curve along the axis overshoots to the left of its start, so its nearest point
  // is its extreme and not p0.
  const Case cases[] = {
      {"beside a line", Line{{0, 0}, {10, 0}}, {4, 3}, 3},
      {"beyond a line's end", Line{{0, 0}, {10, 0}}, {13, 4}, 5},
      {"off a clockwise arc", Arc{{0, 0}, 5, kPi / 2, -kPi / 2}, {3, 4}, 0},
      {"inside a short arc's wedge", Arc{{0, 0}, 5, 0, kPi / 2}, {1, 1}, 5 - std::sqrt(2.0L)},
      {"past a short arc's end", Arc{{0, 0}, 5, 0, kPi / 2}, {-1, 0}, std::sqrt(26.0L)},
      {"in a long arc's wedge", Arc{{0, 0}, 5, 0, 3 * kPi / 2}, {-6, -1e-9L}, 1},
      {"past a long arc's end", Arc{{0, 0}, 5, 0, 3 * kPi / 2}, {1, -3}, std::sqrt(5.0L)},
      {"over a bump's top", kCubics[0], {2, 4}, 2.5L},
      {"left of a curve along the axis", kCubics[2], {-2, 0}, 2 + Extent(kCubics[2]).minX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(DistanceTo(c.edge, c.p), c.expected, 1e-12);
  }
}

// A square of side 10 from (0, 0), its corner at (10, 10) rounded by a quarter
// circle of radius 2, and a mark across it.
PartDraft Square() {
  // The edges run counter-clockwise, each starting where the one before ends, and the last returns
  // to (0, 0). The cases below rely on the arc being edge 2 and the closing line edge 4.
  PartDraft d;
  d.cut.edges = {Line{{0, 0}, {10, 0}}, Line{{10, 0}, {10, 8}}, Arc{{8, 8}, 2, 0, kPi / 2},
                 Line{{8, 10}, {0, 10}}, Line{{0, 10}, {0, 0}}};
  d.marks = {Path{{Line{{1, 1}, {9, 1}}}}};
  d.sketch.lines = {Line{{0, 0}, {10, 0}}};
  d.quantity = 4;
  return d;
}

TEST(MakePart, ChecksClosureLengthsAndFrame) {
  struct Case {
    const char* name;
    // Changes one thing in a fresh, sound draft, so that the expected message can be traced to it.
    void (*spoil)(PartDraft&);
    std::optional<Text> broken;  // none: the part is made
  };
  // The edge of no length starts and ends at a joint, so the cut stays closed and the length check
  // has to find it. The endless mark is a single edge and has no joint to break. An extent is
  // refused if it is smaller than the cut, 9.99 against 10, and also if the sketch leaves it, 11
  // against 10.
  const Case cases[] = {
      {"sound", [](PartDraft&) {}, std::nullopt},
      {"its own extent, exact", [](PartDraft& d) { d.extent = Box{0, 0, 10, 10}; }, std::nullopt},
      {"an open cut", [](PartDraft& d) { std::get<Line>(d.cut.edges[4]).to = {0, 0.001L}; }, Text::SelfCheckOpen},
      {"no cut", [](PartDraft& d) { d.cut.edges.clear(); }, Text::SelfCheckOpen},
      {"a broken mark", [](PartDraft& d) { d.marks[0].edges.push_back(Line{{9, 2}, {9, 5}}); }, Text::SelfCheckOpen},
      {"an edge of no length", [](PartDraft& d) { d.cut.edges.insert(d.cut.edges.begin() + 1, Line{{10, 0}, {10, 0}}); },
       Text::SelfCheckLength},
      {"an endless mark", [](PartDraft& d) { std::get<Line>(d.marks[0].edges[0]).to.x = INFINITY; }, Text::SelfCheckLength},
      {"an extent too small", [](PartDraft& d) { d.extent = Box{0, 0, 10, 9.99L}; }, Text::SelfCheckPartExtent},
      {"a sketch outside", [](PartDraft& d) { d.sketch.curves = {{{5, 5}, {11, 5}}}; }, Text::SelfCheckPartExtent},
      {"none to cut", [](PartDraft& d) { d.quantity = 0; }, Text::SelfCheckQuantity},
      {"an arc cut of lines and arcs", [](PartDraft& d) { d.arcCut = d.cut; }, std::nullopt},
      {"an arc cut with a cubic",
       [](PartDraft& d) {
         // The cubic has the same ends as the arc it replaces, (10, 8) and (8, 10), so the loop
         // stays closed and it is the kind of edge that is refused.
         d.arcCut = d.cut;
         d.arcCut->edges[2] = Cubic{{10, 8}, {10, 9}, {9, 10}, {8, 10}};
       },
       Text::SelfCheckArcCut},
      {"an open arc cut",
       [](PartDraft& d) {
         // Without its closing line the arc cut ends at (0, 10), while the cut itself stays whole:
         // the arc cut's closure is checked in its own right.
         d.arcCut = d.cut;
         d.arcCut->edges.pop_back();
       },
       Text::SelfCheckOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PartDraft draft = Square();
    c.spoil(draft);
    if (!c.broken) {
      const Part part = MakePart(draft, 1e-9L);
      // The rounded corner must not push the extent past the straight sides, so exactly 10 is
      // expected.
      EXPECT_EQ(part.extent().maxX, 10);
      EXPECT_EQ(part.extent().maxY, 10);
      EXPECT_EQ(part.quantity(), 4);
      continue;
    }
    try {
      MakePart(draft, 1e-9L);
      ADD_FAILURE() << "made";
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), Tr(Text::SelfCheckFailed, {Tr(*c.broken)}));
    }
  }
}

TEST(Layout, PlacedExtentsFollowTheTurns) {
  Layout layout;
  layout.parts.push_back(MakePart(Square(), 1e-9L));
  for (const Transform& t : {Transform(), Transform::QuarterTurns(1).Then(Transform::Shift({3, 4})),
                             Transform::QuarterTurns(2), Transform::Turn(0.5L).Then(Transform::Shift({-7, 1}))}) {
    SCOPED_TRACE(static_cast<double>(t.angle()));
    // The first member is an index into the layout's parts, so several placements can share one
    // part.
    layout.placements = {{0, t, 1}};
    std::vector<Edge> moved;
    // The edges are moved first and measured afterwards. Turning the part's box instead would give
    // too large a result at 0.5 rad, since the box has corners where the rounded part has none.
    for (const Edge& e : layout.parts[0].cut().edges) moved.push_back(Moved(e, t));
    for (const Edge& e : layout.parts[0].marks()[0].edges) moved.push_back(Moved(e, t));
    const Box exact = Extent(moved);
    const Box placed = PlacedExtent(layout, layout.placements[0]);
    EXPECT_NEAR(placed.minX, exact.minX, 1e-15);
    EXPECT_NEAR(placed.minY, exact.minY, 1e-15);
    EXPECT_NEAR(placed.maxX, exact.maxX, 1e-15);
    EXPECT_NEAR(placed.maxY, exact.maxY, 1e-15);
  }
  layout.placements = {{0, Transform(), 1}, {0, Transform::Shift({20, -5}), 2}};
  // The second copy covers x from 20 to 30 and y from −5 to 5, so it sets the right and the lower
  // side of the union.
  const Box drawn = DrawnExtent(layout);
  EXPECT_EQ(drawn.minY, -5);
  EXPECT_EQ(drawn.maxX, 30);
}

TEST(Extent, CountsTheAxisExtremesInsideTheSweep) {
  struct Case {
    const char* name;
    Arc arc;
    Box expected;
  };
  const long double h = kPi / 2;
  const long double s = std::sqrt(0.5L);
  // Where no axis is crossed the ends alone set the box; each axis direction inside the sweep adds
  // a full radius. From −45° through 270° the arc passes 0°, 90° and 180° but not 270°, so its
  // lowest y is that of its ends, −s. The last case starts at −135° and passes −90°, so start
  // angles below zero must be matched with the axes too.
  const Case cases[] = {
      {"first quadrant, no extreme", {{0, 0}, 1, 0.1L, 0.2L},
       {std::cos(0.3L), std::sin(0.1L), std::cos(0.1L), std::sin(0.3L)}},
      {"over the top", {{1, 2}, 2, h / 2, h}, {1 - 2 * s, 2 + 2 * s, 1 + 2 * s, 4}},
      {"clockwise over the top", {{0, 0}, 1, 3 * h / 2, -h}, {-s, s, s, 1}},
      {"through three axes", {{0, 0}, 1, -h / 2, 3 * h}, {-1, -s, 1, 1}},
      {"starting on an axis", {{0, 0}, 1, 0, h / 2}, {s, 0, 1, s}},
      {"negative angles, under the centre", {{0, 0}, 1, -3 * h / 2, h}, {-s, -1, s, -s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Box b = Extent(c.arc);
    EXPECT_NEAR(b.minX, c.expected.minX, 1e-15);
    EXPECT_NEAR(b.minY, c.expected.minY, 1e-15);
    EXPECT_NEAR(b.maxX, c.expected.maxX, 1e-15);
    EXPECT_NEAR(b.maxY, c.expected.maxY, 1e-15);
  }
}

TEST(BezierPieces, FollowTheArcWithinTheRadialTolerance) {
  struct Case {
    Arc arc;
    std::size_t pieces;
  };
  // A piece spans at most 15°: 114.6 / 15 = 7.6 gives 8 pieces and 359.8 / 15 = 23.99 gives 24.
  // Exactly 15° has to stay one piece, so rounding in the division must not tip it over to two.
  const Case cases[] = {
      {{{0, 0}, 632, 0.3L, 1e-4L}, 1},          // a sliver
      {{{5, -7}, 100, 0, kPi / 12}, 1},         // exactly 15°
      {{{0, 0}, 632, kPi / 2 - 1, 2}, 8},       // the initial sector, 114.6°
      {{{0, 100}, 2000, -kPi / 2, -6.28L}, 24},  // clockwise, nearly a full circle
  };
  for (const auto& [arc, count] : cases) {
    SCOPED_TRACE(static_cast<double>(arc.sweep));
    const std::vector<Cubic> pieces = BezierPieces(arc);
    EXPECT_EQ(pieces.size(), count);
    const Point start = EdgeStart(arc), end = EdgeEnd(arc);
    EXPECT_NEAR(pieces.front().p0.x, start.x, 1e-12);
    EXPECT_NEAR(pieces.front().p0.y, start.y, 1e-12);
    EXPECT_NEAR(pieces.back().p3.x, end.x, 1e-12);
    EXPECT_NEAR(pieces.back().p3.y, end.y, 1e-12);
    long double worst = 0;
    long double previousAngle = arc.start;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Cubic& b = pieces[i];
      if (i > 0) {
        // Compared without tolerance: neighbours share the very same point, so no gap can appear
        // between them.
        EXPECT_EQ(b.p0.x, pieces[i - 1].p3.x);
        EXPECT_EQ(b.p0.y, pieces[i - 1].p3.y);
      }
      for (int k = 0; k <= 32; ++k) {
        const long double t = k / 32.0L, u = 1 - t;
        // The polynomial is written out here, which keeps the check independent of CubicPoint.
        const long double x = u * u * u * b.p0.x + 3 * u * u * t * b.p1.x + 3 * u * t * t * b.p2.x + t * t * t * b.p3.x;
        const long double y = u * u * u * b.p0.y + 3 * u * u * t * b.p1.y + 3 * u * t * t * b.p2.y + t * t * t * b.p3.y;
        worst = std::max(worst, std::fabs(std::hypot(x - arc.centre.x, y - arc.centre.y) - arc.radius));
        // The pieces run in the arc's direction.
        const long double angle = std::atan2(y - arc.centre.y, x - arc.centre.x);
        // The remainder keeps the step small where atan2 jumps between π and −π.
        const long double step = std::remainder(angle - previousAngle, 2 * kPi);
        // The product is negative when the curve runs against the sweep, for either direction.
        // Zero is allowed because each piece begins at the point where the previous one ended.
        EXPECT_GE(step * arc.sweep, 0);
        previousAngle = angle;
      }
    }
    // The bound grows with the radius: for 632 it is about 6.3e-6.
    EXPECT_LT(worst, 1e-8 * arc.radius);
  }
}

}  // namespace
