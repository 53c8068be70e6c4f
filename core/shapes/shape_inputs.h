#pragma once
// The inputs that shape a transition beyond its four dimensions: the offset of
// the axes (0 for the concentric transition), the generator the seam lies on
// and the number of bend lines. The numbers are read by the number rule of the
// fields; a refused text returns its message in Russian.

#include <string>
#include <string_view>
#include <variant>

#include "core/shapes/eccentric_development.h"

namespace perekhod {

enum class ShapeInput { Offset, SeamAt, BendLines };

struct ShapeInputFailure {
  std::string message;  // UTF-8; a "\r" inside starts a new line
  ShapeInput input;
  bool operator==(const ShapeInputFailure&) const = default;
};

// A number of mm >= 0, rounded to a double: "100", " 2.5", "-0" (no offset).
std::variant<long double, ShapeInputFailure> ParseOffset(std::string_view text);

// "shortest" or "longest", in any letter case: the seam on the shortest or on
// the longest generator (core/shapes/eccentric_development.h).
std::variant<SeamAt, ShapeInputFailure> ParseSeamAt(std::string_view text);

inline constexpr int kFewestBendLines = 2;
inline constexpr int kMostBendLines = 360;

// A whole number from 2 to 360: the bend lines divide the large end's circle
// into that many equal parts.
std::variant<int, ShapeInputFailure> ParseBendLines(std::string_view text);

}  // namespace perekhod
