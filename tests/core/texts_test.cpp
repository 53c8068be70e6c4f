#include "core/texts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace perekhod;

namespace {

TEST(TextCatalogue, FillsInEachNumberedPartWhereThePatternPutsIt) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    std::string expected;
  } cases[] = {
      {"Файл  \"{1}\"", {"a.scr"}, "Файл  \"a.scr\""},
      {"{2} из {1}", {"5", "1"}, "1 из 5"},
      {"{1}{1}", {"ab"}, "abab"},
      {"{1}", {"{1}"}, "{1}"},                     // a value is not read as a pattern
      {"{0} {x} { {1", {}, "{0} {x} { {1"},         // no part to fill
      {"'{1}' is", {std::string_view("a\0b", 3)}, std::string("'a\0b' is", 8)},
      {"{1}", {"", "unused"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FillIn(c.pattern, c.values), c.expected);
  }
  EXPECT_THROW(FillIn("{1} и {2}", {"one"}), std::out_of_range);
}

}  // namespace
