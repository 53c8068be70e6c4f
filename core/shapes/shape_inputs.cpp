/*
 * Turns the texts of the shape inputs into checked values, or into a message tagged with the input
 * at fault.
 */
#include "core/shapes/shape_inputs.h"

#include <cmath>
#include <optional>

#include "core/parse_number.h"
#include "core/texts.h"
#include "core/utf8.h"

namespace perekhod {

std::variant<long double, ShapeInputFailure> ParseOffset(std::string_view text) {
  const std::optional<long double> e = StoredNumber(text);
  if (!e) return ShapeInputFailure{Tr(Text::OffsetNumber), ShapeInput::Offset};
  // Minus zero gets past this test, since -0 < 0 is false; adding 0 then makes it plain 0.
  if (*e < 0) return ShapeInputFailure{Tr(Text::OffsetNegative), ShapeInput::Offset};
  return *e + 0;  // "-0" is no offset
}

std::variant<SeamAt, ShapeInputFailure> ParseSeamAt(std::string_view text) {
  const std::string word = AsciiLower(text);
  if (word == "shortest") return SeamAt::Shortest;
  if (word == "longest") return SeamAt::Longest;
  return ShapeInputFailure{Tr(Text::SeamAtChoice), ShapeInput::SeamAt};
}

std::variant<int, ShapeInputFailure> ParseBendLines(std::string_view text) {
  const std::optional<long double> n = StoredNumber(text);
  // The range test also keeps the cast below within int. The limits stand as words in
  // BendLinesWhole too.
  if (!n || *n < kFewestBendLines || *n > kMostBendLines || *n != std::trunc(*n)) {
    return ShapeInputFailure{Tr(Text::BendLinesWhole), ShapeInput::BendLines};
  }
  return static_cast<int>(*n);
}

}  // namespace perekhod
