/*
 * Checks how message patterns are filled in, how plural words are chosen, that the Russian and
 * English texts match part for part, and how a language is picked from locale settings or a code.
 * The language in use is shared state: Tr and FillIn take no language argument and follow it, so
 * tests that need a particular one hold an InLanguage guard around the calls. The catalogue check
 * instead reads both languages directly through TextIn and compares them with PartsOf.
 */
#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/language.h"

using namespace perekhod;

namespace {

// Sets the language for one test and gives the previous one back after it.
class InLanguage {
 public:
  // The initialiser saves the language in use before the body replaces it; otherwise the
  // destructor would restore the wrong one.
  explicit InLanguage(Language language) : previous_(CurrentLanguage()) { SetLanguage(language); }
  ~InLanguage() { SetLanguage(previous_); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;

 private:
  Language previous_;
};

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
      {"{1|a|b", {"1"}, "{1|a|b"},                  // a plural part never closed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FillIn(c.pattern, c.values), c.expected);
  }
  // A part numbered beyond the values given throws, plain or plural, whereas surplus values are
  // ignored.
  EXPECT_THROW(FillIn("{1} и {2}", {"one"}), std::out_of_range);
  EXPECT_THROW(FillIn("{2|лист|листа|листов}", {"one"}), std::out_of_range);
}

// Russian goes by the last digits: 21 and 101 take the first form, 22 and 1024 the second, but 11,
// 12, 14 and 111 the third. The fraction 2.5 takes the second. English keeps the singular for 1,
// so 21 and 1.5 are plural.
TEST(TextCatalogue, AWordAfterACountTakesTheLanguagesPluralForm) {
  const char* const ru = "{1} {1|лист|листа|листов}";
  const char* const en = "{1} {1|sheet|sheets}";
  const struct {
    Language language;
    const char* count;
    const char* expected;
  } cases[] = {
      {Language::Russian, "1", "1 лист"},      {Language::Russian, "2", "2 листа"},
      {Language::Russian, "4", "4 листа"},     {Language::Russian, "5", "5 листов"},
      {Language::Russian, "0", "0 листов"},    {Language::Russian, "11", "11 листов"},
      {Language::Russian, "12", "12 листов"},  {Language::Russian, "14", "14 листов"},
      {Language::Russian, "21", "21 лист"},    {Language::Russian, "22", "22 листа"},
      {Language::Russian, "25", "25 листов"},  {Language::Russian, "101", "101 лист"},
      {Language::Russian, "111", "111 листов"}, {Language::Russian, "112", "112 листов"},
      {Language::Russian, "1024", "1024 листа"}, {Language::Russian, "2.5", "2.5 листа"},
      {Language::English, "1", "1 sheet"},     {Language::English, "2", "2 sheets"},
      {Language::English, "0", "0 sheets"},    {Language::English, "11", "11 sheets"},
      {Language::English, "21", "21 sheets"},  {Language::English, "1.5", "1.5 sheets"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(LanguageCode(c.language)) + " " + c.count);
    // Must be in force before FillIn, which picks the plural form by the language in use.
    const InLanguage language(c.language);
    EXPECT_EQ(FillIn(c.language == Language::English ? en : ru, {c.count}), c.expected);
  }
}

// The numbers of the parts a text fills in, plain or plural, and whether each of
// its plural parts has as many forms as `language` has.
struct Parts {
  std::set<int> numbers;
  bool formsComplete = true;
};

Parts PartsOf(std::string_view text, Language language) {
  Parts parts;
  // The bound adds to i because size() - 2 would wrap round for a text shorter than two
  // characters.
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] != '{' || text[i + 1] < '1' || text[i + 1] > '9') continue;
    if (text[i + 2] == '}') {
      parts.numbers.insert(text[i + 1] - '0');
    } else if (text[i + 2] == '|') {
      const std::size_t close = text.find('}', i);
      // FillIn leaves an unclosed plural part as plain text, so it counts as no part here either.
      if (close == std::string_view::npos) continue;
      // The slice keeps the bar before the first form, so bars equal forms: "{1|sheet|sheets}"
      // gives "|sheet|sheets", two bars for two forms.
      const std::string_view forms = text.substr(i + 2, close - i - 2);
      const auto bars = static_cast<std::size_t>(std::count(forms.begin(), forms.end(), '|'));
      parts.formsComplete = parts.formsComplete && bars == PluralForms(language);
      parts.numbers.insert(text[i + 1] - '0');
    }
  }
  return parts;
}

TEST(TextCatalogue, EveryTextHasItsOwnEnglishWithTheSameParts) {
  for (int i = 0; i < static_cast<int>(Text::kCount); ++i) {
    const auto key = static_cast<Text>(i);
    SCOPED_TRACE("text " + std::to_string(i) + ": " + TextIn(Language::Russian, key));
    const char* en = TextIn(Language::English, key);
    // Fatal because the next check dereferences en; it also ends the loop, leaving later texts
    // unchecked.
    ASSERT_NE(en, nullptr) << "no English";
    EXPECT_NE(*en, '\0');
    if (!SameInEveryLanguage(key)) {
      EXPECT_STRNE(en, TextIn(Language::Russian, key)) << "the Russian copied";
    }
    const Parts ru = PartsOf(TextIn(Language::Russian, key), Language::Russian);
    const Parts english = PartsOf(en, Language::English);
    // Sets are compared, so a translation may reorder or repeat parts but not drop or add one.
    EXPECT_EQ(english.numbers, ru.numbers) << en;
    EXPECT_TRUE(ru.formsComplete);
    EXPECT_TRUE(english.formsComplete) << en;
  }
}

TEST(TextCatalogue, TrGivesTheTextOfTheLanguageInUse) {
  {
    const InLanguage language(Language::English);
    EXPECT_STREQ(Tr(Text::EnterS), "Enter the material thickness!");
    EXPECT_EQ(Tr(Text::TemplateCutCount, {"1"}), "cut 1 piece");
    EXPECT_EQ(Tr(Text::TemplateCutCount, {"4"}), "cut 4 pieces");
  }
  // The guard ended with its block, so this expects Russian to have been in use before the test.
  EXPECT_STREQ(Tr(Text::EnterS), "Введите толщину материала!");
  EXPECT_EQ(Tr(Text::TemplateCutCount, {"4"}), "вырезать 4 шт.");
}

TEST(Language, TheLocalesMessagesLanguageDecides) {
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  } cases[] = {
      {"", "", "en_US.UTF-8", Language::English},
      {"", "", "en_GB", Language::English},
      {"", "", "en", Language::English},
      {"", "", "en.UTF-8", Language::English},
      {"", "", "en@shaw", Language::English},
      {"", "", "ru_RU.UTF-8", Language::Russian},
      {"", "", "C", Language::Russian},
      {"", "", "C.UTF-8", Language::Russian},
      {"", "", "POSIX", Language::Russian},
      {"", "", "", Language::Russian},
      {"", "", "de_DE.UTF-8", Language::Russian},
      {"", "", "eng", Language::Russian},        // not the language "en"
      {"", "en_US.UTF-8", "ru_RU.UTF-8", Language::English},
      {"", "ru_RU.UTF-8", "en_US.UTF-8", Language::Russian},
      {"C", "en_US.UTF-8", "en_US.UTF-8", Language::Russian},
      {"en_US.UTF-8", "ru_RU.UTF-8", "C", Language::English},
  };
  // The first non-empty setting decides alone, in the order lcAll, lcMessages, lang: "C" in the
  // first gives Russian though both others say English.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

TEST(Language, NamedByItsCodeInAnyCase) {
  EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
  EXPECT_EQ(LanguageNamed("EN"), Language::English);
  EXPECT_EQ(LanguageNamed("En"), Language::English);
  // The whole code must match: "en_US" is refused here, though LanguageOfLocale reads
  // "en_US.UTF-8" as English, and the prefix "r" is not enough.
  for (const char* name : {"", "de", "english", "en_US", "r"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LanguageNamed(name), std::nullopt);
  }
}

}  // namespace
