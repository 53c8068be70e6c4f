#pragma once
// The split into gores that needs the fewest sheets for a job of several
// transitions, by nesting the gores of every count.

#include <variant>

#include "core/layouts/nesting.h"
#include "core/raschet_data.h"

namespace perekhod {

inline constexpr int kMaxQuantity = 10000;

// The n from 1 to 100 whose `quantity` × n gores, each with the allowance
// `seam`, need the fewest sheets; of equal counts of sheets the fewer gores
// (less welding). Counts whose allowance is too wide are passed over. When no
// gore fits the sheet, the failure gives the least sheet that the smallest
// gore would fit.
std::variant<int, NestFailure> SegmentsForNest(const RaschetData& data, long double seam, int quantity,
                                               const NestSettings& settings);

}  // namespace perekhod
