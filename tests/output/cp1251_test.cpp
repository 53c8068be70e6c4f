#include "output/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1251, EncodesTheProgramsTextsAndReplacesTheRest) {
  EXPECT_EQ(ToCp1251("A= 56.92°"), "A= 56.92\xB0");
  EXPECT_EQ(ToCp1251("B1(1) х B2"), "B1(1) \xF5 B2");  // Cyrillic х
  EXPECT_EQ(ToCp1251("Ёё"), "\xA8\xB8");
  EXPECT_EQ(ToCp1251("€ 中 \xFF"), "\x88 ? ?");
  EXPECT_EQ(ToCp1251("\xD0"), "?");  // a cut-off UTF-8 sequence
}

}  // namespace
