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

}  // namespace

void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, -scale);
  cairo_translate(cr, static_cast<double>(-left), static_cast<double>(-top));
}

PatternPath::PatternPath(const FlatPattern& pattern) : pattern_(pattern) {
  for (const Edge& edge : pattern.cut.edges) {
    std::visit(Overloaded{[](const Line&) {}, [&](const Arc& e) { arcPieces_.push_back(BezierPieces(e)); },
                          [](const Cubic&) {}},
               edge);
  }
}

// The closed contour as one path: each edge starts where the previous one ended.
void PatternPath::AppendContour(cairo_t* cr) const {
  bool first = true;
  std::size_t arcs = 0;
  for (const Edge& edge : pattern_.cut.edges) {
    if (first) MoveTo(cr, EdgeStart(edge));
    first = false;
    std::visit(Overloaded{[&](const Line& e) { LineTo(cr, e.to); },
                          [&](const Arc&) {
                            for (const Cubic& b : arcPieces_[arcs]) CurveTo(cr, b);
                            ++arcs;
                          },
                          [&](const Cubic& e) { CurveTo(cr, e); }},
               edge);
  }
  cairo_close_path(cr);
}

void PatternPath::Stroke(cairo_t* cr, double pageScale, double widthMm) const {
  const double width = widthMm / pageScale;
  SetCutLine(cr, width);
  AppendContour(cr);
  cairo_stroke(cr);
  if (pattern_.mark) {
    SetMarkLine(cr, width, 1 / pageScale);
    MoveTo(cr, pattern_.mark->from);
    LineTo(cr, pattern_.mark->to);
    cairo_stroke(cr);
  }
}

void StrokePattern(cairo_t* cr, const FlatPattern& pattern, double pageScale, double widthMm) {
  PatternPath(pattern).Stroke(cr, pageScale, widthMm);
}

}  // namespace perekhod
