#include "output/pattern_drawing.h"

#include <variant>
#include <vector>

#include "output/cairo_canvas.h"

namespace perekhod {

namespace {

void MoveTo(cairo_t* cr, const Point& p) {
  cairo_move_to(cr, static_cast<double>(p.x), static_cast<double>(p.y));
}

void LineTo(cairo_t* cr, const Point& p) {
  cairo_line_to(cr, static_cast<double>(p.x), static_cast<double>(p.y));
}

void CurveTo(cairo_t* cr, const Cubic& b) {
  cairo_curve_to(cr, static_cast<double>(b.p1.x), static_cast<double>(b.p1.y),
                 static_cast<double>(b.p2.x), static_cast<double>(b.p2.y),
                 static_cast<double>(b.p3.x), static_cast<double>(b.p3.y));
}

// The edges as one subpath, each edge starting where the previous one ended:
// lines as lines, arcs as the model's Bézier pieces, cubics as they are.
void AppendEdges(cairo_t* cr, const std::vector<Edge>& edges) {
  MoveTo(cr, EdgeStart(edges.front()));
  for (const Edge& edge : edges) {
    std::visit(Overloaded{[&](const Line& e) { LineTo(cr, e.to); },
                          [&](const Arc& e) {
                            for (const Cubic& b : BezierPieces(e)) CurveTo(cr, b);
                          },
                          [&](const Cubic& e) { CurveTo(cr, e); }},
               edge);
  }
}

}  // namespace

void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, static_cast<double>(-left), static_cast<double>(-top));
}

void StrokeLayout(cairo_t* cr, const Layout& layout, double pageScale, double widthMm) {
  const double width = widthMm / pageScale;
  SetCutLine(cr, width);
  bool marks = false;
  for (const Placement& placement : layout.placements) {
    const Part& part = layout.parts.at(placement.part);
    AppendEdges(cr, Placed(part.cut().edges, placement.transform));
    cairo_close_path(cr);
    marks = marks || !part.marks().empty();
  }
  cairo_stroke(cr);
  if (!marks) return;
  SetMarkLine(cr, width, 1 / pageScale);
  for (const Placement& placement : layout.placements) {
    for (const Path& mark : layout.parts.at(placement.part).marks()) {
      AppendEdges(cr, Placed(mark.edges, placement.transform));
    }
  }
  cairo_stroke(cr);
}

}  // namespace perekhod
