#include "core/shapes/side_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/raschet.h"
#include "core/shapes/eccentric_cone.h"

using namespace perekhod;

namespace {

RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

// The sketch's generators are the cone's: as long as the development's
// shortest and longest, the ends the neutral diameters H apart, the small
// end's axis `offset` below the large one's, the lower side along the axes at
// the largest offset.
TEST(SideView, ItsGeneratorsAreTheDevelopmentsShortestAndLongest) {
  const RaschetData worked = Calculated({"200.5", "400.5", "300", "0.5", "0"});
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
    const long double tolerance = 1e-9L * c.data.DnNeutral;
    EXPECT_NEAR(Length(side.smallEnd), c.data.DvNeutral, tolerance);
    EXPECT_NEAR(Length(side.largeEnd), c.data.DnNeutral, tolerance);
    EXPECT_NEAR(side.largeEnd.from.x - side.smallEnd.from.x, c.data.H, tolerance);
    EXPECT_NEAR(side.largeAxis.from.y - side.smallAxis.from.y, c.offset, tolerance);
    EXPECT_NEAR(Length(side.largeAxis), c.data.H, tolerance);
    // The outline closes: the lower generator joins the ends' lower points, the upper their upper ones.
    EXPECT_EQ(Distance(side.shortest.from, side.smallEnd.from) + Distance(side.shortest.to, side.largeEnd.from), 0);
    EXPECT_EQ(Distance(side.longest.from, side.smallEnd.to) + Distance(side.longest.to, side.largeEnd.to), 0);
    if (c.offset == 0) {
      EXPECT_NEAR(Length(side.shortest), Length(side.longest), tolerance);
      continue;
    }
    const EccentricFigures figures = BuildEccentricPattern(c.data, {c.offset}).figures;
    EXPECT_NEAR(Length(side.shortest), figures.shortest, tolerance);
    EXPECT_NEAR(Length(side.longest), figures.longest, tolerance);
    if (c.offset == OffsetLimit(c.data.DnNeutral, c.data.DvNeutral)) {
      EXPECT_NEAR(side.shortest.from.y, side.shortest.to.y, tolerance) << "the straight side";
    }
  }
}

}  // namespace
