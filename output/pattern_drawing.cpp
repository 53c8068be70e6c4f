#include "output/pattern_drawing.h"

#include <variant>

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

// The closed contour as one path: each edge starts where the previous one ended.
void AppendContour(cairo_t* cr, const Contour& contour) {
  bool first = true;
  for (const Edge& edge : contour.edges) {
    if (first) MoveTo(cr, EdgeStart(edge));
    first = false;
    std::visit(Overloaded{[&](const Line& e) { LineTo(cr, e.to); },
                          [&](const Arc& e) {
                            for (const Cubic& b : BezierPieces(e)) CurveTo(cr, b);
                          },
                          [&](const Cubic& e) { CurveTo(cr, e); }},
               edge);
  }
  cairo_close_path(cr);
}

}  // namespace

void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, static_cast<double>(-left), static_cast<double>(-top));
}

void StrokePattern(cairo_t* cr, const FlatPattern& pattern, double pageScale, double widthMm) {
  const double width = widthMm / pageScale;
  SetCutLine(cr, width);
  AppendContour(cr, pattern.cut);
  cairo_stroke(cr);
  if (pattern.mark) {
    SetMarkLine(cr, width, 1 / pageScale);
    MoveTo(cr, pattern.mark->from);
    LineTo(cr, pattern.mark->to);
    cairo_stroke(cr);
  }
}

}  // namespace perekhod
