#pragma once
// The nesting's texts for a person: its summary line and the messages of a
// refused nesting, with their numbers written out.

#include <string>

#include "core/layouts/nesting.h"

namespace perekhod {

// "Раскрой: 4 листа 1250 x 2500 мм (раскладка 1 × 3, раскладка 2 × 1), деталей 40,
// использование 67 %": the sheets, the sheet as given, how many sheets of each
// distinct layout, the parts and the parts' area over the sheets' in whole per cent;
// the sheets counted as the language counts them (1 лист, 2 листа, 5 листов).
std::string NestSummaryLine(const Nest& nest, const Sheet& sheet);

// The refusal's message with its numbers: a part's size with two decimals, the
// sheet, the margins and the sheet that would fit as plain numbers.
std::string NestFailureText(const NestFailure& failure);

}  // namespace perekhod
