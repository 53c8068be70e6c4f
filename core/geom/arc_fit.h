#pragma once
// A cubic as circular arcs and lines, for the media that know no other curves
// (the DXF): the cubic is halved until an arc through its ends and its middle
// (or the chord, where it is straight) stays within the tolerance of it.

#include <vector>

#include "core/geom/edges.h"

namespace perekhod {

// How far the arcs and lines that stand for a cubic in a cut may lie from it
// (mm): the DXF cuts them, and the nesting spaces them.
inline constexpr long double kCutTolerance = 0.001L;

// Arcs and lines from the cubic's start to its end, in its direction, each
// within `tolerance` mm of the cubic at 16 points of its piece and as long as
// that piece within `tolerance`; consecutive pieces meet at points of the cubic.
std::vector<Edge> ArcsAlong(const Cubic& cubic, long double tolerance);

}  // namespace perekhod
