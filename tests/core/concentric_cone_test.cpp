/*
 * Builds flat ring sectors from calculated records and compares their geometry with the record's
 * own figures. Each test runs Raschet on a set of texts, passes the record to BuildSector, whole
 * or split into gores with a seam allowance, and then measures the sector directly or through
 * VerifySector. VerifySector returns the arc lengths it found and throws a PlatformError when an
 * invariant is broken, which the fault table provokes one by one. The last test follows the same
 * sector into the Part that BuildConcentricPattern makes of it.
 */
#include "core/shapes/concentric_cone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/gores.h"
#include "core/raschet.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

constexpr long double kPi = 3.1415926535897932385L;

// EXPECT does not stop the test, so a refused record is reported here and still returned to the
// caller.
RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

struct Record {
  const char* name;
  FieldTexts texts;
};

// Type 1, type 2, a sector just below and just above the half circle, and one
// close to the full circle.
const Record kRecords[] = {
    {"type 1, initial", FieldTexts{}},
    {"type 2, flat", FieldTexts{"100", "1000", "50", "1", "0"}},
    {"type 1, just below a half circle", FieldTexts{"200", "400", "173", "0.5", "0"}},
    {"type 2, just above a half circle", FieldTexts{"200", "400", "172", "0.5", "0"}},
    {"type 2, nearly a full circle", FieldTexts{"100", "2000", "3.5", "1.5", "0"}},
};

// The result lies between −π and π, so a caller expecting an angle that may pass π has to fold the
// difference with std::remainder.
long double AngleOf(Point p, Point centre) { return std::atan2(p.y - centre.y, p.x - centre.x); }

TEST(ConcentricSector, WholePatternIsTheRecordsSectorInTheScriptFrame) {
  for (const auto& r : kRecords) {
    SCOPED_TRACE(r.name);
    const RaschetData d = Calculated(r.texts);
    const ConcentricSector p = BuildSector(d);
    EXPECT_EQ(p.halfAngle, static_cast<long double>(d.A));
    EXPECT_FALSE(p.mark.has_value());
    // The centre: −min(Rkm cos A, Rk cos A) on the y axis.
    const long double cosA = std::cos(static_cast<long double>(d.A));
    // A corner at radius R lies R cos A above the centre. Up to a half circle the cosine is
    // positive and the inner corners at Rkm are the lowest; beyond it the cosine is negative and
    // the outer ones at Rk are. Taking the smaller product puts the lowest corner on y = 0 in both
    // cases.
    EXPECT_NEAR(p.centre.y, -std::min(d.Rkm * cosA, d.Rk * cosA), 1e-9 * d.Rk);
    EXPECT_EQ(p.centre.x, 0);
    EXPECT_NEAR(p.extent.width(), d.B1, 1e-9 * d.Rk);
    EXPECT_NEAR(p.extent.height(), d.B2, 1e-9 * d.Rk);
    EXPECT_NEAR(p.extent.minY, 0, 1e-9 * d.Rk);
    EXPECT_EQ(p.extent.minX, -p.extent.maxX);

    // The corners lie on the arcs at the sector's ends, π/2 ∓ A from the centre.
    const auto& right = std::get<Line>(p.cut.edges[3]);
    // The cut runs counter-clockwise: outer arc, left edge inwards, inner arc back, right edge
    // outwards, as edges 0 to 3. The tests below rely on these indices.
    const auto& left = std::get<Line>(p.cut.edges[1]);
    EXPECT_NEAR(AngleOf(right.to, p.centre), kPi / 2 - d.A, 1e-15);
    // Once A exceeds π/2 the expected angle passes π while atan2 answers 2π less, so the
    // difference is reduced to the nearest multiple of 2π.
    EXPECT_NEAR(std::remainder(AngleOf(left.from, p.centre) - (kPi / 2 + d.A), 2 * kPi), 0, 1e-15);
    EXPECT_NEAR(std::hypot(left.to.x - p.centre.x, left.to.y - p.centre.y), d.Rkm, 1e-9 * d.Rk);

    const SelfCheckReport report = VerifySector(p, d);
    EXPECT_NEAR(report.outerArcLength, kPi * d.DnNeutral, 1e-12 * kPi * d.DnNeutral);
    EXPECT_LT(report.largestGap, 1e-12 * d.Rk);
  }
}

// The number of gores and the allowance a, passed on as the split.
struct GoreCase {
  int segments;
  long double seam;
};

// All gores of a split are alike, so one sector stands for n of them and its arcs times n must
// give the full neutral circumferences.
TEST(ConcentricSector, GoresAreEqualSectorsWithTheAllowanceOnTheLeftEdge) {
  const GoreCase cases[] = {{1, 0}, {1, 5}, {2, 0}, {3, 5}, {4, 25}, {5, 5}, {6, 25}, {7, 0}, {8, 25}};
  for (const auto& r : kRecords) {
    const RaschetData d = Calculated(r.texts);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(r.name) + ", n " + std::to_string(c.segments) + ", a " +
                   std::to_string(static_cast<double>(c.seam)));
      // The limit itself is already refused, hence the comparison with >=.
      if (c.seam >= SeamLimit(d, c.segments)) {
        // Only around the near full circle: there is no room for a whole-pattern allowance.
        EXPECT_EQ(c.segments, 1);
        EXPECT_THROW(BuildSector(d, {c.segments, c.seam}), PlatformError);
        continue;
      }
      const ConcentricSector p = BuildSector(d, {c.segments, c.seam});
      const SelfCheckReport report = VerifySector(p, d);
      const long double n = c.segments;
      EXPECT_NEAR(report.outerArcLength * n, kPi * d.DnNeutral, 1e-9);
      EXPECT_NEAR(report.innerArcLength * n, kPi * d.DvNeutral, 1e-9);

      // The cut arcs reach beyond the finished ones by asin(a / R), on the left only.
      const Arc& outer = std::get<Arc>(p.cut.edges[0]);
      const Arc& inner = std::get<Arc>(p.cut.edges[2]);
      // The right end is shared bit for bit, so whatever the allowance adds to the sweep appears
      // at the left end.
      EXPECT_EQ(outer.start, p.outer.start);
      // A line parallel to a radius at distance a meets the circle R at asin(a / R) from that
      // radius: 5 at a radius of 100 gives about 0.05002. The smaller inner radius therefore gains
      // the larger angle. The subtraction is done in long double before EXPECT_NEAR narrows it to
      // double.
      EXPECT_NEAR(outer.sweep - p.outer.sweep, std::asin(c.seam / d.Rk), 1e-15);
      // The cut's inner arc runs clockwise with a negative sweep, while the finished inner arc is
      // stored counter-clockwise, hence the minus sign here and the end-to-start comparison below.
      EXPECT_NEAR(-inner.sweep - p.inner.sweep, std::asin(c.seam / d.Rkm), 1e-15);
      EXPECT_NEAR(inner.start + inner.sweep, p.inner.start, 1e-15);

      // The allowance line runs parallel to the mark line at the distance a, outside.
      const Line& cutLeft = std::get<Line>(p.cut.edges[1]);
      ASSERT_EQ(p.mark.has_value(), c.seam > 0);
      if (p.mark) {
        const Point along{p.mark->to.x - p.mark->from.x, p.mark->to.y - p.mark->from.y};
        const long double len = std::hypot(along.x, along.y);
        for (Point q : {cutLeft.from, cutLeft.to}) {
          // The cross product divided by the length is the signed distance from the mark line,
          // positive to the left of its direction. Expecting +a rather than its absolute value
          // also proves the side.
          const long double side = (along.x * (q.y - p.mark->from.y) - along.y * (q.x - p.mark->from.x)) / len;
          EXPECT_NEAR(side, c.seam, 1e-9);
        }
        // The allowance only adds to the left of the finished gore.
        const Box finished = BuildSector(d, {c.segments, 0}).extent;
        EXPECT_EQ(p.extent.maxX, finished.maxX);
        EXPECT_LE(p.extent.minX, finished.minX);
        EXPECT_LE(p.extent.minY, finished.minY);
        EXPECT_GE(p.extent.maxY, finished.maxY);
      } else {
        EXPECT_EQ(p.extent.minX, -p.extent.maxX);
      }
    }
  }
}

TEST(ConcentricSector, OneGoreWithoutAllowanceIsTheWholePattern) {
  const RaschetData d = Calculated(kRecords[1].texts);
  const ConcentricSector whole = BuildSector(d);
  // Giving the split explicitly must not change a bit against the default, hence EXPECT_EQ on the
  // coordinates instead of a tolerance.
  const ConcentricSector gore = BuildSector(d, {1, 0});
  EXPECT_EQ(gore.centre.y, whole.centre.y);
  EXPECT_EQ(gore.extent.maxY, whole.extent.maxY);
  EXPECT_EQ(std::get<Line>(gore.cut.edges[1]).from.x, std::get<Line>(whole.cut.edges[1]).from.x);
}

TEST(ConcentricSector, RefusesAnInadmissibleSplit) {
  const RaschetData d = Calculated(FieldTexts{});
  // No gores, 101 gores, a negative allowance and an allowance too wide for so narrow a gore are
  // refused by BuildSector itself, without the caller asking SeamLimit first.
  const GoreCase refused[] = {{0, 0}, {101, 0}, {2, -1}, {100, 50}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.segments);
    EXPECT_THROW(BuildSector(d, {c.segments, c.seam}), PlatformError);
  }
}

// A broken invariant names itself; the fixture breaks one at a time.
TEST(ConcentricSelfCheck, EachBrokenInvariantIsReported) {
  const RaschetData d = Calculated(FieldTexts{});
  struct Fault {
    const char* what;
    const char* message;
    // Both the sector and the record can be altered, since a mismatch may come from either side.
    // The lambdas capture nothing, which lets them convert to this plain pointer.
    void (*breakIt)(ConcentricSector&, RaschetData&);
  };
  // The message expected is the one VerifySector throws for that fault, so reordering its checks
  // can change which one a row sees.
  const Fault faults[] = {
      {"a corner moved", Tr(Text::SelfCheckOpen),
       [](ConcentricSector& p, RaschetData&) { std::get<Line>(p.cut.edges[3]).to.x += 1e-3L; }},
      {"an edge missing", Tr(Text::SelfCheckEdges), [](ConcentricSector& p, RaschetData&) { p.cut.edges.pop_back(); }},
      {"the arcs too short", Tr(Text::SelfCheckArcs),
       [](ConcentricSector& p, RaschetData&) { p.outer.sweep *= 1 - 1e-9L; }},
      {"a record of another diameter", Tr(Text::SelfCheckArcs), [](ConcentricSector&, RaschetData& r) { r.DnNeutral += 0.01; }},
      {"a cut arc of another radius", Tr(Text::SelfCheckOpen),
       [](ConcentricSector& p, RaschetData&) { std::get<Arc>(p.cut.edges[2]).radius += 1e-6L; }},
      {"finished arcs apart from the cut", Tr(Text::SelfCheckArcs),
       [](ConcentricSector& p, RaschetData&) { p.outer.start += 1e-3L; }},
      {"the whole pattern moved", Tr(Text::SelfCheckFrame),
       [](ConcentricSector& p, RaschetData&) {
         // Centre, arcs and lines all move by the same 0.5, so the contour stays closed and the
         // arcs still agree; what is left to notice is the position in the frame.
         p.centre.x += 0.5;
         for (Arc* a : {&p.outer, &p.inner, &std::get<Arc>(p.cut.edges[0]), &std::get<Arc>(p.cut.edges[2])})
           a->centre.x += 0.5;
         for (Line* l : {&std::get<Line>(p.cut.edges[1]), &std::get<Line>(p.cut.edges[3])}) {
           l->from.x += 0.5;
           l->to.x += 0.5;
         }
       }},
      {"a mark with no allowance", Tr(Text::SelfCheckSeam),
       [](ConcentricSector& p, RaschetData&) { p.mark = std::get<Line>(p.cut.edges[1]); }},
      {"a blank of another width", Tr(Text::SelfCheckExtent), [](ConcentricSector&, RaschetData& r) { r.B1 += 0.01; }},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.what);
    // Sector and record are renewed for each row, so faults do not add up.
    ConcentricSector p = BuildSector(d);
    RaschetData r = d;
    f.breakIt(p, r);
    try {
      VerifySector(p, r);
      ADD_FAILURE() << "passed";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.what(), Tr(Text::SelfCheckFailed, {f.message}));
    }
  }
}

TEST(ConcentricSelfCheck, AnAllowanceLineOffItsDistanceIsReported) {
  const RaschetData d = Calculated(FieldTexts{});
  ConcentricSector p = BuildSector(d, {4, 5});
  p.gore.seam = 6;  // the line was drawn for 5 mm
  EXPECT_THROW(VerifySector(p, d), PlatformError);
}

TEST(ConcentricPattern, ThePartIsTheCheckedSectorWithItsSketch) {
  const GoreCase cases[] = {{1, 0}, {1, 5}, {4, 25}, {7, 0}};
  for (const auto& r : kRecords) {
    const RaschetData d = Calculated(r.texts);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(r.name) + ", n " + std::to_string(c.segments));
      // Refused splits are covered by the gore test above and have no pattern to look at.
      if (c.seam >= SeamLimit(d, c.segments)) continue;
      const ConcentricPattern p = BuildConcentricPattern(d, {c.segments, c.seam});
      const ConcentricSector& s = p.sector;
      // Equal gores need only one Part, with the count as its quantity.
      EXPECT_EQ(p.part.quantity(), c.segments);
      EXPECT_EQ(p.check.segments, c.segments);
      // The extent keeps the sector's bits: the outputs print it.
      EXPECT_EQ(p.part.extent().minX, s.extent.minX);
      EXPECT_EQ(p.part.extent().maxY, s.extent.maxY);
      ASSERT_EQ(p.part.cut().edges.size(), 4u);
      EXPECT_EQ(std::get<Line>(p.part.cut().edges[1]).from.x, std::get<Line>(s.cut.edges[1]).from.x);
      // With an allowance the part carries one mark contour, whose only checked edge is the
      // sector's mark line.
      ASSERT_EQ(p.part.marks().size(), c.seam > 0 ? 1u : 0u);
      if (s.mark) {
        EXPECT_EQ(std::get<Line>(p.part.marks()[0].edges[0]).to.y, s.mark->to.y);
      }
      EXPECT_TRUE(p.part.bends().empty());

      // The sketch: the finished inner and outer arcs by 17 points from the right
      // end to the left, then the right and the left edge from inner to outer.
      const PointSketch& k = p.part.sketch();
      ASSERT_EQ(k.curves.size(), 2u);
      for (std::size_t ring = 0; ring < 2; ++ring) {
        const Arc& arc = ring == 0 ? s.inner : s.outer;
        // Seventeen points make sixteen steps, so point i belongs at i/16 of the sweep and point 8
        // in the middle of the arc.
        ASSERT_EQ(k.curves[ring].size(), static_cast<std::size_t>(kScriptPointsPerArc));
        for (std::size_t i = 0; i < k.curves[ring].size(); ++i) {
          const Point q = k.curves[ring][i];
          EXPECT_NEAR(std::hypot(q.x - arc.centre.x, q.y - arc.centre.y), arc.radius, 1e-9 * d.Rk);
          const long double expected = arc.start + arc.sweep * static_cast<long double>(i) / 16;
          EXPECT_NEAR(std::remainder(AngleOf(q, arc.centre) - expected, 2 * kPi), 0, 1e-12);
        }
      }
      ASSERT_EQ(k.lines.size(), 2u);
      EXPECT_EQ(k.lines[0].from.x, std::get<Line>(s.cut.edges[3]).from.x);
      EXPECT_EQ(k.lines[0].to.y, std::get<Line>(s.cut.edges[3]).to.y);
      // The left sketch line ends at the finished outer arc, not at the cut edge, so the sketch
      // leaves the allowance out.
      EXPECT_NEAR(std::remainder(AngleOf(k.lines[1].to, s.centre) - (s.outer.start + s.outer.sweep), 2 * kPi), 0, 1e-12);
    }
  }
}

}  // namespace
