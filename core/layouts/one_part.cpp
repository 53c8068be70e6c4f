/*
 * Builds a one-part layout, copying the frame out of the part's extent before the part itself is
 * moved into the layout.
 */
#include "core/layouts/one_part.h"

#include <utility>

namespace perekhod {

Layout OnePartLayout(Part part) {
  const Box& e = part.extent();
  const Box frame{e.minX - kScriptFrameMargin, -kScriptFrameMargin, e.maxX + kScriptFrameMargin,
                  e.maxY + kScriptFrameMargin};
  Layout layout;
  layout.parts.push_back(std::move(part));
  layout.placements.push_back({0, Transform(), 1});
  layout.frame = frame;
  return layout;
}

}  // namespace perekhod
