/*
 * Checks the drawing script in two ways: line by line against complete lists, and by geometry,
 * reading its points back and measuring them against the arcs that BuildSector gives for the same
 * data. Calculated prepares the data for both, and WholeScript gives the script as a list of
 * lines. The geometric test finds points by their fixed line index, so it depends on the layout
 * that the lists spell out.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "output/script.h"
#include "tests/whole_script.h"

using namespace perekhod;

namespace {

// A value returned by Raschet counts as a failure here. The check does not stop the test, so the
// data is returned even then.
RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

// Every line of the script for the initial inputs (type 1).
const std::vector<std::string> kTypeOneLines = {
    "_osmode",
    "0",
    "_spline",
    "264.3108,0.0000",
    "240.9505,31.4126",
    "213.8794,59.6899",
    "183.5141,84.3963",
    "150.3225,105.1513",
    "114.8157,121.6352",
    "77.5405,133.5942",
    "39.0711,140.8441",
    "0.0000,143.2732",
    "-39.0711,140.8441",
    "-77.5405,133.5942",
    "-114.8157,121.6352",
    "-150.3225,105.1513",
    "-183.5141,84.3963",
    "-213.8794,59.6899",
    "-240.9505,31.4126",
    "-264.3108,0.0000",
    "",
    "",
    "",
    "_spline",
    "529.2839,172.5955",
    "482.5050,235.4995",
    "428.2947,292.1249",
    "367.4881,341.5996",
    "301.0217,383.1616",
    "229.9191,416.1708",
    "155.2754,440.1187",
    "78.2402,454.6367",
    "0.0000,459.5009",
    "-78.2402,454.6367",
    "-155.2754,440.1187",
    "-229.9191,416.1708",
    "-301.0217,383.1616",
    "-367.4881,341.5996",
    "-428.2947,292.1249",
    "-482.5050,235.4995",
    "-529.2839,172.5955",
    "",
    "",
    "",
    "_line",
    "264.3108,0.0000",
    "529.2839,172.5955",
    "",
    "_line",
    "-264.3108,0.0000",
    "-529.2839,172.5955",
    "",
    "_zoom",
    "_w",
    "-539.2839,-10.0000",
    "539.2839,469.5009",
    "_osmode",
    "15359",
};

// Every line for Dv 100, Dn 2000, H 3.5, S 1.5 (type 2, the sector close to a
// full circle: the first and last points sit just right and left of the axis).
const std::vector<std::string> kTypeTwoLines = {
    "_osmode",
    "0",
    "_spline",
    "0.0011,950.0064",
    "18.8481,953.7558",
    "34.8258,964.4321",
    "45.5016,980.4101",
    "49.2503,999.2573",
    "45.5012,1018.1044",
    "34.8251,1034.0822",
    "18.8472,1044.7582",
    "0.0000,1048.5071",
    "-18.8472,1044.7582",
    "-34.8251,1034.0822",
    "-45.5012,1018.1044",
    "-49.2503,999.2573",
    "-45.5016,980.4101",
    "-34.8258,964.4321",
    "-18.8481,953.7558",
    "-0.0011,950.0064",
    "",
    "",
    "",
    "_spline",
    "0.0213,0.0000",
    "382.4162,76.0710",
    "706.5925,292.6868",
    "923.1980,616.8701",
    "999.2568,999.2674",
    "923.1898,1381.6632",
    "706.5775,1705.8418",
    "382.3966,1922.4507",
    "0.0000,1998.5136",
    "-382.3966,1922.4507",
    "-706.5775,1705.8418",
    "-923.1898,1381.6632",
    "-999.2568,999.2674",
    "-923.1980,616.8701",
    "-706.5925,292.6868",
    "-382.4162,76.0710",
    "-0.0213,0.0000",
    "",
    "",
    "",
    "_line",
    "0.0011,950.0064",
    "0.0213,0.0000",
    "",
    "_line",
    "-0.0011,950.0064",
    "-0.0213,0.0000",
    "",
    "_zoom",
    "_w",
    "-1009.2568,-10.0000",
    "1009.2568,2008.5136",
    "_osmode",
    "15359",
};

// The window after "_w" can be checked by hand: it reaches 10 beyond the drawing on each side. For
// the first inputs the outermost x is 529.2839 and the top 459.5009, which gives 539.2839 and
// 469.5009, and the bottom at 0 gives -10.
TEST(Script, EveryLineOfBothTypes) {
  const RaschetData one = Calculated(FieldTexts{});
  // The type is asserted first, so that a wrong choice of type shows up as such and not as a long
  // list of differing lines.
  ASSERT_TRUE(IsType1(one));
  EXPECT_EQ(WholeScript(one, "15359"), kTypeOneLines);

  const RaschetData two = Calculated(FieldTexts{"100", "2000", "3.5", "1.5", "15359"});
  ASSERT_FALSE(IsType1(two));
  EXPECT_EQ(WholeScript(two, "15359"), kTypeTwoLines);
}

// A point line read back: "x,y".
Point Read(const std::string& line) {
  // In "264.3108,0.0000" the comma is at index 8: x is read from the eight characters before it
  // and y from those after it. from_chars takes the point as decimal sign in any locale.
  const std::size_t comma = line.find(',');
  double x = 0, y = 0;
  EXPECT_EQ(std::from_chars(line.data(), line.data() + comma, x).ec, std::errc()) << line;
  EXPECT_EQ(std::from_chars(line.data() + comma + 1, line.data() + line.size(), y).ec, std::errc()) << line;
  return {x, y};
}

// The script's points lie on the model's finished arcs, within their sweep and
// within the four decimals of the text; the edges join the arcs' ends.
TEST(Script, EveryPointLiesOnTheModelsArcs) {
  const FieldTexts records[] = {FieldTexts{}, FieldTexts{"100", "2000", "3.5", "1.5", "0"},
                                FieldTexts{"200", "400", "173", "0.5", "0"}, FieldTexts{"200", "400", "172", "0.5", "0"},
                                FieldTexts{"3", "5000", "2", "1", "0"}};
  // Each coordinate may be off by 0.00005 from rounding, so a point may be off by that times the
  // root of two, about 0.00007, in any direction.
  constexpr long double kText = 0.00005L * 1.4142135623730951L;  // half a unit of the last decimal, both ways
  constexpr long double kTwoPi = 6.283185307179586477L;
  for (const auto& texts : records) {
    SCOPED_TRACE(texts.dn + "x" + texts.dv + "x" + texts.h);
    const RaschetData d = Calculated(texts);
    const ConcentricSector p = BuildSector(d);
    const std::vector<std::string> l = WholeScript(d, "0");
    const struct {
      const Arc& arc;
      // Index of the arc's first point in the script. Two lines of "_osmode" and one "_spline"
      // come before the inner arc at 3; its 17 points fill 3 to 19, then three empty lines and
      // another "_spline" put the outer arc at 24 to 40.
      int first;
    } arcs[] = {{p.inner, 3}, {p.outer, 24}};
    for (const auto& [arc, first] : arcs) {
      // Seventeen points make sixteen steps, so i = 0 is the start of the arc and i = 16 its end.
      for (int i = 0; i < 17; ++i) {
        const Point q = Read(l[first + i]);
        EXPECT_NEAR(std::hypot(q.x - arc.centre.x, q.y - arc.centre.y), arc.radius, kText) << i;
        // Along the arc from its start, in equal steps of its sweep.
        const long double expected = arc.start + arc.sweep * i / 16;
        // atan2 stays within half a turn either way, while the expected angle may run past it. For
        // an expected 3.5 it returns about -2.783; the difference of a full turn is taken out by
        // remainder and leaves 0.
        const long double off = std::remainder(std::atan2(q.y - arc.centre.y, q.x - arc.centre.x) - expected, kTwoPi);
        // Times the radius, the angle becomes a length along the arc, so the same tolerance serves
        // as for the distance from the centre.
        EXPECT_NEAR(off * arc.radius, 0, kText) << i;
      }
    }
    EXPECT_EQ(l[45], l[3]);
    EXPECT_EQ(l[46], l[24]);
    EXPECT_EQ(l[49], l[19]);
    EXPECT_EQ(l[50], l[40]);
  }
}

}  // namespace
