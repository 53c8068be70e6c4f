/*
 * Turns a layout into recorded path steps once, then replays them on a cairo context as often as
 * needed. The constructor places every part and sorts its lines into cuts, marks, bends and
 * numbers; the drawing methods only read these, so one object can serve many pages. They work in
 * the context's current user space, so the map to the page and the clip must be set before they
 * are called. Bends and numbers are tested against that clip, while cuts and marks are replayed
 * whole.
 */
#include "output/pattern_drawing.h"

#include <algorithm>
#include <variant>

#include "output/cairo_canvas.h"
#include "output/format.h"

namespace perekhod {

namespace {

// What the context's clip shows, in its user space.
Box Clip(cairo_t* cr) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Boxes that only touch count as overlapping, so a straight bend line, whose box has no width or
// no height, is still found.
bool Overlap(const Box& a, const Box& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// A text centred on `at` in the drawing (mm, y up), upright on the page.
void Upright(cairo_t* cr, Point at, double size, const std::string& text) {
  cairo_save(cr);
  cairo_translate(cr, static_cast<double>(at.x), static_cast<double>(at.y));
  // The drawing's y runs up, which would mirror the text, so y is flipped back around the text's
  // own point. After that, positive y is down, and 0.36 of the size lowers the baseline to centre
  // the digits: 1.8 for a size of 5.
  cairo_scale(cr, 1, -1);
  ShowText(cr, 0, size * 0.36, text, {.size = size, .align = Align::Centre});
  cairo_restore(cr);
}

}  // namespace

void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y) {
  // Cairo applies the latest call to a point first, so this order moves (left, top) to the origin,
  // then scales and flips, then shifts to (x, y). With scale 2, left 10, top 50 and x = y = 0, the
  // point (15, 40) becomes (5, -10), then (10, 20).
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, static_cast<double>(-left), static_cast<double>(-top));
}

LayoutPath::LayoutPath(const Layout& layout) {
  for (const Placement& placement : layout.placements) {
    const Part& part = layout.parts.at(placement.part);
    Append(cuts_, Placed(part.cut().edges, placement.transform));
    // Only cut contours are closed; marks and bends stay open lines.
    cuts_.push_back({Step::Kind::Close, {}});
    for (const Path& mark : part.marks()) Append(marks_, Placed(mark.edges, placement.transform));
    int number = 0;
    for (const Path& bend : part.bends()) {
      const std::vector<Edge> placed = Placed(bend.edges, placement.transform);
      // The path's last point is taken as the outer end, and the direction runs from first to
      // last. The two must differ, as their distance is divided by. Numbers follow the order of
      // the part's bends and restart with each part.
      const Point from = EdgeStart(placed.front()), to = EdgeEnd(placed.back());
      Bend& b = bends_.emplace_back(Bend{{}, Extent(placed), to, (to - from) * (1 / Distance(from, to)), ++number});
      Append(b.steps, placed);
    }
    if (const std::optional<PartLabel>& label = part.label()) {
      numbers_.push_back({placement.transform.Apply(label->at), static_cast<double>(label->height), placement.number});
    }
  }
}

// The edges as one subpath, each edge starting where the previous one ended:
// lines as lines, arcs as the model's Bézier pieces, cubics as they are.
void LayoutPath::Append(std::vector<Step>& steps, const std::vector<Edge>& edges) {
  // Needs at least one edge. The Move starts a new subpath, so paths gathered in one list are not
  // joined to each other.
  steps.push_back({Step::Kind::Move, {{}, {}, {}, EdgeStart(edges.front())}});
  for (const Edge& edge : edges) {
    std::visit(Overloaded{[&](const Line& e) { steps.push_back({Step::Kind::Line, {{}, {}, {}, e.to}}); },
                          [&](const Arc& e) {
                            for (const Cubic& b : BezierPieces(e)) steps.push_back({Step::Kind::Curve, b});
                          },
                          [&](const Cubic& e) { steps.push_back({Step::Kind::Curve, e}); }},
               edge);
  }
}

// Adds to the context's current path without clearing it; the cairo_stroke that follows each use
// empties it for the next group.
void LayoutPath::Replay(cairo_t* cr, const std::vector<Step>& steps) {
  const auto x = [](const Point& p) { return static_cast<double>(p.x); };
  const auto y = [](const Point& p) { return static_cast<double>(p.y); };
  for (const Step& s : steps) {
    const Cubic& c = s.points;
    switch (s.kind) {
      case Step::Kind::Move: cairo_move_to(cr, x(c.p3), y(c.p3)); break;
      case Step::Kind::Line: cairo_line_to(cr, x(c.p3), y(c.p3)); break;
      case Step::Kind::Curve: cairo_curve_to(cr, x(c.p1), y(c.p1), x(c.p2), y(c.p2), x(c.p3), y(c.p3)); break;
      case Step::Kind::Close: cairo_close_path(cr); break;
    }
  }
}

void LayoutPath::Stroke(cairo_t* cr, double pageScale, double widthMm) const {
  // Line widths are in user units, so the page width is divided by the scale: 0.25 mm at a scale
  // of 0.1 is 2.5 units.
  const double width = widthMm / pageScale;
  SetCutLine(cr, width);
  Replay(cr, cuts_);
  cairo_stroke(cr);
  StrokeBends(cr, pageScale, widthMm);
  if (marks_.empty()) return;
  SetMarkLine(cr, width, 1 / pageScale);
  Replay(cr, marks_);
  cairo_stroke(cr);
}

void LayoutPath::StrokeBends(cairo_t* cr, double pageScale, double widthMm) const {
  if (bends_.empty()) return;
  // Grown by a line's width, so that a bend just outside the clip still shows the part of its
  // thickness that reaches in.
  const Box shown = Grown(Clip(cr), widthMm / pageScale);
  SetBendLine(cr, widthMm / pageScale, 1 / pageScale);
  for (const Bend& bend : bends_) {
    if (Overlap(bend.extent, shown)) Replay(cr, bend.steps);
  }
  cairo_stroke(cr);
}

void LayoutPath::NumberBends(cairo_t* cr, double sizeMm) const {
  // The margin of three sizes keeps a number whose middle lies outside the clip but whose digits
  // may reach into it.
  const Box shown = Grown(Clip(cr), 3 * sizeMm);
  for (const Bend& bend : bends_) {
    // The number's middle a size beyond the end.
    const Point at = bend.outer + bend.along * sizeMm;
    if (Contains(shown, at)) Upright(cr, at, sizeMm, WholeNumberText(bend.number));
  }
}

void LayoutPath::NumberParts(cairo_t* cr) const {
  const Box clip = Clip(cr);
  for (const Number& n : numbers_) {
    // The minimum is applied before the clip test, so the margin fits the size really drawn.
    const double size = std::max(n.height, kSmallestText);
    if (Contains(Grown(clip, 3 * size), n.at)) Upright(cr, n.at, size, WholeNumberText(n.number));
  }
}

void StrokeLayout(cairo_t* cr, const Layout& layout, double pageScale, double widthMm) {
  LayoutPath(layout).Stroke(cr, pageScale, widthMm);
}

}  // namespace perekhod
