#include "output/nest_texts.h"

#include <gtest/gtest.h>

#include <string>

using namespace perekhod;

namespace {

TEST(NestTexts, SheetsCountedAsRussianCountsThem) {
  const struct {
    long long count;
    const char* word;
  } cases[] = {{0, "листов"},   {1, "лист"},    {2, "листа"},   {4, "листа"},   {5, "листов"},
               {11, "листов"},  {12, "листов"}, {14, "листов"}, {21, "лист"},   {22, "листа"},
               {25, "листов"},  {101, "лист"},  {111, "листов"}, {112, "листов"}, {1004, "листа"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_STREQ(SheetWord(c.count), c.word);
  }
}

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
