#pragma once
// Nesting: how many sheets a number of parts needs, and where each part lies on
// every distinct sheet. Sheets are W along x and L along y, with (0, 0) at a
// corner; every part stays `margin` inside the sheet's edge and `gap` from every
// other part, by the true distance between their lines and arcs.

#include <cstddef>
#include <variant>
#include <vector>

#include "core/flat_pattern.h"
#include "core/gores.h"
#include "core/texts.h"

namespace perekhod {

struct NestSettings {
  Sheet sheet;               // W × L, mm
  long double gap = 10;      // between parts, > 0
  long double margin = 10;   // from the sheet's edge, >= 0
};

// One part on a sheet: its cut turned by quarterTurns × 90° about its own origin,
// then moved by `offset`.
struct NestPlacement {
  std::size_t part = 0;
  int quarterTurns = 0;
  Point offset;
};

// A distinct sheet and how many of it the job cuts.
struct SheetLayout {
  std::vector<NestPlacement> placements;
  int sheets = 0;
};

struct Nest {
  std::vector<SheetLayout> layouts;  // the full sheets first, the last sheet's remainder after them
  int sheets = 0;
  int parts = 0;
  long double utilisation = 0;       // the parts' area over the sheets' area
};

enum class NestInput { Quantity, Gap, Margin, Sheet };

// A refused nesting: the input at fault and its message, whose numbers {1}… are
// `values` in mm (output/nest_texts.h writes them out).
struct NestFailure {
  NestInput input;
  Text message;
  std::vector<long double> values;
  bool operator==(const NestFailure&) const = default;
};

// Checks the gap (> 0), the margin (>= 0) and the room they leave on the sheet.
std::optional<NestFailure> CheckNestSettings(const NestSettings& settings);

// `count` equal parts of the closed, counter-clockwise contour `cut`. Each full
// sheet takes the most parts found among the bounding-box grid, rows of one
// orientation at the least pitch stacked with the best shift, and rows of pairs
// in which every other part is turned by 180° about the middle of a straight
// edge, each with the part placed and turned by 90°, on the sheet either way;
// the last sheet takes the remainder. A part too large for the sheet, also
// turned, is refused with the margin or the sheet that would take it.
std::variant<Nest, NestFailure> NestEqualParts(const Contour& cut, int count, const NestSettings& settings);

// The most equal parts one sheet takes, by the same search: 0 when none fits.
int PartsPerSheet(const Contour& cut, const NestSettings& settings);

}  // namespace perekhod
