#pragma once
// The layout of one part as its builder placed it, in the drawing script's
// frame: what the script, the DXF, the SVG and the template draw.

#include "core/geom/layout.h"

namespace perekhod {

inline constexpr long double kScriptFrameMargin = 10;  // mm around the part

// The part once, unmoved, numbered 1. The frame is the script's zoom window:
// the part's extent with kScriptFrameMargin on every side, its bottom at
// −kScriptFrameMargin (the builders stand their parts on y = 0).
Layout OnePartLayout(Part part);

}  // namespace perekhod
