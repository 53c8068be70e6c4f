/*
 * Checks the one-line nesting summary and the refusal messages against their full wording, in
 * Russian and partly in English. The nests are made by hand in SheetsOf, so no nesting is run. The
 * language is state shared by the whole process: tests that switch it put the previous one back,
 * because the others expect Russian without setting it.
 */
#include "output/nest_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/language.h"

using namespace perekhod;

namespace {

// Gives one layout with an empty drawing per count and adds the counts up as the total: {3, 1}
// makes two layouts and four sheets. The parts and the utilisation are taken as given and need not
// agree with the sheets.
Nest SheetsOf(std::initializer_list<int> counts, int parts, long double utilisation) {
  Nest nest;
  for (int sheets : counts) {
    nest.layouts.push_back({{}, sheets});
    nest.sheets += sheets;
  }
  nest.parts = parts;
  nest.utilisation = utilisation;
  return nest;
}

// The usage is rounded to a whole percent: 0.6712 gives 67, 0.8049 gives 80, and the exact half
// 0.125 goes up to 13.
TEST(NestTexts, SummaryGivesTheSheetsOfEachLayoutThePartsAndTheUsage) {
  const struct {
    Nest nest;
    Sheet sheet;
    const char* line;
  } cases[] = {
      {SheetsOf({3, 1}, 40, 0.6712L),
       {1250, 2500},
       "Раскрой: 4 листа 1250 x 2500 мм (раскладка 1 × 3, раскладка 2 × 1), деталей 40, использование 67 %"},
      {SheetsOf({1}, 3, 0.125L),
       {1000.5, 2000},
       "Раскрой: 1 лист 1000.5 x 2000 мм (раскладка 1 × 1), деталей 3, использование 13 %"},
      {SheetsOf({25}, 500, 0.8049L),
       {1500, 3000},
       "Раскрой: 25 листов 1500 x 3000 мм (раскладка 1 × 25), деталей 500, использование 80 %"},
  };
  for (const auto& c : cases) EXPECT_EQ(NestSummaryLine(c.nest, c.sheet), c.line);
}

// Russian picks the word by the last digit, except that 11 to 14 take the form of 5: 21 is "лист"
// but 11 and 111 are "листов", 1004 is "листа" but 12 and 112 are "листов". English only sets 1
// apart, so 21 is plural.
TEST(NestTexts, SheetsAndPartsCountedAsEachLanguageCountsThem) {
  const struct {
    Language language;
    int sheets;
    const char* counted;  // the summary's words for the sheets
  } cases[] = {{Language::Russian, 0, "0 листов"},    {Language::Russian, 1, "1 лист"},
               {Language::Russian, 2, "2 листа"},     {Language::Russian, 4, "4 листа"},
               {Language::Russian, 5, "5 листов"},    {Language::Russian, 11, "11 листов"},
               {Language::Russian, 12, "12 листов"},  {Language::Russian, 14, "14 листов"},
               {Language::Russian, 21, "21 лист"},    {Language::Russian, 22, "22 листа"},
               {Language::Russian, 25, "25 листов"},  {Language::Russian, 101, "101 лист"},
               {Language::Russian, 111, "111 листов"}, {Language::Russian, 112, "112 листов"},
               {Language::Russian, 1004, "1004 листа"}, {Language::English, 1, "1 sheet"},
               {Language::English, 2, "2 sheets"},    {Language::English, 21, "21 sheets"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheets);
    const Language previous = CurrentLanguage();
    SetLanguage(c.language);
    const std::string line = NestSummaryLine(SheetsOf({c.sheets}, 1, 0.5L), {1250, 2500});
    // Put back before the check, so the next row and the later tests start from the language they
    // expect.
    SetLanguage(previous);
    // The text on both sides pins the whole count: without the ": " a wanted "1 лист" would also
    // be found in "21 лист", and without the space after it in "1 листов".
    EXPECT_NE(line.find(std::string(": ") + c.counted + " 1250 x 2500 "), std::string::npos) << line;
  }
  const Language previous = CurrentLanguage();
  SetLanguage(Language::English);
  EXPECT_EQ(NestSummaryLine(SheetsOf({3, 1}, 40, 0.6712L), {1250, 2500}),
            "Nesting: 4 sheets 1250 x 2500 mm (layout 1 × 3, layout 2 × 1), 40 parts, 67 % used");
  EXPECT_EQ(NestSummaryLine(SheetsOf({1}, 1, 0.125L), {1000.5, 2000}),
            "Nesting: 1 sheet 1000.5 x 2000 mm (layout 1 × 1), 1 part, 13 % used");
  SetLanguage(previous);
}

// The numbers fill the message in their order. The part's own size is written with two decimals,
// 820.126 as 820.13, while sheets, margins and limits keep only the digits they need, as 13.3 or
// 625. The \r splits a message into lines.
TEST(NestTexts, RefusalsWriteTheirNumbers) {
  const struct {
    NestFailure failure;
    const char* text;
  } cases[] = {
      {{NestInput::Gap, Text::NestGapPositive, {}},
       "Зазор между деталями должен быть числом больше нуля (мм)!"},
      {{NestInput::Margin, Text::NestMarginNoRoom, {625, 1250, 2500, 625}},
       "Поле 625 мм не оставляет места на листе 1250 x 2500 мм!\rПоле должно быть меньше 625 мм."},
      {{NestInput::Sheet, Text::NestPartTooLargeMargin, {1763.2034L, 820.126L, 1250, 1790, 30, 13.3L}},
       "Деталь 1763.20 x 820.13 мм не помещается на лист 1250 x 1790 мм с полем 30 мм\rни вдоль, ни поперек! "
       "Поместится при поле не более 13.3 мм."},
      {{NestInput::Sheet, Text::NestPartTooLargeSheet, {1763.2034L, 820.126L, 1000, 1700, 10, 841, 1784}},
       "Деталь 1763.20 x 820.13 мм не помещается на лист 1000 x 1700 мм с полем 10 мм\rни вдоль, ни поперек! "
       "Нужен лист не менее 841 x 1784 мм."},
      {{NestInput::Sheet, Text::NestNoSplitFits, {200, 300, 10, 66, 468}},
       "Сегмент не помещается на лист 200 x 300 мм с полем 10 мм\rни при каком числе сегментов от 1 до 100! "
       "Нужен лист не менее 66 x 468 мм."},
  };
  for (const auto& c : cases) EXPECT_EQ(NestFailureText(c.failure), c.text);
}

}  // namespace
