/*
 * Builds flat patterns from calculated records and compares them with figures worked out here from
 * the record's radii, half angle and diameters. Field texts go through Calculated into a record,
 * BuildFlatPattern turns the record and an optional split into a pattern, and VerifyFlatPattern
 * measures the pattern against the same record. The tests reach into the cut by position (outer
 * arc, left edge, inner arc, right edge), so a change of that order breaks them. The self-check
 * tests damage a sound pattern or its record and expect an exception.
 */
#include "core/flat_pattern.h"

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

// Raschet answers with an empty optional on success. EXPECT records a failure without stopping, so
// the data is returned even then and later checks may fail in its wake.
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

// The result lies in [−π, π], so a direction past π comes back less a full turn and has to be
// compared modulo 2π.
long double AngleOf(Point p, Point centre) { return std::atan2(p.y - centre.y, p.x - centre.x); }

TEST(FlatPattern, WholePatternIsTheRecordsSectorInTheScriptFrame) {
  for (const auto& r : kRecords) {
    SCOPED_TRACE(r.name);
    const RaschetData d = Calculated(r.texts);
    const FlatPattern p = BuildFlatPattern(d);
    EXPECT_EQ(p.halfAngle, static_cast<long double>(d.A));
    EXPECT_FALSE(p.mark.has_value());
    // The centre: −min(Rkm cos A, Rk cos A) on the y axis.
    const long double cosA = std::cos(static_cast<long double>(d.A));
    // The sign of cos A decides which corners hang lowest. With Rk 200 and Rkm 100, cos A = 0.5
    // gives min(50, 100) = 50 and the centre at −50; cos A = −0.5 gives min(−50, −100) = −100 and
    // the centre at +100. Either way the lowest corner lands on y = 0.
    EXPECT_NEAR(p.centre.y, -std::min(d.Rkm * cosA, d.Rk * cosA), 1e-9 * d.Rk);
    EXPECT_EQ(p.centre.x, 0);
    EXPECT_NEAR(p.extent.width(), d.B1, 1e-9 * d.Rk);
    EXPECT_NEAR(p.extent.height(), d.B2, 1e-9 * d.Rk);
    EXPECT_NEAR(p.extent.minY, 0, 1e-9 * d.Rk);
    EXPECT_EQ(p.extent.minX, -p.extent.maxX);

    // The corners lie on the arcs at the sector's ends, π/2 ∓ A from the centre.
    const auto& right = std::get<Line>(p.cut.edges[3]);
    const auto& left = std::get<Line>(p.cut.edges[1]);
    EXPECT_NEAR(AngleOf(right.to, p.centre), kPi / 2 - d.A, 1e-15);
    // Above a half circle π/2 + A exceeds π and atan2 returns it less 2π; the remainder takes that
    // turn out. The right corner needs no such step, as π/2 − A stays above −π/2.
    EXPECT_NEAR(std::remainder(AngleOf(left.from, p.centre) - (kPi / 2 + d.A), 2 * kPi), 0, 1e-15);
    EXPECT_NEAR(std::hypot(left.to.x - p.centre.x, left.to.y - p.centre.y), d.Rkm, 1e-9 * d.Rk);

    const SelfCheckReport report = VerifyFlatPattern(p, d);
    EXPECT_NEAR(report.outerArcLength, kPi * d.DnNeutral, 1e-12 * kPi * d.DnNeutral);
    EXPECT_LT(report.largestGap, 1e-12 * d.Rk);
  }
}

struct GoreCase {
  int segments;
  long double seam;
};

TEST(FlatPattern, GoresAreEqualSectorsWithTheAllowanceOnTheLeftEdge) {
  const GoreCase cases[] = {{1, 0}, {1, 5}, {2, 0}, {3, 5}, {4, 25}, {5, 5}, {6, 25}, {7, 0}, {8, 25}};
  for (const auto& r : kRecords) {
    const RaschetData d = Calculated(r.texts);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(r.name) + ", n " + std::to_string(c.segments) + ", a " +
                   std::to_string(static_cast<double>(c.seam)));
      // The limit itself is already refused, hence >= and not >.
      if (c.seam >= SeamLimit(d, c.segments)) {
        // Only around the near full circle: there is no room for a whole-pattern allowance.
        EXPECT_EQ(c.segments, 1);
        EXPECT_THROW(BuildFlatPattern(d, {c.segments, c.seam}), PlatformError);
        continue;
      }
      const FlatPattern p = BuildFlatPattern(d, {c.segments, c.seam});
      const SelfCheckReport report = VerifyFlatPattern(p, d);
      const long double n = c.segments;
      // The n gores share out the whole neutral circumference with or without an allowance, so the
      // reported lengths are those of the finished arcs.
      EXPECT_NEAR(report.outerArcLength * n, kPi * d.DnNeutral, 1e-9);
      EXPECT_NEAR(report.innerArcLength * n, kPi * d.DvNeutral, 1e-9);

      // The cut arcs reach beyond the finished ones by asin(a / R), on the left only.
      const Arc& outer = std::get<Arc>(p.cut.edges[0]);
      const Arc& inner = std::get<Arc>(p.cut.edges[2]);
      EXPECT_EQ(outer.start, p.outer.start);
      EXPECT_NEAR(outer.sweep - p.outer.sweep, std::asin(c.seam / d.Rk), 1e-15);
      // The cut runs back along the inner arc from left to right, so its sweep is negative while
      // the finished arc's is positive. The same allowance takes a larger angle on a smaller
      // radius: asin(5 / 100) ≈ 0.0500, but asin(5 / 200) ≈ 0.0250.
      EXPECT_NEAR(-inner.sweep - p.inner.sweep, std::asin(c.seam / d.Rkm), 1e-15);
      EXPECT_NEAR(inner.start + inner.sweep, p.inner.start, 1e-15);

      // The allowance line runs parallel to the mark line at the distance a, outside.
      const Line& cutLeft = std::get<Line>(p.cut.edges[1]);
      ASSERT_EQ(p.mark.has_value(), c.seam > 0);
      if (p.mark) {
        const Point along{p.mark->to.x - p.mark->from.x, p.mark->to.y - p.mark->from.y};
        const long double len = std::hypot(along.x, along.y);
        for (Point q : {cutLeft.from, cutLeft.to}) {
          // The cross product over the length is a signed distance, positive to the left of the
          // mark's direction, so a line on the wrong side fails instead of passing by magnitude.
          // For a mark along (0, 10) from the origin and q = (−5, 3) it gives (0·3 − 10·(−5)) / 10
          // = 5.
          const long double side = (along.x * (q.y - p.mark->from.y) - along.y * (q.x - p.mark->from.x)) / len;
          EXPECT_NEAR(side, c.seam, 1e-9);
        }
        // The allowance only adds to the left of the finished gore.
        const Box finished = BuildFlatPattern(d, {c.segments, 0}).extent;
        // Compared without tolerance: the gore keeps its place when an allowance is added and is
        // not centred anew.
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

TEST(FlatPattern, OneGoreWithoutAllowanceIsTheWholePattern) {
  const RaschetData d = Calculated(kRecords[1].texts);
  const FlatPattern whole = BuildFlatPattern(d);
  const FlatPattern gore = BuildFlatPattern(d, {1, 0});
  EXPECT_EQ(gore.centre.y, whole.centre.y);
  EXPECT_EQ(gore.extent.maxY, whole.extent.maxY);
  EXPECT_EQ(std::get<Line>(gore.cut.edges[1]).from.x, std::get<Line>(whole.cut.edges[1]).from.x);
}

TEST(FlatPattern, RefusesAnInadmissibleSplit) {
  const RaschetData d = Calculated(FieldTexts{});
  // The first three fail by a single figure: no gores, too many gores even without an allowance, a
  // negative allowance. The last pairs very narrow gores with a wide allowance.
  const GoreCase refused[] = {{0, 0}, {101, 0}, {2, -1}, {100, 50}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.segments);
    EXPECT_THROW(BuildFlatPattern(d, {c.segments, c.seam}), PlatformError);
  }
}

// A broken invariant names itself; the fixture breaks one at a time.
TEST(FlatPatternSelfCheck, EachBrokenInvariantIsReported) {
  const RaschetData d = Calculated(FieldTexts{});
  struct Fault {
    const char* what;
    const char* message;
    // Some invariants compare the pattern with the record, so a fault may change either side.
    void (*breakIt)(FlatPattern&, RaschetData&);
  };
  // One exception carries one message, so a fault must not also break an invariant that is checked
  // before its own.
  const Fault faults[] = {
      {"a corner moved", Tr(Text::SelfCheckOpen),
       [](FlatPattern& p, RaschetData&) { std::get<Line>(p.cut.edges[3]).to.x += 1e-3L; }},
      {"an edge missing", Tr(Text::SelfCheckEdges), [](FlatPattern& p, RaschetData&) { p.cut.edges.pop_back(); }},
      {"the arcs too short", Tr(Text::SelfCheckArcs),
       [](FlatPattern& p, RaschetData&) { p.outer.sweep *= 1 - 1e-9L; }},
      {"a record of another diameter", Tr(Text::SelfCheckArcs), [](FlatPattern&, RaschetData& r) { r.DnNeutral += 0.01; }},
      {"a cut arc of another radius", Tr(Text::SelfCheckOpen),
       [](FlatPattern& p, RaschetData&) { std::get<Arc>(p.cut.edges[2]).radius += 1e-6L; }},
      {"finished arcs apart from the cut", Tr(Text::SelfCheckArcs),
       [](FlatPattern& p, RaschetData&) { p.outer.start += 1e-3L; }},
      {"the whole pattern moved", Tr(Text::SelfCheckFrame),
       [](FlatPattern& p, RaschetData&) {
         // Every coordinate moves by the same 0.5, so the outline stays closed and the arcs still
         // agree with it. Moving one piece alone would open the outline and bring up another
         // message.
         p.centre.x += 0.5;
         for (Arc* a : {&p.outer, &p.inner, &std::get<Arc>(p.cut.edges[0]), &std::get<Arc>(p.cut.edges[2])})
           a->centre.x += 0.5;
         for (Line* l : {&std::get<Line>(p.cut.edges[1]), &std::get<Line>(p.cut.edges[3])}) {
           l->from.x += 0.5;
           l->to.x += 0.5;
         }
       }},
      {"a mark with no allowance", Tr(Text::SelfCheckSeam),
       [](FlatPattern& p, RaschetData&) { p.mark = std::get<Line>(p.cut.edges[1]); }},
      {"a blank of another width", Tr(Text::SelfCheckExtent), [](FlatPattern&, RaschetData& r) { r.B1 += 0.01; }},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.what);
    // Each fault starts from a fresh pattern and a copy of the record, so no damage carries over
    // to the next.
    FlatPattern p = BuildFlatPattern(d);
    RaschetData r = d;
    f.breakIt(p, r);
    try {
      VerifyFlatPattern(p, r);
      ADD_FAILURE() << "passed";
    } catch (const PlatformError& e) {
      // The invariant's own text is set into the general failure text, so a different check firing
      // first fails here too.
      EXPECT_EQ(e.what(), Tr(Text::SelfCheckFailed, {f.message}));
    }
  }
}

// The geometry stays as built for 5 mm and just the stored allowance changes, so the self-check
// has to measure the line against that figure.
TEST(FlatPatternSelfCheck, AnAllowanceLineOffItsDistanceIsReported) {
  const RaschetData d = Calculated(FieldTexts{});
  FlatPattern p = BuildFlatPattern(d, {4, 5});
  p.gore.seam = 6;  // the line was drawn for 5 mm
  EXPECT_THROW(VerifyFlatPattern(p, d), PlatformError);
}

}  // namespace
