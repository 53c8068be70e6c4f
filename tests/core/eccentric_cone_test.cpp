/*
 * Checks the flat pattern of a transition whose two ends are offset from each other, from the
 * admissible offset to the finished gores. A record from Raschet and an EccentricShape go to
 * BuildEccentricPattern, which gives the figures, a self-check and one Part for each gore; PartRow
 * then lays the parts out and ChooseEccentricSplit finds a gore count for a sheet. CheckOffset and
 * the sheet choice return refusals as values, while the builder throws them as a PlatformError.
 * The side view is tested last, against the same figures.
 */
#include "core/shapes/eccentric_cone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "core/layouts/part_row.h"
#include "core/raschet.h"
#include "core/shapes/side_view.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// A refused record is reported here but still returned, since EXPECT does not end the test.
RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

// The worked case: neutral diameters 400 and 200, H 300.
const FieldTexts kWorked{"200.5", "400.5", "300", "0.5", "0"};

// For the worked case the limit is (400 − 200) / 2 = 100, which is itself allowed. Text::kCount
// stands in the rows for "no refusal".
TEST(EccentricCone, OffsetUpToHalfTheDifferenceOfTheNeutralDiameters) {
  const RaschetData worked = Calculated(kWorked);
  // Ø10000 to Ø20000 only 0.2 mm high: with one side straight the apex lies
  // 0.4 mm above the large circle.
  const RaschetData flat = Calculated(FieldTexts{"10000", "20000", "0.2", "0.1", "0"});
  // This offset is within the limit and is refused for flatness instead; 100 less is accepted
  // again.
  const long double straight = OffsetLimit(flat.DnNeutral, flat.DvNeutral);
  const struct {
    const char* name;
    const RaschetData& data;
    long double offset;
    Text refusal;
  } cases[] = {{"none", worked, 0, Text::kCount},
               {"one side straight", worked, 100, Text::kCount},
               {"beyond", worked, 100.000001L, Text::OffsetTooLarge},
               {"negative", worked, -1, Text::OffsetNegative},
               {"flat, straight", flat, straight, Text::OffsetTooFlat},
               {"flat, a little less", flat, straight - 100, Text::kCount}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ShapeInputFailure> failure = CheckOffset(c.data, c.offset);
    if (c.refusal == Text::kCount) {
      EXPECT_FALSE(failure.has_value());
    } else {
      // Both the message and the input it belongs to are compared.
      EXPECT_EQ(failure, (ShapeInputFailure{Tr(c.refusal), ShapeInput::Offset}));
    }
  }
}

TEST(EccentricCone, WorkedCaseFiguresAndGores) {
  const RaschetData d = Calculated(kWorked);
  const struct {
    SeamAt seam;
    long double width, height;
  } seams[] = {{SeamAt::Shortest, 962.6219L, 541.9876L}, {SeamAt::Longest, 1156.9275L, 384.7213L}};
  // Moving the seam changes only the width and height of the development. Angle, generators, area
  // and curve lengths are the same for both rows.
  for (const auto& s : seams) {
    SCOPED_TRACE(static_cast<int>(s.seam));
    const EccentricPattern p = BuildEccentricPattern(d, {100, s.seam});
    EXPECT_NEAR(p.figures.angle * 180 / kPi, 106.678513L, 5e-7L);
    // With the offset at its limit the straight side is as long as the height, 300. The opposite
    // side runs 200 + 100 − 100 = 200 across, so it measures √(300² + 200²) = 360.555.
    EXPECT_NEAR(p.figures.shortest, 300, 5e-7L);
    EXPECT_NEAR(p.figures.longest, 360.555128L, 5e-7L);
    EXPECT_NEAR(p.figures.width, s.width, 5e-5L);
    EXPECT_NEAR(p.figures.height, s.height, 5e-5L);
    // The area is held in mm² and compared in m².
    EXPECT_NEAR(p.figures.area / 1e6L, 0.304680L, 5e-7L);
    EXPECT_NEAR(p.check.largeCurve, kPi * 400, 1e-9L * kPi * 400);
    EXPECT_NEAR(p.check.smallCurve, kPi * 200, 1e-9L * kPi * 200);
    ASSERT_EQ(p.gores.size(), 1u);
    EXPECT_NEAR(p.gores[0].extent().width(), s.width, 5e-5L);
    // The drawing by points: both curves, then the two seam edges.
    EXPECT_EQ(p.gores[0].sketch().curves.size(), 2u);
    EXPECT_GE(p.gores[0].sketch().curves[0].size(), 17u);
    EXPECT_EQ(p.gores[0].sketch().lines.size(), 2u);
  }
  // Gores: one part each, left to right from the seam, with the allowance's
  // mark line and two bend lines each; their cuts, cubics or arcs, closed.
  const EccentricPattern p = BuildEccentricPattern(d, {100, SeamAt::Shortest}, {4, 10}, 3);
  // The gores of an offset cone differ in shape, so there are four parts here and not one part
  // with a quantity.
  ASSERT_EQ(p.gores.size(), 4u);
  for (std::size_t j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const Part& gore = p.gores[j];
    EXPECT_EQ(gore.marks().size(), 1u);
    EXPECT_EQ(gore.bends().size(), 2u);
    // The drawing by points exists for the undivided pattern above, not for these gores.
    EXPECT_TRUE(gore.sketch().curves.empty());
    ASSERT_TRUE(gore.arcCut().has_value());
    const std::vector<Edge>& arcs = gore.arcCut()->edges;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      // The index wraps round, so the last edge is also compared with the first and the contour is
      // shown to be closed.
      EXPECT_LT(Distance(EdgeEnd(arcs[i]), EdgeStart(arcs[(i + 1) % arcs.size()])), 1e-9L);
      EXPECT_FALSE(std::holds_alternative<Cubic>(arcs[i]));
    }
    // The cut made of arcs must begin at the same point as the cut with cubics that it replaces.
    EXPECT_LT(Distance(EdgeStart(arcs.front()), EdgeStart(gore.cut().edges.front())), 1e-9L);
    ASSERT_TRUE(gore.label().has_value());
    EXPECT_GT(gore.label()->height, 5);
  }
}

TEST(EccentricCone, GoresSideBySide) {
  const RaschetData d = Calculated(kWorked);
  EccentricPattern p = BuildEccentricPattern(d, {100, SeamAt::Longest}, {3, 5});
  std::vector<Box> own;
  // The extents are saved first, because the parts are moved into the row below and p.gores is not
  // to be read after that.
  for (const Part& gore : p.gores) own.push_back(gore.extent());
  const Layout row = PartRow(std::move(p.gores));
  ASSERT_EQ(row.placements.size(), 3u);
  // The first gore stays where it was built and the others are set to its right.
  EXPECT_TRUE(row.placements[0].transform.IsIdentity());
  for (std::size_t j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(row.placements[j].part, j);
    EXPECT_EQ(row.placements[j].number, static_cast<int>(j) + 1);
    const Box placed = PlacedExtent(row, row.placements[j]);
    // Placing shifts a gore sideways only, so its lower edge keeps the exact value.
    EXPECT_EQ(placed.minY, own[j].minY);
    EXPECT_NEAR(placed.width(), own[j].width(), 1e-12L);
    if (j > 0) {
      // Neighbours are 20 apart, measured between their boxes and not between the curves.
      EXPECT_NEAR(placed.minX - PlacedExtent(row, row.placements[j - 1]).maxX, 20, 1e-12L);
    }
  }
}

// The sheet takes the least count whose gores all fit, the largest deciding.
TEST(EccentricCone, SheetChoosesTheLeastCountWhoseGoresAllFit) {
  const RaschetData d = Calculated(kWorked);
  const EccentricShape shape{100, SeamAt::Shortest};
  // An independent check of the choice: it builds the pattern for n gores and tries each one on
  // the sheet, as unequal gores do not all fit when one does.
  const auto allFit = [&](int n, long double seam, const Sheet& sheet) {
    const EccentricPattern p = BuildEccentricPattern(d, shape, {n, seam});
    for (const Part& gore : p.gores) {
      if (!FitsSheet(gore.extent(), sheet)) return false;
    }
    return true;
  };
  // The shortest generator is 300, longer than both sides of the 250 by 290 sheet, so no count can
  // help. On the 310 by 40 sheet it passes that test, and the refusal comes from running out of
  // counts.
  const struct {
    const char* name;
    Sheet sheet;
    long double seam;
    int expected;  // 0: refused
    Text refusal;
  } cases[] = {{"the whole development fits", {1250, 2500}, 0, 1, Text::kCount},
               {"a narrow sheet", {420, 700}, 0, 0, Text::kCount},
               {"a narrow sheet with an allowance", {420, 700}, 15, 0, Text::kCount},
               {"shorter than the shortest generator", {250, 290}, 0, 0, Text::SheetGeneratorTooLong},
               {"too small even for 100 gores", {310, 40}, 0, 0, Text::SheetTooSmall}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chosen = ChooseEccentricSplit(d, shape, {c.seam, c.sheet});
    if (c.refusal != Text::kCount) {
      EXPECT_EQ(std::get<GoreInputFailure>(chosen), (GoreInputFailure{Tr(c.refusal), GoreInput::Sheet}));
      continue;
    }
    // std::get throws if a refusal came back instead, which fails the test.
    const int n = std::get<GoreSplit>(chosen).segments;
    // A zero leaves the count open; the row is then judged by the two fit checks that follow.
    if (c.expected) {
      EXPECT_EQ(n, c.expected);
    }
    EXPECT_TRUE(allFit(n, c.seam, c.sheet));
    // One gore has no smaller count to try. Otherwise the next smaller count must leave at least
    // one gore that does not fit.
    if (n > 1) {
      EXPECT_FALSE(allFit(n - 1, c.seam, c.sheet));
    }
  }
}

TEST(EccentricCone, RefusesWhatCannotBeBuilt) {
  const RaschetData d = Calculated(kWorked);
  // With 8 gores the mean arc is 400π / 8 = 157 at the large end and 78.5 at the small end. An
  // allowance of 100 lies between the two and 400 is beyond both, and each gets its own message.
  const struct {
    const char* name;
    EccentricShape shape;
    GoreSplit split;
    Text refusal;
  } cases[] = {{"offset beyond the limit", {101, SeamAt::Shortest}, {1, 0}, Text::OffsetTooLarge},
               {"no gores", {100, SeamAt::Shortest}, {0, 0}, Text::SegmentsWhole},
               {"allowance past the neighbour", {100, SeamAt::Shortest}, {8, 100}, Text::SeamReachesEdge},
               {"allowance wider than any gore", {100, SeamAt::Shortest}, {8, 400}, Text::SeamReachesEdgeOnly}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      BuildEccentricPattern(d, c.shape, c.split);
      // Reached only if no exception came, so an accepted row counts as a failure.
      ADD_FAILURE() << "built";
    } catch (const PlatformError& e) {
      EXPECT_STREQ(e.what(), Tr(c.refusal));
    }
  }
}

// The sketch's generators are the cone's: as long as the development's
// shortest and longest, the ends the neutral diameters H apart, the small
// end's axis `offset` below the large one's, the lower side along the axes at
// the largest offset.
TEST(SideView, ItsGeneratorsAreTheDevelopmentsShortestAndLongest) {
  const RaschetData worked = Calculated(kWorked);
  const RaschetData steep = Calculated({"300", "1200", "150", "2", "0"});
  const struct {
    const char* name;
    const RaschetData& data;
    long double offset;
  } cases[] = {{"concentric", worked, 0},     {"some offset", worked, 40},
               {"one side straight", worked, 100}, {"wide and low", steep, 200},
               {"wide and low, straight", steep, OffsetLimit(steep.DnNeutral, steep.DvNeutral)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SideView side = TransitionSideView(c.data, c.offset);
    // Scaled by the large diameter, so small and large transitions are held to the same relative
    // accuracy.
    const long double tolerance = 1e-9L * c.data.DnNeutral;
    EXPECT_NEAR(Length(side.smallEnd), c.data.DvNeutral, tolerance);
    EXPECT_NEAR(Length(side.largeEnd), c.data.DnNeutral, tolerance);
    // The small end is at the left and the large end H to its right, with the axes along x.
    EXPECT_NEAR(side.largeEnd.from.x - side.smallEnd.from.x, c.data.H, tolerance);
    EXPECT_NEAR(side.largeAxis.from.y - side.smallAxis.from.y, c.offset, tolerance);
    EXPECT_NEAR(Length(side.largeAxis), c.data.H, tolerance);
    // The outline closes: the lower generator joins the ends' lower points, the upper their upper ones.
    EXPECT_EQ(Distance(side.shortest.from, side.smallEnd.from) + Distance(side.shortest.to, side.largeEnd.from), 0);
    // Two distances cannot be negative, so a sum of exactly 0 means that both pairs of points
    // coincide.
    EXPECT_EQ(Distance(side.longest.from, side.smallEnd.to) + Distance(side.longest.to, side.largeEnd.to), 0);
    // Without offset no side is the shorter one, so the two are compared with each other and no
    // development is built.
    if (c.offset == 0) {
      EXPECT_NEAR(Length(side.shortest), Length(side.longest), tolerance);
      continue;
    }
    const EccentricFigures figures = BuildEccentricPattern(c.data, {c.offset}).figures;
    EXPECT_NEAR(Length(side.shortest), figures.shortest, tolerance);
    EXPECT_NEAR(Length(side.longest), figures.longest, tolerance);
    // At the limit the lower generator runs parallel to the axes, so its two ends have the same
    // height.
    if (c.offset == OffsetLimit(c.data.DnNeutral, c.data.DvNeutral)) {
      EXPECT_NEAR(side.shortest.from.y, side.shortest.to.y, tolerance) << "the straight side";
    }
  }
}

}  // namespace
