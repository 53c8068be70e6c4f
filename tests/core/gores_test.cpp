/*
 * Checks how a cone's development is split into gores: reading the count, seam allowance and sheet
 * from text, limiting the allowance, and finding the least count whose gore fits a sheet. The
 * parsers return either a value or a GoreInputFailure naming the input, and need no cone. The
 * other tests first run Raschet, then pass its radii and half-angle to SeamLimit, CheckGoreSplit
 * and SegmentsForSheet. BuildSector supplies the gore's real extent, against which the chosen
 * count is checked again.
 */
#include "core/gore_choice.h"
#include "core/gores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  // Default FieldTexts stand for the initial values, so Calculated(FieldTexts{}) gives a fixed
  // cone whose numbers the tests below quote.
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

// The value decides, not the spelling: "4.0" and "1E2" are whole numbers and pass. Zero can mark a
// refused row because zero itself is refused. Taking the wrong alternative with std::get throws,
// which fails the test.
TEST(GoreInputs, SegmentsAreAWholeNumberFromOneToAHundred) {
  const struct {
    const char* text;
    int expected;  // 0: refused
  } cases[] = {{"1", 1}, {" 4 ", 4}, {"4.0", 4}, {"1E2", 100}, {"100", 100}, {"0", 0}, {"101", 0},
               {"-3", 0}, {"2.5", 0}, {"", 0},   {"four", 0}, {"4,0", 0}, {"1E500", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseSegments(c.text);
    if (c.expected == 0) {
      EXPECT_EQ(std::get<GoreInputFailure>(result), (GoreInputFailure{Tr(Text::SegmentsWhole), GoreInput::Segments}));
    } else {
      EXPECT_EQ(std::get<int>(result), c.expected);
    }
  }
}

// A text that is no number and a number below zero get different messages. 1E400 lies beyond a
// double and counts as no number, so no infinity gets through.
TEST(GoreInputs, SeamIsANonNegativeNumber) {
  const struct {
    const char* text;
    long double expected;
    const char* message;  // nullptr: admitted
  } cases[] = {{"0", 0, nullptr},          {"5", 5, nullptr},
               {" 2.5", 2.5L, nullptr},    {"-0", 0, nullptr},
               {"0.1", 0.1, nullptr},      {"-1", 0, Tr(Text::SeamNegative)},
               {"", 0, Tr(Text::SeamNumber)},  {"5 mm", 0, Tr(Text::SeamNumber)},
               {"1E400", 0, Tr(Text::SeamNumber)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseSeam(c.text);
    if (c.message) {
      EXPECT_EQ(std::get<GoreInputFailure>(result), (GoreInputFailure{c.message, GoreInput::Seam}));
    } else {
      // Rounded to a double, and "-0" is plain zero.
      EXPECT_EQ(std::get<long double>(result), static_cast<double>(c.expected));
      // −0 == 0 holds, so the equality above cannot tell the two zeros apart; only the sign bit
      // can.
      EXPECT_FALSE(std::signbit(std::get<long double>(result)));
    }
  }
}

// The sign may be a Latin or Cyrillic x in either case, or ×, with spaces around it. The sides
// keep the order typed, so 3000x1500 stays wider than long. Both must be positive, and one message
// covers all the refused rows.
TEST(GoreInputs, SheetIsWidthSignLengthWithBothPositive) {
  const struct {
    const char* text;
    long double width, length;  // 0: refused
  } cases[] = {{"1250x2500", 1250, 2500}, {"1000X2000", 1000, 2000}, {"1500×3000", 1500, 3000},
               {"1250 х 2500", 1250, 2500}, {"1250Х2500.5", 1250, 2500.5}, {"3000x1500", 3000, 1500},
               {"1250", 0, 0}, {"x2500", 0, 0}, {"0x2500", 0, 0}, {"1250x-5", 0, 0},
               {"1250x2500x3", 0, 0}, {"1250*2500", 0, 0}, {"", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = ParseSheet(c.text);
    if (c.width == 0) {
      EXPECT_EQ(std::get<GoreInputFailure>(result), (GoreInputFailure{Tr(Text::SheetFormat), GoreInput::Sheet}));
    } else {
      EXPECT_EQ(std::get<Sheet>(result).width, c.width);
      EXPECT_EQ(std::get<Sheet>(result).length, c.length);
    }
  }
}

// Both sides report the same input, Sheet, so only the message says which one is wrong. The width
// is judged first: two empty texts give the width's message.
TEST(GoreInputs, SheetSidesTypedApartAreRefusedByName) {
  const struct {
    const char *width, *length;
    std::optional<Text> message;  // none: admitted
    long double w = 0, l = 0;
  } cases[] = {{"1250", "2500", std::nullopt, 1250, 2500},
               {" 1250.5 ", "2.5e3", std::nullopt, 1250.5, 2500},
               {"0", "2500", Text::SheetWidthNumber},
               {"-1250", "2500", Text::SheetWidthNumber},
               {"", "2500", Text::SheetWidthNumber},
               {"1250x2500", "2500", Text::SheetWidthNumber},
               {"1250", "0", Text::SheetLengthNumber},
               {"1250", "2,5", Text::SheetLengthNumber},
               {"1250", "1e5000", Text::SheetLengthNumber},
               {"", "", Text::SheetWidthNumber}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " / " + c.length);
    const auto result = ParseSheetSides(c.width, c.length);
    if (c.message) {
      EXPECT_EQ(std::get<GoreInputFailure>(result),
                (GoreInputFailure{Tr(*c.message), GoreInput::Sheet}));
    } else {
      EXPECT_EQ(std::get<Sheet>(result).width, c.w);
      EXPECT_EQ(std::get<Sheet>(result).length, c.l);
    }
  }
}

TEST(GoreInputs, AllowanceMustNotReachTheOtherEdge) {
  const RaschetData d = Calculated(FieldTexts{});  // Rkm 315.44, A 56.92°
  // A gore of 2α below 90° leaves Rkm·sin 2α; from 90° on, the whole inner radius.
  const long double rkm = d.Rkm;
  EXPECT_EQ(SeamLimit(d, 1), rkm);
  EXPECT_NEAR(SeamLimit(d, 2), rkm * std::sin(static_cast<long double>(d.A)), 1e-12);
  EXPECT_NEAR(SeamLimit(d, 100), rkm * std::sin(2 * static_cast<long double>(d.A) / 100), 1e-12);
  // More than a half circle: the allowance would meet the gore's own far edge.
  const RaschetData wide = Calculated(FieldTexts{"100", "2000", "3.5", "1.5", "0"});
  // The free angle left beside the single gore is 2(π − A), here about 0.00004 rad. With Rkm near
  // 49 that leaves some 0.002 mm, so even an allowance of 1 is refused below.
  EXPECT_NEAR(SeamLimit(wide, 1), wide.Rkm * std::sin(2 * (std::numbers::pi - wide.A)), 1e-9);

  // The limit itself is excluded: the next value below it is admitted, the exact value is refused.
  // For 8 gores 2α is 14.23°, and 315.44·sin 14.23° is about 77.5.
  const long double limit = SeamLimit(d, 8);
  // A refused allowance advises what would admit it: fewer gores (a wider gore),
  // more gores (a gore of nearly a full circle has almost no room), or neither.
  const struct {
    const RaschetData& data;
    GoreSplit gore;
    const char* message;  // nullptr: admitted
  } cases[] = {
      {d, {1, 0}, nullptr},
      {d, {8, std::nextafter(limit, 0.0L)}, nullptr},
      {d, {8, limit}, Tr(Text::SeamReachesEdge)},
      {d, {100, 50}, Tr(Text::SeamReachesEdge)},
      {d, {1, rkm}, Tr(Text::SeamReachesEdgeOnly)},
      {d, {100, rkm}, Tr(Text::SeamReachesEdgeOnly)},
      {wide, {1, 1}, Tr(Text::SeamReachesEdgeMoreGores)},
      {wide, {2, 1}, nullptr},
      {wide, {100, 10}, Tr(Text::SeamReachesEdge)},
      {wide, {1, wide.Rkm}, Tr(Text::SeamReachesEdgeOnly)},
      {d, {1, -0.5L}, Tr(Text::SeamNegative)},
      {d, {0, 0}, Tr(Text::SegmentsWhole)},
      {d, {101, 0}, Tr(Text::SegmentsWhole)},
  };
  // The advice depends on which counts would work. For 100 gores the limit is about 6.3, so 50 is
  // refused although fewer gores would take it. An allowance of Rkm reaches the limit at any
  // count, so no other count is suggested.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.data.Dn) + ": " + std::to_string(c.gore.segments) + " / " +
                 std::to_string(static_cast<double>(c.gore.seam)));
    const auto failure = CheckGoreSplit(c.data, c.gore);
    if (c.message) {
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->message, c.message);
    } else {
      EXPECT_FALSE(failure.has_value());
    }
  }
}

// Equality fits and there is no tolerance: 599 is refused for a side of 600, however long the
// other side is.
TEST(SheetFit, AsPlacedOrTurned) {
  const Box gore{-300, 0, 300, 1000};  // 600 × 1000
  EXPECT_TRUE(FitsSheet(gore, {600, 1000}));
  EXPECT_TRUE(FitsSheet(gore, {1000, 600}));
  EXPECT_FALSE(FitsSheet(gore, {599, 2000}));
  EXPECT_FALSE(FitsSheet(gore, {2000, 599}));
}

TEST(SheetFit, TheLeastCountWhoseGoreFits) {
  const RaschetData d = Calculated(FieldTexts{});  // blank 1058.57 × 459.50
  const struct {
    Sheet sheet;
    long double seam;
    int expected;
  } cases[] = {
      {{1000, 2000}, 0, 1},   // turned
      {{1000, 1000}, 0, 2},
      {{1000, 1000}, 25, 2},
      {{420, 500}, 0, 3},
      {{330, 5000}, 5, 4},
      {{100, 5000}, 5, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.sheet.width)) + "x" +
                 std::to_string(static_cast<double>(c.sheet.length)));
    const auto n = SegmentsForSheet(d, c.seam, c.sheet);
    ASSERT_EQ(std::get<int>(n), c.expected);
    // The fit is checked again on the built gore with its allowance, and the count one lower must
    // fail. For 420 × 500, three gores are about 411 wide, while two are about 602 wide and exceed
    // both sides.
    EXPECT_TRUE(FitsSheet(BuildSector(d, {c.expected, c.seam}).extent, c.sheet));
    if (c.expected > 1) {
      EXPECT_FALSE(FitsSheet(BuildSector(d, {c.expected - 1, c.seam}).extent, c.sheet));
    }
  }
}

// In the last row an allowance of 25 stays under SeamLimit up to 25 gores, where 315.44·sin 4.55°
// is about 25.04. Such a gore is already about 50 wide, so with the allowance it passes 60.
// Narrower gores no longer admit the allowance.
TEST(SheetFit, SaysWhyNoCountFits) {
  const RaschetData d = Calculated(FieldTexts{});  // radial edge Rk − Rkm = 316.2
  const struct {
    const char* why;
    Sheet sheet;
    long double seam;
    const char* message;
  } cases[] = {
      {"the radial edge is longer than the sheet", {300, 310}, 0, Tr(Text::SheetEdgeTooLong)},
      {"even 100 gores are too wide", {5, 5000}, 0, Tr(Text::SheetTooSmall)},
      {"only gores too narrow for the allowance would fit", {60, 5000}, 25, Tr(Text::SheetSeamTooWide)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto result = SegmentsForSheet(d, c.seam, c.sheet);
    EXPECT_EQ(std::get<GoreInputFailure>(result), (GoreInputFailure{c.message, GoreInput::Sheet}));
  }
}

}  // namespace
