/*
 * Nests gores on sheets and verifies the results by separate geometry instead of relying on the
 * counts reported. A cone is calculated, split by BuildSector or BuildEccentricPattern, and its
 * gores go as parts to NestEqualParts or NestParts. ExpectSound then moves the cuts by their
 * placements and measures margins and gaps, while GridSheets gives a simple bound on the sheet
 * count. Later tests compare SegmentsForNest with direct nesting, and check the refusals with the
 * numbers they carry. A layout stands for several identical sheets, so totals must be weighted by
 * its sheets field.
 */
#include "core/layouts/nesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/geom/distance.h"
#include "core/nest_choice.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/shapes/shape.h"

using namespace perekhod;

namespace {

RaschetData Calculated(const char* dn, const char* dv, const char* h, const char* s = "0.5") {
  RaschetData data;
  // The large diameter comes first in this helper, but FieldTexts takes the small one first, so
  // the two are swapped here. Exchanging them at a call would describe a different cone.
  EXPECT_FALSE(Raschet(data, FieldTexts{dv, dn, h, s, "0"}).has_value());
  return data;
}

// The gore as a part, its finished edge marked.
Part GorePart(const ConcentricSector& p, int quantity = 1) {
  PartDraft draft;
  draft.cut = p.cut;
  draft.quantity = quantity;
  // The mark is optional; a sector without one becomes a part with no marks.
  if (p.mark) draft.marks.push_back(Path{{*p.mark}});
  return MakePart(std::move(draft), 1e-6L);
}

// One part in sheet coordinates, with its box, so that pairs can be compared without applying the
// motion again.
struct PlacedPart {
  Contour cut;
  Box extent;
};

// The placed copy's cut, moved by the placement's own motion, and its exact
// extent from the moved edges.
PlacedPart Place(const Part& part, const Placement& p) {
  PlacedPart placed;
  // What is cut: the builder's own arcs where it has them, as the DXF draws them.
  const Contour& cut = part.machineCut();
  for (const Edge& e : cut.edges) placed.cut.edges.push_back(Moved(e, p.transform));
  // Taken from the moved edges and not from the part's stored box, so an error in either the
  // motion or the stored box would show.
  placed.extent = Extent(placed.cut.edges);
  return placed;
}

// Every part inside the margin, and every two parts at least the gap apart by
// the true distance between each pair of their lines and arcs, neither inside
// the other.
void ExpectSound(const SheetLayout& sheet, const NestSettings& s) {
  // The ASSERT checks here end only this helper; a caller carries on with its own checks after a
  // failure.
  const Layout& layout = sheet.layout;
  EXPECT_EQ(layout.frame.minX, 0);
  EXPECT_EQ(layout.frame.minY, 0);
  EXPECT_EQ(layout.frame.maxX, s.sheet.width);
  EXPECT_EQ(layout.frame.maxY, s.sheet.length);
  std::vector<PlacedPart> parts;
  for (std::size_t i = 0; i < layout.placements.size(); ++i) {
    const Placement& p = layout.placements[i];
    // Numbers run from 1 in the order of the placements, without holes, on each sheet separately.
    EXPECT_EQ(p.number, static_cast<int>(i) + 1);
    EXPECT_GE(p.transform.quarterTurns(), 0);  // whole quarter turns only
    parts.push_back(Place(layout.parts.at(p.part), p));
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Box& b = parts[i].extent;
    // The comparison has no tolerance, so a placement touching the margin must land on it or
    // inside even after rounding.
    ASSERT_TRUE(b.minX >= s.margin && b.minY >= s.margin && b.maxX <= s.sheet.width - s.margin &&
                b.maxY <= s.sheet.length - s.margin)
        << "part " << i << " leaves the margin";
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const Box& a = parts[i].extent;
      const Box& b = parts[j].extent;
      // The free space between the boxes along x, or zero where they overlap. If a ends at 100 and
      // b starts at 112, dx is 12, which already satisfies a gap of 10. The contours lie within
      // their boxes, so they cannot be nearer than that, and the costly edge comparison is
      // skipped.
      const long double dx = std::max({0.0L, b.minX - a.maxX, a.minX - b.maxX});
      const long double dy = std::max({0.0L, b.minY - a.maxY, a.minY - b.maxY});
      if (dx >= s.gap || dy >= s.gap) continue;  // the boxes are already a gap apart
      // Starts at infinity so that the first pair of edges sets it. Every edge of one part is
      // measured against every edge of the other.
      long double nearest = INFINITY;
      for (const Edge& ea : parts[i].cut.edges) {
        for (const Edge& eb : parts[j].cut.edges) nearest = std::min(nearest, Distance(ea, eb));
      }
      ASSERT_GE(nearest, s.gap) << "parts " << i << " and " << j;
      // Distance between edges misses a part lying wholly within another, far from its outline.
      // The check above has shown that the outlines do not meet, so one point of a contour decides
      // for all of it. Both directions are needed, since either part may be the inner one.
      ASSERT_FALSE(Encloses(Prepare(parts[i].cut), EdgeStart(parts[j].cut.edges[0])));
      ASSERT_FALSE(Encloses(Prepare(parts[j].cut), EdgeStart(parts[i].cut.edges[0])));
    }
  }
}

// The sheets the bounding-box grid needs, counted here from the extent.
int GridSheets(const Box& extent, int count, const NestSettings& s) {
  int best = 0;
  for (bool turned : {false, true}) {
    const long double w = turned ? extent.height() : extent.width();
    const long double h = turned ? extent.width() : extent.height();
    // n parts need n·w + (n − 1)·gap within the side less two margins, hence n ≤ (side − 2·margin
    // + gap)/(w + gap). A part 600 wide on 1250 with gap and margin 10 gives 1240/610, so 2
    // columns.
    const long double columns = std::floor((s.sheet.width - 2 * s.margin + s.gap) / (w + s.gap));
    const long double rows = std::floor((s.sheet.length - 2 * s.margin + s.gap) / (h + s.gap));
    // Both factors are held at zero first, since two negative counts would otherwise multiply into
    // a positive number of parts.
    best = std::max(best, static_cast<int>(std::max(0.0L, columns) * std::max(0.0L, rows)));
  }
  // Rounds up: 10 parts at 4 a sheet need (10 + 3)/4 = 3 sheets. Zero means that not even one box
  // fits, and a comparison with a real sheet count then fails instead of passing unnoticed.
  return best == 0 ? 0 : (count + best - 1) / best;
}

// One row of the equal-parts test. The large diameter precedes the small one, as Calculated
// expects, and settings hold the sheet, then the gap, then the margin. The quantity counts whole
// transitions, not gores.
struct NestCase {
  const char* name;
  const char *dn, *dv, *h, *s;
  GoreSplit gore;
  NestSettings settings;
  int quantity;
};

const NestCase kCases[] = {
    {"800/400/400 in four gores", "800", "400", "400", "0.5", {4, 0}, {{1250, 2500}, 10, 10}, 10},
    {"500/300/300 in three gores", "500", "300", "300", "0.5", {3, 0}, {{1250, 2500}, 10, 10}, 10},
    {"1600/800/600 in four gores", "1600", "800", "600", "0.5", {4, 0}, {{1250, 2500}, 10, 10}, 10},
    {"1600/800/600 in eleven gores", "1600", "800", "600", "0.5", {11, 0}, {{1250, 2500}, 10, 10}, 10},
    {"whole pattern wider than a half circle", "1000", "100", "50", "1", {1, 0}, {{1250, 2500}, 10, 10}, 5},
    {"nearly a full circle", "2000", "100", "3.5", "1.5", {1, 0}, {{2500, 3000}, 8, 0}, 3},
    {"gores with a wide allowance", "800", "400", "400", "0.5", {6, 25}, {{1000, 2000}, 5, 0}, 7},
    {"a gap wider than the parts", "400", "200", "300", "0.5", {3, 0}, {{1250, 2500}, 150, 20}, 4},
    {"many small gores", "400", "200", "100", "0.5", {8, 5}, {{1500, 3000}, 3, 5}, 20},
    {"a sheet longer across", "500", "300", "300", "0.5", {4, 0}, {{2500, 1250}, 10, 10}, 10},
};

TEST(Nesting, EveryPlacementInsideTheMarginAndAGapFromEveryOther) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const RaschetData data = Calculated(c.dn, c.dv, c.h, c.s);
    const ConcentricSector pattern = BuildSector(data, c.gore);
    // Ten transitions in four gores make 40 parts.
    const int parts = c.quantity * c.gore.segments;
    const auto result = NestEqualParts(GorePart(pattern), parts, c.settings);
    ASSERT_TRUE(std::holds_alternative<Nest>(result));
    const Nest& nest = std::get<Nest>(result);
    int placed = 0, sheets = 0;
    for (const SheetLayout& layout : nest.layouts) {
      ExpectSound(layout, c.settings);
      // A layout is stored once and cut on as many sheets as it says, so its placements count that
      // many times.
      placed += static_cast<int>(layout.layout.placements.size()) * layout.sheets;
      sheets += layout.sheets;
    }
    EXPECT_EQ(placed, parts);
    EXPECT_EQ(nest.parts, parts);
    EXPECT_EQ(nest.sheets, sheets);
    // The full sheets all alike, each with the most parts a sheet takes; the
    // last takes the remainder.
    const int perSheet = PartsPerSheet(pattern.cut, c.settings);
    // With 40 parts and, say, 12 to a sheet, this gives {12, 3} and {4, 1}. An exact division
    // leaves out the second entry, and fewer parts than one sheet takes leave out the first.
    std::vector<std::pair<std::size_t, int>> expected;  // parts, sheets
    if (parts / perSheet > 0) expected.push_back({perSheet, parts / perSheet});
    if (parts % perSheet > 0) expected.push_back({parts % perSheet, 1});
    ASSERT_EQ(nest.layouts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(nest.layouts[i].layout.placements.size(), expected[i].first);
      EXPECT_EQ(nest.layouts[i].sheets, expected[i].second);
    }
    // The nesting follows the real outlines, so it must never need more sheets than a plain grid
    // of bounding boxes.
    EXPECT_LE(nest.sheets, GridSheets(pattern.extent, parts, c.settings));
    // The number's place lies inside the part, its text height from every edge.
    const Outline outline = Prepare(pattern.cut);
    ASSERT_TRUE(nest.layouts.front().layout.parts.at(0).label().has_value());
    const PartLabel& label = *nest.layouts.front().layout.parts.at(0).label();
    EXPECT_TRUE(Encloses(outline, label.at));
    EXPECT_GT(label.height, 0);
    for (const Piece& piece : outline.pieces) EXPECT_GE(Distance(label.at, piece), label.height);
    const long double sheetArea = c.settings.sheet.width * c.settings.sheet.length;
    // Utilisation is measured against whole sheets, margins and the partly filled last sheet
    // included. The area's sign depends on the contour's direction, so its size is taken.
    EXPECT_NEAR(nest.utilisation, parts * std::fabs(SignedArea(Prepare(pattern.cut))) / (sheets * sheetArea),
                1e-15);
  }
}

// Parts that differ: every part placed as often as its quantity times the
// job's transitions, each sheet sound, the sheets that repeat counted once.
TEST(Nesting, DifferingPartsFillSheetsBottomLeft) {
  const RaschetData a = Calculated("800", "400", "400");
  const RaschetData b = Calculated("500", "300", "300");
  const RaschetData c = Calculated("1000", "100", "50", "1");
  const struct {
    const char* name;
    std::vector<Part> parts;
    NestSettings settings;
    // An upper bound on different layouts, not on sheets: repeated sheets must be merged into one
    // layout with a count, or a large job would pass this limit.
    std::size_t mostLayouts;
    int times = 1;  // transitions of these parts
  } cases[] = {
      {"gores of two cones",
       {GorePart(BuildSector(a, {4, 0}), 6), GorePart(BuildSector(b, {3, 10}), 9)},
       {{1250, 2500}, 10, 10},
       4},
      {"a kit of three splits, many times",
       {GorePart(BuildSector(a, {3, 0}), 200), GorePart(BuildSector(a, {5, 0}), 200),
        GorePart(BuildSector(a, {6, 5}), 200)},
       {{1500, 3000}, 8, 5},
       8},
      {"the eccentric transition's gores, each cut five times",
       BuildEccentricPattern(Calculated("400.5", "200.5", "300"), {100, SeamAt::Shortest}, {4, 10}).gores,
       {{1250, 2500}, 10, 10},
       2,
       5},
      {"a whole pattern wider than a half circle among gores",
       {GorePart(BuildSector(c, {1, 0}), 2), GorePart(BuildSector(a, {8, 0}), 11)},
       {{1250, 2500}, 10, 10},
       4},
      {"ten eccentric transitions of four gores: the sheets of whole kits repeat",
       BuildEccentricPattern(Calculated("800", "400", "400"), {100, SeamAt::Shortest}, {4, 0}).gores,
       {{1250, 2500}, 10, 10},
       2,
       10},
      {"a thousand eccentric transitions of eight gores",
       BuildEccentricPattern(Calculated("800", "400", "400"), {50, SeamAt::Longest}, {8, 5}).gores,
       {{1000, 2000}, 10, 10},
       6,
       1000},
      {"ten eccentric transitions of three gores, fewer sheets in the boxes' grid than filled",
       BuildEccentricPattern(Calculated("800", "400", "400"), {50, SeamAt::Shortest}, {3, 0}).gores,
       {{1250, 2500}, 10, 10},
       5,
       10},
      {"seven transitions of gores that differ",
       {GorePart(BuildSector(a, {4, 0})), GorePart(BuildSector(a, {3, 10})), GorePart(BuildSector(b, {2, 0}))},
       {{1250, 2500}, 10, 10},
       4,
       7},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    const auto result = NestParts(t.parts, t.settings, t.times);
    ASSERT_TRUE(std::holds_alternative<Nest>(result));
    const Nest& nest = std::get<Nest>(result);
    // One total per part, in the order given to NestParts, which Placement::part indexes.
    std::vector<long long> placed(t.parts.size(), 0);
    int sheets = 0;
    for (const SheetLayout& layout : nest.layouts) {
      ExpectSound(layout, t.settings);
      for (const Placement& p : layout.layout.placements) placed.at(p.part) += layout.sheets;
      sheets += layout.sheets;
    }
    long double area = 0;
    // The greatest width and the greatest height may come from different parts. The cell therefore
    // holds any part in the mix, and a grid of such cells is a layout that certainly exists.
    Box largest;  // a cell that takes every part's box
    int count = 0;
    for (std::size_t i = 0; i < t.parts.size(); ++i) {
      // Equality catches surplus parts as well as missing ones. In the first case the two gores
      // must appear exactly 6 and 9 times, and in the last one each part 7 times.
      EXPECT_EQ(placed[i], t.parts[i].quantity() * t.times) << i;
      const Contour& cut = t.parts[i].machineCut();
      const Outline outline = Prepare(cut);
      area += t.parts[i].quantity() * t.times * std::fabs(SignedArea(outline));
      largest.maxX = std::max(largest.maxX, outline.box.width());
      largest.maxY = std::max(largest.maxY, outline.box.height());
      count += t.parts[i].quantity() * t.times;
    }
    EXPECT_EQ(nest.sheets, sheets);
    EXPECT_LE(sheets, GridSheets(largest, count, t.settings));
    EXPECT_LE(nest.layouts.size(), t.mostLayouts);
    const long double sheetArea = t.settings.sheet.width * t.settings.sheet.length;
    EXPECT_NEAR(nest.utilisation, area / (sheets * sheetArea), 1e-15);
    // The bound from the other side: no layout can put more material on a sheet than the area
    // within its margins. With the grid above, this encloses the sheet count from both directions.
    EXPECT_GE(sheets, std::ceil(area / ((t.settings.sheet.width - 2 * t.settings.margin) *
                                        (t.settings.sheet.length - 2 * t.settings.margin))));
  }
}

TEST(Nesting, AnnularSectorAreaIsTheGoresAngleTimesTheRadiiSquared) {
  for (const int n : {1, 3, 8}) {
    const RaschetData data = Calculated("800", "400", "400");
    const ConcentricSector p = BuildSector(data, {n, 0});
    const long double rk = data.Rk, rkm = data.Rkm;
    // A sector of full angle 2α has the area α·(Rk² − Rkm²). The sign is kept here, so a contour
    // running the other way would fail. The tolerance grows with Rk² because rounding grows with
    // the area.
    EXPECT_NEAR(SignedArea(Prepare(p.cut)), p.halfAngle * (rk * rk - rkm * rkm), 1e-9L * rk * rk);
  }
}

// The sheets needed at the neutral diameters (S 0.5), ten transitions on
// 1250 × 2500 with a gap and margin of 10 mm: no more than rows of pairs give.
TEST(NestChoice, FewestSheetsOverTheSplitsTiesToFewerGores) {
  const struct {
    const char *dn, *dv, *h;
    int segments;  // 0: any that reaches the sheets
    int sheets;
  } cases[] = {{"800", "400", "400", 4, 4}, {"500", "300", "300", 0, 2}, {"1600", "800", "600", 0, 14}};
  const NestSettings settings{{1250, 2500}, 10, 10};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dn);
    const RaschetData data = Calculated(c.dn, c.dv, c.h);
    // The empty shape selects the concentric cone; then come no allowance and ten transitions.
    const auto choice = SegmentsForNest(data, {}, 0, 10, settings);
    ASSERT_TRUE(std::holds_alternative<int>(choice));
    const int n = std::get<int>(choice);
    if (c.segments) {
      EXPECT_EQ(n, c.segments);
    }
    const ConcentricSector pattern = BuildSector(data, {n, 0});
    // The chosen count is nested again, since SegmentsForNest returns only the count. The sheets
    // are compared with ≤, so a denser nesting still passes.
    const Nest nest = std::get<Nest>(NestEqualParts(GorePart(pattern), 10 * n, settings));
    EXPECT_LE(nest.sheets, c.sheets);
    for (const SheetLayout& layout : nest.layouts) ExpectSound(layout, settings);
  }
  // The fewest gores that fit, 2, put one on a sheet: 20 sheets.
  const ConcentricSector two = BuildSector(Calculated("1600", "800", "600"), {2, 0});
  // Ten transitions in two gores are 20 parts, one to a sheet, against the 14 sheets allowed
  // above. The least count that fits is thus not the one that needs fewest sheets.
  EXPECT_EQ(PartsPerSheet(two.cut, settings), 1);
}

// The eccentric split by sheets against nesting directly every count that the
// allowance admits: a wide allowance admits only the few widest splits, each
// nested here, the fewest sheets found, ties to the fewer gores.
TEST(NestChoice, EccentricSplitIsTheAdmittedCountNestedOnFewestSheets) {
  const struct {
    const char* name;
    EccentricShape shape;
    long double seam;
    int quantity;
    NestSettings settings;
  } cases[] = {
      {"ten transitions on 1250 x 2500", {100, SeamAt::Shortest}, 120, 10, {{1250, 2500}, 10, 10}},
      {"three on 1000 x 2000, the seam on the longest generator", {50, SeamAt::Longest}, 120, 3, {{1000, 2000}, 10, 10}},
      {"one transition, whose whole development fits", {100, SeamAt::Shortest}, 120, 1, {{2000, 3000}, 10, 10}},
  };
  const RaschetData data = Calculated("800", "400", "400");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<int> fewest;
    int fewestSheets = 0, admitted = 0;
    for (int n = 1; n <= kMaxSegments; ++n) {
      // The check returns a failure when the allowance is not admitted, so a result here means
      // that this count is skipped.
      if (CheckEccentricSplit(data, c.shape, {n, c.seam})) continue;
      ++admitted;
      const auto nested = NestParts(BuildEccentricPattern(data, c.shape, {n, c.seam}).gores, c.settings, c.quantity);
      // An admitted count may still give gores too large for the sheet; it is passed over without
      // ending the search.
      if (std::holds_alternative<NestFailure>(nested)) continue;
      const int sheets = std::get<Nest>(nested).sheets;
      // Counts are tried in rising order and only a strictly smaller number of sheets replaces the
      // best, so a tie stays with fewer gores.
      if (!fewest || sheets < fewestSheets) fewest = n, fewestSheets = sheets;
    }
    // Guards the case itself: with fewer than three admitted counts there would be hardly a choice
    // to test.
    ASSERT_GE(admitted, 3);
    ASSERT_LE(admitted, 12) << "the allowance admits a few splits";
    ASSERT_TRUE(fewest.has_value());
    const auto choice = SegmentsForNest(data, c.shape, c.seam, c.quantity, c.settings);
    ASSERT_TRUE(std::holds_alternative<int>(choice));
    EXPECT_EQ(std::get<int>(choice), *fewest) << fewestSheets << " sheets";
  }
}

// The input, the message and its numbers (the part's size as its exact extent
// gives it, to a nanometre).
void ExpectFailure(const NestFailure& actual, const NestFailure& expected) {
  EXPECT_EQ(actual.input, expected.input);
  EXPECT_EQ(actual.message, expected.message);
  // The sizes must agree before the loop below may index both lists, so a mismatch stops here.
  ASSERT_EQ(actual.values.size(), expected.values.size());
  for (std::size_t i = 0; i < actual.values.size(); ++i)
    EXPECT_NEAR(actual.values[i], expected.values[i], 1e-6L) << i;
}

TEST(Nesting, RefusesSettingsAndPartsThatLeaveNoRoom) {
  const RaschetData data = Calculated("800", "400", "400");
  const ConcentricSector whole = BuildSector(data);  // 1763.2 × 820.1
  const Box b = whole.extent;
  // The part is about 1763.21 × 820.14. With margins of 10 the least sheet is 1784 × 841, rounded
  // up, and its longer side is named where the given sheet has its longer side. The advised margin
  // is rounded down: (1790 − 1763.21)/2 = 13.39 becomes 13.3, since 13.4 would need 1790.01. A
  // margin of 625 on a width of 1250 leaves nothing between the margins.
  const struct {
    const char* name;
    NestSettings settings;
    NestFailure expected;
  } cases[] = {
      {"no gap", {{1250, 2500}, 0, 10}, {NestInput::Gap, Text::NestGapPositive, {}}},
      {"a negative gap", {{1250, 2500}, -1, 10}, {NestInput::Gap, Text::NestGapPositive, {}}},
      {"a negative margin", {{1250, 2500}, 10, -0.5}, {NestInput::Margin, Text::NestMarginNumber, {}}},
      {"a margin of half the sheet",
       {{1250, 2500}, 10, 625},
       {NestInput::Margin, Text::NestMarginNoRoom, {625, 1250, 2500, 625}}},
      {"a sheet too small either way",
       {{1000, 1700}, 10, 10},
       {NestInput::Sheet,
        Text::NestPartTooLargeSheet,
        {b.width(), b.height(), 1000, 1700, 10, std::ceil(b.height() + 20), std::ceil(b.width() + 20)}}},
      {"a sheet wide first",
       {{1700, 1000}, 10, 10},
       {NestInput::Sheet,
        Text::NestPartTooLargeSheet,
        {b.width(), b.height(), 1700, 1000, 10, std::ceil(b.width() + 20), std::ceil(b.height() + 20)}}},
      {"a margin too wide",
       {{1250, 1790}, 10, 30},
       {NestInput::Sheet,
        Text::NestPartTooLargeMargin,
        {b.width(), b.height(), 1250, 1790, 30, std::floor((1790 - b.width()) / 2 * 10) / 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = NestEqualParts(GorePart(whole), 3, c.settings);
    ASSERT_TRUE(std::holds_alternative<NestFailure>(result));
    ExpectFailure(std::get<NestFailure>(result), c.expected);
  }
  // An allowance that reaches the other edge at every count.
  ExpectFailure(std::get<NestFailure>(SegmentsForNest(data, {}, data.Rkm, 1, {{1250, 2500}, 10, 10})),
                {NestInput::Seam, Text::SeamReachesEdgeOnly, {}});
  // No count of gores fits: the least sheet for the hundredth, of the
  // eccentric transition for the largest of its hundred gores.
  const NestSettings small{{200, 300}, 10, 10};
  const EccentricShape eccentric{100, SeamAt::Shortest};
  const Box least = BuildSector(data, {100, 0}).extent;
  // Eccentric gores differ in size, so the advised sheet has to take the largest. Concentric ones
  // are alike and any of them will do.
  const Box largest = LargestGoreExtent(BuildEccentricPattern(data, eccentric, {100, 0}));
  const struct {
    const char* name;
    EccentricShape shape;
    long double seam;
    Box gore;
  } none[] = {{"concentric", {}, 0, least}, {"eccentric", eccentric, 0, largest}};
  for (const auto& c : none) {
    SCOPED_TRACE(c.name);
    ExpectFailure(std::get<NestFailure>(SegmentsForNest(data, c.shape, c.seam, 1, small)),
                  {NestInput::Sheet, Text::NestNoSplitFits,
                   {200, 300, 10, std::ceil(c.gore.width() + 20), std::ceil(c.gore.height() + 20)}});
  }
  ExpectFailure(std::get<NestFailure>(SegmentsForNest(data, eccentric, 5000, 1, {{1250, 2500}, 10, 10})),
                {NestInput::Seam, Text::SeamReachesEdgeOnly, {}});
}

// The same text goes through three parsers whose ranges differ: a quantity is whole and from 1 to
// 10000, a gap is above zero, and a margin may be zero. "0" therefore passes only as a margin, and
// "2.5" fails only as a quantity. Comparing the variants checks both which alternative is held and
// its content.
TEST(NestInputs, QuantityGapAndMarginByTheFieldsNumberRule) {
  const NestFailure quantity{NestInput::Quantity, Text::QuantityWhole, {}};
  const NestFailure gap{NestInput::Gap, Text::NestGapPositive, {}};
  const NestFailure margin{NestInput::Margin, Text::NestMarginNumber, {}};
  const struct {
    const char* text;
    std::variant<int, NestFailure> quantity;
    std::variant<long double, NestFailure> gap, margin;
  } cases[] = {
      {"10", 10, 10.0L, 10.0L},
      {" 1E1 ", 10, 10.0L, 10.0L},
      {"1", 1, 1.0L, 1.0L},
      {"10000", 10000, 10000.0L, 10000.0L},
      {"10001", quantity, 10001.0L, 10001.0L},
      {"2.5", quantity, 2.5L, 2.5L},
      {"0", quantity, gap, 0.0L},
      {"-0", quantity, gap, 0.0L},
      {"-1", quantity, gap, margin},
      {"", quantity, gap, margin},
      {"10 mm", quantity, gap, margin},
      {"1E400", quantity, gap, margin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseQuantity(c.text), c.quantity);
    EXPECT_EQ(ParseGap(c.text), c.gap);
    const auto m = ParseMargin(c.text);
    EXPECT_EQ(m, c.margin);
    // Refused rows hold no number, so the sign is looked at only where a value exists. It matters
    // for "-0", which must come out as plain zero.
    if (const auto* value = std::get_if<long double>(&m)) {
      EXPECT_FALSE(std::signbit(*value));
    }
  }
  // A sheet typed for nesting follows the same format, but its refusal is a NestFailure naming the
  // nesting input.
  EXPECT_EQ(std::get<Sheet>(ParseNestSheet("1250 x 2500")).length, 2500);
  EXPECT_EQ(std::get<NestFailure>(ParseNestSheet("1250")),
            (NestFailure{NestInput::Sheet, Text::SheetFormat, {}}));
}

}  // namespace
