#include "output/pattern_drawing.h"

#include <variant>

#include "output/cairo_canvas.h"
#include "output/format.h"

namespace perekhod {

void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, static_cast<double>(-left), static_cast<double>(-top));
}

LayoutPath::LayoutPath(const Layout& layout) {
  for (const Placement& placement : layout.placements) {
    const Part& part = layout.parts.at(placement.part);
    Append(cuts_, Placed(part.cut().edges, placement.transform));
    cuts_.push_back({Step::Kind::Close, {}});
    for (const Path& mark : part.marks()) Append(marks_, Placed(mark.edges, placement.transform));
    int number = 0;
    for (const Path& bend : part.bends()) {
      const std::vector<Edge> placed = Placed(bend.edges, placement.transform);
      Append(bends_, placed);
      const Point from = EdgeStart(placed.front()), to = EdgeEnd(placed.back());
      bendEnds_.push_back({to, (to - from) * (1 / Distance(from, to)), ++number});
    }
  }
}

// The edges as one subpath, each edge starting where the previous one ended:
// lines as lines, arcs as the model's Bézier pieces, cubics as they are.
void LayoutPath::Append(std::vector<Step>& steps, const std::vector<Edge>& edges) {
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
  SetBendLine(cr, widthMm / pageScale, 1 / pageScale);
  Replay(cr, bends_);
  cairo_stroke(cr);
}

void LayoutPath::NumberBends(cairo_t* cr, double sizeMm) const {
  for (const BendEnd& end : bendEnds_) {
    // The number's middle a size beyond the end, upright in the y-up drawing.
    const Point at = end.outer + end.along * sizeMm;
    cairo_save(cr);
    cairo_translate(cr, static_cast<double>(at.x), static_cast<double>(at.y));
    cairo_scale(cr, 1, -1);
    ShowText(cr, 0, sizeMm * 0.36, WholeNumberText(end.number), {.size = sizeMm, .align = Align::Centre});
    cairo_restore(cr);
  }
}

void StrokeLayout(cairo_t* cr, const Layout& layout, double pageScale, double widthMm) {
  LayoutPath(layout).Stroke(cr, pageScale, widthMm);
}

}  // namespace perekhod
