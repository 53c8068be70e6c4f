#pragma once
// Nesting: how many sheets a number of parts needs, and where each part lies on
// every distinct sheet. Sheets are W along x and L along y, with (0, 0) at a
// corner; every part stays `margin` inside the sheet's edge and `gap` from every
// other part, by the true distance between their lines and arcs.

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "core/geom/distance.h"
#include "core/geom/layout.h"
#include "core/gores.h"
#include "core/texts.h"

namespace perekhod {

struct NestSettings {
  Sheet sheet;               // W × L, mm
  long double gap = 10;      // between parts, > 0
  long double margin = 10;   // from the sheet's edge, >= 0
};

// A distinct sheet: its frame from (0, 0) to (W, L), the parts, and each copy
// placed by a whole number of quarter turns and a shift, numbered from 1 (in
// rows from the bottom, left to right for equal parts); and how many such
// sheets the job cuts. A part whose builder gave no label gets one: a point
// well inside it, and a height of text that stays inside it there.
struct SheetLayout {
  Layout layout;
  int sheets = 0;
};

struct Nest {
  std::vector<SheetLayout> layouts;  // the full sheets first, the last sheet's remainder after them
  int sheets = 0;
  int parts = 0;
  long double utilisation = 0;       // the parts' area over the sheets' area
};

enum class NestInput { Quantity, Gap, Margin, Sheet, Seam };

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

// `count` copies of the part, spaced by its closed cut as the DXF cuts it (the
// builder's own arcs when the part has them). Each full
// sheet takes the most parts found among the bounding-box grid, rows of one
// orientation at the least pitch stacked with the best shift, and rows of pairs
// in which every other part is turned by 180° about the middle of a straight
// edge, each with the part placed and turned by 90°, on the sheet either way;
// the last sheet takes the remainder. A part too large for the sheet, also
// turned, is refused with the margin or the sheet that would take it.
std::variant<Nest, NestFailure> NestEqualParts(const Part& part, int count, const NestSettings& settings);

// Parts that differ, each `times` as many times as its quantity (a job of
// `times` transitions whose parts these are), by a bottom-left fill: each part
// in turn where its top lies lowest, then its left leftmost, turned by 0°, 90°,
// 180° or 270°. Of three ways to fill the sheets, the one that needs the fewest
// sheets, then the fewest distinct sheets, is taken: every sheet with the whole
// kits (the parts in their quantities' proportion) that the first takes; or
// sheet by sheet kit by kit, the larger parts of a kit first, to the last part
// that fits; or sheet by sheet the larger kinds first, each as many times as
// it fits. A sheet that the parts left would fill alike again is counted again,
// so the work grows with the parts a sheet holds, not with `times`. A part too
// large for the sheet, also turned, is refused as above.
std::variant<Nest, NestFailure> NestParts(const std::vector<Part>& parts, const NestSettings& settings,
                                          int times = 1);

// The sheets NestParts needs for the parts when fewer than `below`; none when
// it needs `below` or more, which it may show without nesting them all, or
// when it refuses them.
std::optional<int> SheetsForParts(const std::vector<Part>& parts, const NestSettings& settings, int times,
                                  int below);

// The area a part keeps to itself among parts `gap` apart: its points within
// half the gap of it, which no other part's come within. They hold the part's
// area; above and below it, along its width, a strip half the gap deep on each
// side (or, the same way, beside it along its height); and a half disc of half
// the gap beyond each of its two extreme points across. What the parts on a
// sheet keep lies within half the gap of the margin.
long double KeptArea(const Outline& part, long double gap);

// The least sheet that takes the box inside the margin, either way, in whole
// mm: its sides in the order of the sheet's (the longer first when W > L).
Sheet LeastSheetFor(const Box& box, const NestSettings& settings);

// The most equal parts one sheet takes, by the same search: 0 when none fits.
int PartsPerSheet(const Contour& cut, const NestSettings& settings);

}  // namespace perekhod
