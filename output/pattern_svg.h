#pragma once
// A layout at 1:1 as SVG for laser and vinyl cutters: one page of the extent of
// what is drawn plus kSvgClearance on each side, its width and height in mm,
// one user unit to the millimetre. Cut lines solid, mark and bend lines dashed
// (each in its own dash), no text.

#include <string>

#include "core/geom/layout.h"

namespace perekhod {

inline constexpr double kSvgClearance = 5;

// The SVG document's bytes.
std::string PatternSvgBytes(const Layout& layout);

// Writes the SVG whole or not at all. Throws PlatformError with the user's message.
void WriteSvg(const std::string& fileName, const Layout& layout);

}  // namespace perekhod
