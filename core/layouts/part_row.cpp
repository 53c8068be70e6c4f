/*
 * Lays parts in a row, carrying each one's shifted right edge forward to place the next.
 */
#include "core/layouts/part_row.h"

#include <utility>

namespace perekhod {

Layout PartRow(std::vector<Part> parts) {
  Layout layout;
  long double right = 0;  // of the row so far
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Box& e = parts[i].extent();
    const Transform move = i == 0 ? Transform() : Transform::Shift({right + kPartRowGap - e.minX, 0});
    layout.placements.push_back({i, move, static_cast<int>(i + 1)});
    right = move.Apply({e.maxX, 0}).x;
  }
  // Moved in after the loop has read the extents, and before DrawnExtent measures the layout.
  layout.parts = std::move(parts);
  layout.frame = DrawnExtent(layout);
  return layout;
}

}  // namespace perekhod
