#pragma once
// The inputs of a split into gores and their checks: the number of gores, the seam
// allowance, and the sheet that chooses the number. Each rule that fails returns
// a message in Russian naming the input; nothing is drawn from refused inputs.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/flat_pattern.h"
#include "core/raschet_data.h"

namespace perekhod {

enum class GoreInput { Segments, Seam, Sheet };

struct GoreInputFailure {
  std::string message;  // UTF-8; a "\r" inside starts a new line
  GoreInput input;
  bool operator==(const GoreInputFailure&) const = default;
};

inline constexpr int kMaxSegments = 100;

// A whole number from 1 to 100, by the number rule of the fields: "4", " 4 ", "4.0".
std::variant<int, GoreInputFailure> ParseSegments(std::string_view text);
// A number of mm >= 0, by the number rule of the fields, rounded to a double.
std::variant<long double, GoreInputFailure> ParseSeam(std::string_view text);

// A sheet of W × L mm.
struct Sheet {
  long double width = 0, length = 0;
};
// "W×L" with W and L positive numbers; the sign between them is x, X, ×, or the
// Cyrillic х or Х: "1250x2500", "1250 х 2500".
std::variant<Sheet, GoreInputFailure> ParseSheet(std::string_view text);
// A sheet from its two sides typed apart, each a positive number by the number
// rule of the fields; a refusal names the side, the width first.
std::variant<Sheet, GoreInputFailure> ParseSheetSides(std::string_view width,
                                                      std::string_view length);

// The least allowance that reaches the other radial edge of a gore of n: the
// allowance line then meets the neighbouring gore's far edge (or, when the gore
// is more than a half circle, its own far edge). An allowance must stay below it.
long double SeamLimit(const RaschetData& data, int segments);

// Checks n (1 to 100) and the allowance (>= 0, below SeamLimit) of a calculated record.
// A too-wide allowance's refusal advises what admits it: a smaller allowance, or
// also fewer gores, or also more gores, as some count from 1 to 100 allows.
std::optional<GoreInputFailure> CheckGoreSplit(const RaschetData& data, const GoreSplit& gore);

// True when a box fits the sheet as placed (width along W) or turned by 90°.
bool FitsSheet(const Box& extent, const Sheet& sheet);

// The least n from 1 to 100 whose gore, allowance included, fits the sheet by its
// exact extent. Counts for which the allowance is too wide are passed over. When
// none fits, the failure gives the reason: the radial edge Rk − Rkm is longer than
// the sheet, the allowance is too wide for every count that would fit, or even 100
// gores are too large.
std::variant<int, GoreInputFailure> SegmentsForSheet(const RaschetData& data, long double seam,
                                                     const Sheet& sheet);

}  // namespace perekhod
