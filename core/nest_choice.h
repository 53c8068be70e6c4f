#pragma once
// A nesting job's inputs (how many transitions, the sheet, the gap, the margin)
// read from their texts by the fields' number rule, the job's nesting of a
// pattern's gores, and the split into gores that needs the fewest sheets for
// the job, by nesting the gores of every count.

#include <string_view>
#include <variant>

#include "core/layouts/nesting.h"
#include "core/raschet_data.h"
#include "core/shapes/eccentric_cone.h"
#include "core/shapes/shape.h"

namespace perekhod {

inline constexpr int kMaxQuantity = 10000;

// How many transitions: a whole number from 1 to 10000 ("10", " 10 ", "1E1").
std::variant<int, NestFailure> ParseQuantity(std::string_view text);
// The sheet "W×L" as ParseSheet reads it; a refusal names the nesting's sheet.
std::variant<Sheet, NestFailure> ParseNestSheet(std::string_view text);
// The gap between parts, a number of mm above 0.
std::variant<long double, NestFailure> ParseGap(std::string_view text);
// The margin from the sheet's edge, a number of mm of at least 0.
std::variant<long double, NestFailure> ParseMargin(std::string_view text);

// The sheets of `quantity` transitions of the pattern: the concentric gore,
// alike, n times a transition (NestEqualParts); each eccentric gore, which
// differ, once a transition (NestParts).
std::variant<Nest, NestFailure> NestTransitions(const ShapePattern& pattern, int quantity,
                                                const NestSettings& settings);

// The n from 1 to 100 whose `quantity` transitions of the shape (concentric
// at an offset of 0, else eccentric), in n gores each with the allowance
// `seam`, need the fewest sheets; of equal counts of sheets the fewer gores
// (less welding). Counts whose allowance is too wide are passed over, as are
// those whose largest gore fits no sheet and those that the room the gores
// keep to themselves by area shows cannot need fewer sheets than the best so
// far. When the allowance is too wide for every count, the failure names the
// allowance. When no gore fits the sheet, the failure gives the least sheet
// that the largest gore of the most gores would fit.
std::variant<int, NestFailure> SegmentsForNest(const RaschetData& data, const EccentricShape& shape, long double seam,
                                               int quantity, const NestSettings& settings);

}  // namespace perekhod
