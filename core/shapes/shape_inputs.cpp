#include "core/shapes/shape_inputs.h"

#include <cmath>
#include <optional>

#include "core/errors.h"
#include "core/fp.h"
#include "core/parse_number.h"
#include "core/texts.h"
#include "core/utf8.h"

namespace perekhod {

namespace {

// The number the text holds by the fields' number rule, rounded to a double, or
// nothing when it holds none or one beyond a double's range.
std::optional<long double> Number(std::string_view text) {
  try {
    return fp::Store(ParseNumber(text));
  } catch (const PlatformError&) {
    return std::nullopt;
  }
}

}  // namespace

std::variant<long double, ShapeInputFailure> ParseOffset(std::string_view text) {
  const std::optional<long double> e = Number(text);
  if (!e) return ShapeInputFailure{Tr(Text::OffsetNumber), ShapeInput::Offset};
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
  const std::optional<long double> n = Number(text);
  if (!n || *n < kFewestBendLines || *n > kMostBendLines || *n != std::trunc(*n)) {
    return ShapeInputFailure{Tr(Text::BendLinesWhole), ShapeInput::BendLines};
  }
  return static_cast<int>(*n);
}

}  // namespace perekhod
