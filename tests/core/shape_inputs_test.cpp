/*
 * Table-driven checks that text given for a shape's offset or number of bend lines comes back
 * either as a number or as a failure holding the message and the input concerned. std::get throws
 * on the other alternative, so a wrong outcome fails the test too.
 */
#include "core/shapes/shape_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/texts.h"

using namespace perekhod;

namespace {

TEST(ShapeInputs, OffsetIsANonNegativeNumber) {
  const struct {
    const char* text;
    long double expected;
    Text refusal;  // Text::kCount: admitted
  } cases[] = {{"100", 100, Text::kCount},      {" 2.5", 2.5L, Text::kCount},   {"0.1", 0.1, Text::kCount},
               {"-0", 0, Text::kCount},         {"-1", 0, Text::OffsetNegative}, {"", 0, Text::OffsetNumber},
               {"5 mm", 0, Text::OffsetNumber}, {"1E400", 0, Text::OffsetNumber}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseOffset(c.text);
    if (c.refusal != Text::kCount) {
      EXPECT_EQ(std::get<ShapeInputFailure>(result), (ShapeInputFailure{Tr(c.refusal), ShapeInput::Offset}));
    } else {
      // Rounded to a double, and "-0" is plain zero.
      EXPECT_EQ(std::get<long double>(result), static_cast<double>(c.expected));
      // The equality above cannot tell -0 from 0, so the sign bit is checked separately.
      EXPECT_FALSE(std::signbit(std::get<long double>(result)));
    }
  }
}

TEST(ShapeInputs, BendLinesAreAWholeNumberFromTwoTo360) {
  const struct {
    const char* text;
    int expected;  // 0: refused
  } cases[] = {{"2", 2}, {" 12 ", 12}, {"8.0", 8}, {"360", 360}, {"1", 0},
               {"361", 0}, {"2.5", 0}, {"", 0}, {"eight", 0}, {"-4", 0}};
  // "8.0" passes because its value is whole; "2.5" is a number, yet is refused with the same
  // message as "eight".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseBendLines(c.text);
    if (c.expected == 0) {
      EXPECT_EQ(std::get<ShapeInputFailure>(result),
                (ShapeInputFailure{Tr(Text::BendLinesWhole), ShapeInput::BendLines}));
    } else {
      EXPECT_EQ(std::get<int>(result), c.expected);
    }
  }
}

}  // namespace
