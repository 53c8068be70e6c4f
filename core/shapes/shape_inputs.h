#pragma once
// The inputs that shape a transition beyond its four dimensions: the offset of
// the axes (0 for the concentric transition) and the number of bend lines. Each
// text is read by the number rule of the fields; a refused one returns its
// message in Russian.

#include <string>
#include <string_view>
#include <variant>

namespace perekhod {

enum class ShapeInput { Offset, BendLines };

struct ShapeInputFailure {
  std::string message;  // UTF-8; a "\r" inside starts a new line
  ShapeInput input;
  bool operator==(const ShapeInputFailure&) const = default;
};

// A number of mm >= 0, rounded to a double: "100", " 2.5", "-0" (no offset).
std::variant<long double, ShapeInputFailure> ParseOffset(std::string_view text);

inline constexpr int kFewestBendLines = 2;
inline constexpr int kMostBendLines = 360;

// A whole number from 2 to 360: the bend lines divide the large end's circle
// into that many equal parts.
std::variant<int, ShapeInputFailure> ParseBendLines(std::string_view text);

}  // namespace perekhod
