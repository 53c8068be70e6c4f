/*
 * Parses the typed gore count, allowance and sheet sides, each into a value or a failure holding
 * the message and the input at fault. Every number goes through StoredNumber, whose empty result
 * is a refusal. The parsers share no changing state and can be called in any order.
 */
#include "core/gores.h"

#include <cmath>

#include "core/parse_number.h"
#include "core/texts.h"

namespace perekhod {

namespace {

// The signs accepted between a sheet's two sides.
constexpr std::string_view kSheetSigns[] = {"x", "X", "\u00D7", "\u0445", "\u0425"};

}  // namespace

std::variant<int, GoreInputFailure> ParseSegments(std::string_view text) {
  const std::optional<long double> n = StoredNumber(text);
  // The range is tested before the cast below, so the value fits an int; 2.5 is within range but
  // differs from its truncation.
  if (!n || *n < 1 || *n > kMaxSegments || *n != std::trunc(*n)) {
    return GoreInputFailure{Tr(Text::SegmentsWhole), GoreInput::Segments};
  }
  return static_cast<int>(*n);
}

std::variant<long double, GoreInputFailure> ParseSeam(std::string_view text) {
  const std::optional<long double> a = StoredNumber(text);
  if (!a) return GoreInputFailure{Tr(Text::SeamNumber), GoreInput::Seam};
  if (*a < 0) return GoreInputFailure{Tr(Text::SeamNegative), GoreInput::Seam};
  return *a + 0;  // "-0" is no allowance
}

std::variant<Sheet, GoreInputFailure> ParseSheet(std::string_view text) {
  const GoreInputFailure failure{Tr(Text::SheetFormat), GoreInput::Sheet};
  for (std::string_view sign : kSheetSigns) {
    const std::size_t at = text.find(sign);
    if (at == std::string_view::npos) continue;
    const std::optional<long double> w = StoredNumber(text.substr(0, at));
    // The sign's length is counted in bytes: "x" takes one, but × and the Cyrillic letters take
    // two in UTF-8.
    const std::optional<long double> l = StoredNumber(text.substr(at + sign.size()));
    // A bad side ends the parse without trying the remaining signs. The negated comparisons also
    // refuse a NaN.
    if (!w || !l || !(*w > 0) || !(*l > 0)) return failure;
    return Sheet{*w, *l};
  }
  return failure;
}

std::variant<Sheet, GoreInputFailure> ParseSheetSides(std::string_view width,
                                                      std::string_view length) {
  const std::optional<long double> w = StoredNumber(width);
  if (!w || !(*w > 0)) return GoreInputFailure{Tr(Text::SheetWidthNumber), GoreInput::Sheet};
  const std::optional<long double> l = StoredNumber(length);
  if (!l || !(*l > 0)) return GoreInputFailure{Tr(Text::SheetLengthNumber), GoreInput::Sheet};
  return Sheet{*w, *l};
}

}  // namespace perekhod
