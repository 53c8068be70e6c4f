#include "output/nest_texts.h"

#include <vector>

#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

namespace {

// The messages whose first two numbers are a part's width and length.
constexpr Text kWithPartSize[] = {Text::NestPartTooLargeMargin, Text::NestPartTooLargeSheet};

}  // namespace

const char* SheetWord(long long count) {
  const long long tens = count % 100;
  const long long units = count % 10;
  if (units == 1 && tens != 11) return Tr(Text::SheetWordOne);
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return Tr(Text::SheetWordFew);
  return Tr(Text::SheetWordMany);
}

std::string NestSummaryLine(const Nest& nest, const Sheet& sheet) {
  std::string layouts;
  for (std::size_t i = 0; i < nest.layouts.size(); ++i) {
    if (i > 0) layouts += Tr(Text::NestLayoutSeparator);
    layouts += Tr(Text::NestLayoutCount, {WholeNumberText(static_cast<long long>(i) + 1),
                                          WholeNumberText(nest.layouts[i].sheets)});
  }
  return Tr(Text::NestSummary,
            {WholeNumberText(nest.sheets), SheetWord(nest.sheets), FormatGeneral(sheet.width),
             FormatGeneral(sheet.length), layouts, WholeNumberText(nest.parts),
             notation::F0(nest.utilisation * 100)});
}

std::string NestFailureText(const NestFailure& failure) {
  bool partSize = false;
  for (Text key : kWithPartSize) partSize = partSize || key == failure.message;
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < failure.values.size(); ++i) {
    const long double v = failure.values[i];
    numbers.push_back(partSize && i < 2 ? notation::F2(v) : FormatGeneral(v));
  }
  return FillIn(Tr(failure.message), numbers);
}

}  // namespace perekhod
