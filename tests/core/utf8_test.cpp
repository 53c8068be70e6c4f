#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace perekhod;

namespace {

TEST(Utf8, StepsThroughWellFormedCharactersAndSingleMalformedBytes) {
  const struct {
    std::string text;
    char32_t codePoint;
    std::size_t length;
    bool wellFormed;
  } cases[] = {
      {"A", U'A', 1, true},
      {"Ж", U'Ж', 2, true},
      {"€", U'€', 3, true},
      {"\xf0\x9f\x98\x80", U'\U0001F600', 4, true},
      {"\xf4\x8f\xbf\xbf", U'\U0010FFFF', 4, true},
      {"\x80", 0, 1, false},              // a continuation byte alone
      {"\xd0", 0, 1, false},              // cut short
      {"\xd0" "A", 0, 1, false},          // broken off by another character
      {"\xc1\xbf", 0, 1, false},          // an overlong two-byte form
      {"\xe0\x80\xaf", 0, 1, false},      // an overlong three-byte form
      {"\xed\xa0\x80", 0, 1, false},      // a surrogate
      {"\xf4\x90\x80\x80", 0, 1, false},  // above U+10FFFF
      {"\xff", 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const Utf8Step step = Utf8StepAt(c.text, 0);
    EXPECT_EQ(step.codePoint, c.codePoint);
    EXPECT_EQ(step.length, c.length);
    EXPECT_EQ(step.wellFormed, c.wellFormed);
  }
}

TEST(Utf8, CountsAndCutsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t count;
    std::size_t limit;
    std::string cut;
  } cases[] = {
      {"Расчет 1", 8, 3, "Рас"},
      {"a€b", 3, 2, "a€"},
      {"ab", 2, 5, "ab"},
      {"\xe0\x80\xaf" "a", 4, 2, "\xe0\x80"},  // each malformed byte is one character
      {"", 0, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(CountCharacters(c.text), c.count);
    EXPECT_EQ(CutToCharacters(c.text, c.limit), c.cut);
  }
}

TEST(Utf8, FoldsOnlyTheAsciiLetters) {
  EXPECT_EQ(AsciiLower("Dv PLOTTER a4"), "dv plotter a4");
  EXPECT_EQ(AsciiLower("ЖЁ Ä @[`{"), "ЖЁ Ä @[`{");  // other letters and the bytes around A-Z stay
}

}  // namespace
