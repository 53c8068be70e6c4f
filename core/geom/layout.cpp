/*
 * Moves a part's edges to where a copy stands and joins the boxes of the copies into one,
 * measuring moved lines afresh only when the turn leaves no shorter exact way.
 */
#include "core/geom/layout.h"

namespace perekhod {

std::vector<Edge> Placed(const std::vector<Edge>& edges, const Transform& transform) {
  if (transform.IsIdentity()) return edges;
  std::vector<Edge> moved;
  moved.reserve(edges.size());
  for (const Edge& edge : edges) moved.push_back(Moved(edge, transform));
  return moved;
}

Box PlacedExtent(const Layout& layout, const Placement& placement) {
  const Part& part = layout.parts.at(placement.part);
  const Transform& t = placement.transform;
  if (t.IsIdentity()) return part.extent();
  const Box& e = part.extent();
  // Two opposite corners are enough, since Include sorts out the new minimum and maximum: (0, 0)
  // and (4, 2) after one quarter turn are (0, 0) and (-2, 4), so x runs from -2 to 0.
  if (t.quarterTurns() >= 0) {
    Box box = PointBox(t.Apply({e.minX, e.minY}));
    Include(box, t.Apply({e.maxX, e.maxY}));
    return box;
  }
  Box box = Extent(Placed(part.cut().edges, t));
  for (const std::vector<Path>* paths : {&part.marks(), &part.bends()}) {
    for (const Path& path : *paths) Include(box, Extent(Placed(path.edges, t)));
  }
  return box;
}

Box DrawnExtent(const Layout& layout) {
  if (layout.placements.empty()) return layout.frame;
  Box box = PlacedExtent(layout, layout.placements.front());
  for (const Placement& placement : layout.placements) Include(box, PlacedExtent(layout, placement));
  return box;
}

}  // namespace perekhod
