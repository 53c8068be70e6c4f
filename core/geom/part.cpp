/*
 * Turns a draft into a part by running its checks in sequence and throwing at the first that
 * fails. The order matters: the extents are worked out only after each contour and path is known
 * to have edges, and the sketch and the label are held against the extent only after it has been
 * confirmed itself. A finished part can still be given another label, whose position is tested
 * again.
 */
#include "core/geom/part.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/texts.h"

namespace perekhod {

namespace {

[[noreturn]] void Broken(Text what) { throw PlatformError(Tr(Text::SelfCheckFailed, {Tr(what)})); }

// Every edge ends within the tolerance of where the next one starts; `closed`
// joins the last to the first too.
bool Joined(const std::vector<Edge>& edges, bool closed, long double tolerance) {
  // An open line has one joint fewer than it has edges. With no edges the subtraction would wrap
  // round to a huge count, so callers test for empty first.
  const std::size_t joints = closed ? edges.size() : edges.size() - 1;
  for (std::size_t i = 0; i < joints; ++i) {
    // The negated <= makes a NaN distance count as a gap. The modulo leads from the last edge back
    // to the first, so a closed contour of one edge is compared with itself.
    if (!(Distance(EdgeEnd(edges[i]), EdgeStart(edges[(i + 1) % edges.size()])) <= tolerance)) return false;
  }
  return true;
}

bool Near(const Box& a, const Box& b, long double tolerance) {
  return std::fabs(a.minX - b.minX) <= tolerance && std::fabs(a.minY - b.minY) <= tolerance &&
         std::fabs(a.maxX - b.maxX) <= tolerance && std::fabs(a.maxY - b.maxY) <= tolerance;
}

// Whether a drawing that knows no cubic draws the edge as it is.
bool LineOrArc(const Edge& edge) {
  return std::visit(Overloaded{[](const Line&) { return true; }, [](const Arc&) { return true; },
                               [](const Cubic&) { return false; }},
                    edge);
}

void CheckLengths(const std::vector<Edge>& edges) {
  for (const Edge& edge : edges) {
    const long double length = Length(edge);
    if (!std::isfinite(length) || !(length > 0)) Broken(Text::SelfCheckLength);
  }
}

}  // namespace

Box LinesExtent(const Contour& cut, const std::vector<Path>& marks, const std::vector<Path>& bends) {
  Box box = Extent(cut.edges);
  for (const std::vector<Path>* paths : {&marks, &bends}) {
    for (const Path& path : *paths) Include(box, Extent(path.edges));
  }
  return box;
}

Part MakePart(PartDraft draft, long double tolerance) {
  if (draft.cut.edges.empty() || !Joined(draft.cut.edges, true, tolerance)) Broken(Text::SelfCheckOpen);
  if (draft.arcCut) {
    const std::vector<Edge>& arcs = draft.arcCut->edges;
    if (arcs.empty() || !Joined(arcs, true, tolerance)) Broken(Text::SelfCheckOpen);
    if (!std::all_of(arcs.begin(), arcs.end(), LineOrArc)) Broken(Text::SelfCheckArcCut);
    CheckLengths(arcs);
  }
  for (const std::vector<Path>* paths : {&draft.marks, &draft.bends}) {
    for (const Path& path : *paths) {
      if (path.edges.empty() || !Joined(path.edges, false, tolerance)) Broken(Text::SelfCheckOpen);
    }
  }
  CheckLengths(draft.cut.edges);
  for (const std::vector<Path>* paths : {&draft.marks, &draft.bends}) {
    for (const Path& path : *paths) CheckLengths(path.edges);
  }
  const Box exact = LinesExtent(draft.cut, draft.marks, draft.bends);
  const Box extent = draft.extent.value_or(exact);
  if (!AllFinite(extent) || !Near(extent, exact, tolerance)) Broken(Text::SelfCheckPartExtent);
  // The extent may fall short of the exact one by up to the tolerance, so a true point of the
  // outline can lie just beyond it. With tolerance 0.01 and a given maxX of 99.995, a point at x =
  // 100 still passes, as the room reaches 100.005.
  const Box room = Grown(extent, tolerance);
  for (const std::vector<Point>& curve : draft.sketch.curves) {
    for (Point p : curve) {
      if (!Contains(room, p)) Broken(Text::SelfCheckPartExtent);
    }
  }
  for (const Line& line : draft.sketch.lines) {
    if (!Contains(room, line.from) || !Contains(room, line.to)) Broken(Text::SelfCheckPartExtent);
  }
  if (draft.label && !Contains(room, draft.label->at)) Broken(Text::SelfCheckPartExtent);
  if (draft.quantity < 1) Broken(Text::SelfCheckQuantity);
  // Needs the arc cut, so it is worked out before the draft is moved into the part.
  const Box arcExtent = draft.arcCut ? LinesExtent(*draft.arcCut, draft.marks, draft.bends) : extent;
  return Part(std::move(draft), extent, arcExtent);
}

Part Labelled(Part part, const PartLabel& label) {
  // Held against the extent itself, without the margin MakePart allows.
  if (!Contains(part.extent_, label.at)) Broken(Text::SelfCheckPartExtent);
  part.draft_.label = label;
  return part;
}

}  // namespace perekhod
