#pragma once
// Parts placed on a frame: the sheet, the paper, or the drawing script's frame.
// Layout builders (core/layouts/) make layouts; writers draw them.

#include <cstddef>
#include <vector>

#include "core/geom/part.h"

namespace perekhod {

// One copy of parts[part] moved by `transform`, numbered for the drawing.
struct Placement {
  std::size_t part = 0;
  Transform transform;
  int number = 0;
};

struct Layout {
  std::vector<Part> parts;
  std::vector<Placement> placements;
  Box frame;
};

// The edges moved by a placement's transform (the identity keeps their bits).
std::vector<Edge> Placed(const std::vector<Edge>& edges, const Transform& transform);

// The placed copy's extent: the part's own under the identity, its moved corners
// under whole quarter turns, else the exact extent of the moved lines.
Box PlacedExtent(const Layout& layout, const Placement& placement);
// The extent of every placed copy; the frame when nothing is placed.
Box DrawnExtent(const Layout& layout);

}  // namespace perekhod
