#pragma once
// Parts that differ side by side, each once: the gores of an eccentric
// transition as the DXF, the SVG and the template draw them.

#include <vector>

#include "core/geom/layout.h"

namespace perekhod {

inline constexpr long double kPartRowGap = 20;  // mm between neighbours

// The parts left to right in their order, kPartRowGap apart, each moved along
// x only (the first not at all), so that every part keeps its bottom where its
// builder stood it; numbered from 1. The frame is the row's extent.
Layout PartRow(std::vector<Part> parts);

}  // namespace perekhod
