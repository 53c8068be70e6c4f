/*
 * Pins the UTF-8 to Windows-1251 conversion on chosen texts, together with the predicate that must
 * tell a replaced character from a question mark already in the text.
 */
#include "output/cp1251.h"

#include <gtest/gtest.h>

#include <string>

using namespace perekhod;

namespace {

TEST(Cp1251, EncodesTheProgramsTextsAndReplacesTheRest) {
  EXPECT_EQ(ToCp1251("A= 56.92°"), "A= 56.92\xB0");
  EXPECT_EQ(ToCp1251("B1(1) х B2"), "B1(1) \xF5 B2");  // Cyrillic х
  EXPECT_EQ(ToCp1251("Ёё"), "\xA8\xB8");
  // The three-byte 中 and the lone byte 0xFF each give one question mark: replacement counts
  // characters, not bytes.
  EXPECT_EQ(ToCp1251("€ 中 \xFF"), "\x88 ? ?");
  EXPECT_EQ(ToCp1251("\xD0"), "?");  // a cut-off UTF-8 sequence
}

TEST(Cp1251, FitsOnlyWhatEncodesWithoutReplacement) {
  const std::pair<const char*, bool> cases[] = {
      {"22.12.2026 в 14:05:09", true}, {"?", true},   {"", true},
      {"۱۴۰۵/۱۰/۰۱", false},          {"中", false}, {"\xD0", false},  // Persian digits, a cut-off sequence
  };
  for (const auto& [text, fits] : cases) EXPECT_EQ(FitsCp1251(text), fits) << text;
}

}  // namespace
