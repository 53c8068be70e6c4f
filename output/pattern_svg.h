#pragma once
// The flat pattern at 1:1 as SVG for laser and vinyl cutters: one page of the
// pattern's extent plus kSvgClearance on each side, its width and height in mm,
// one user unit to the millimetre. Cut lines solid, mark lines dashed, no text.

#include <string>

#include "core/flat_pattern.h"
#include "core/raschet_data.h"

namespace perekhod {

inline constexpr double kSvgClearance = 5;

// The SVG document's bytes.
std::string PatternSvgBytes(const FlatPattern& pattern);

// Runs the pattern's self-check against `data`, then writes the SVG whole or not
// at all. Throws PlatformError with the user's message.
void WriteSvg(const std::string& fileName, const FlatPattern& pattern, const RaschetData& data);

}  // namespace perekhod
