/*
 * Puts a nesting's outcome into words: the numbers are written out as text first, then filled into
 * a message looked up by its key. The two functions share no state and only read what they are
 * given.
 */
#include "output/nest_texts.h"

#include <vector>

#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

namespace {

// The messages whose first two numbers are a part's width and length.
constexpr Text kWithPartSize[] = {Text::NestPartTooLargeMargin, Text::NestPartTooLargeSheet};

}  // namespace

std::string NestSummaryLine(const Nest& nest, const Sheet& sheet) {
  std::string layouts;
  for (std::size_t i = 0; i < nest.layouts.size(); ++i) {
    // The separator goes before every layout except the first, so a nesting without layouts gives
    // an empty list here.
    if (i > 0) layouts += Tr(Text::NestLayoutSeparator);
    layouts += Tr(Text::NestLayoutCount, {WholeNumberText(static_cast<long long>(i) + 1),
                                          WholeNumberText(nest.layouts[i].sheets)});
  }
  return Tr(Text::NestSummary,
            {WholeNumberText(nest.sheets), FormatGeneral(sheet.width),
             FormatGeneral(sheet.length), layouts, WholeNumberText(nest.parts),
             notation::F0(nest.utilisation * 100)});
}

std::string NestFailureText(const NestFailure& failure) {
  bool partSize = false;
  for (Text key : kWithPartSize) partSize = partSize || key == failure.message;
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < failure.values.size(); ++i) {
    const long double v = failure.values[i];
    // Only the first two values of the two part-size messages get the F2 form; their later values
    // and those of other messages take the general form.
    numbers.push_back(partSize && i < 2 ? notation::F2(v) : FormatGeneral(v));
  }
  return FillIn(Tr(failure.message), numbers);
}

}  // namespace perekhod
