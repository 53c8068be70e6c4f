#pragma once
// A layout on a cairo context: its paths come from the parts' lines, from the
// model's own Bézier pieces of each arc and from the parts' cubics, so every
// drawing shows the same curves whatever the renderer's own arc approximation.
// Cut contours are solid, mark lines and bend lines dashed, each in its dash.

#include <cairo.h>

#include <vector>

#include "core/geom/layout.h"

namespace perekhod {

// Maps the drawing (mm, y up) into the current user space: the drawing point
// (left, top) lands on (x, y) and one drawing millimetre spans `scale` units,
// y running down.
void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y);

// The layout's paths, each part moved by its placement and each arc's Bézier
// pieces worked out once, for a drawing that strokes the same layout many times.
class LayoutPath {
 public:
  explicit LayoutPath(const Layout& layout);

  // Strokes every cut contour solid and every mark and bend line dashed, all
  // `widthMm` wide in page millimetres whatever the drawing's scale; `pageScale`
  // is that scale. Bend lines wholly outside the context's clip are left out, so
  // that a page showing a window of a large drawing costs what its window holds.
  void Stroke(cairo_t* cr, double pageScale, double widthMm) const;
  // Numbers each part's bend lines from 1, right to left, just beyond their
  // outer ends, `sizeMm` high in the drawing's millimetres (a drawing at 1:1);
  // those far outside the clip are left out.
  void NumberBends(cairo_t* cr, double sizeMm) const;
  // Numbers each copy of a part that says where its number goes, with the
  // placement's number, as high as the part allows (a drawing at 1:1) and at
  // least kSmallestText; those far outside the clip are left out.
  void NumberParts(cairo_t* cr) const;

 private:
  // One step of a path: a move, a line or a curve to the point(s), or a close.
  struct Step {
    enum class Kind { Move, Line, Curve, Close } kind;
    Cubic points;  // p3 is the point reached; p1, p2 the curve's handles
  };
  static void Append(std::vector<Step>& steps, const std::vector<Edge>& edges);
  static void Replay(cairo_t* cr, const std::vector<Step>& steps);
  void StrokeBends(cairo_t* cr, double pageScale, double widthMm) const;

  struct Bend {
    std::vector<Step> steps;
    Box extent;
    Point outer, along;  // the bend line's outer end and its unit direction
    int number;
  };
  struct Number {
    Point at;
    double height;
    int number;
  };

  std::vector<Step> cuts_, marks_;
  std::vector<Bend> bends_;
  std::vector<Number> numbers_;
};

// LayoutPath(layout).Stroke(cr, pageScale, widthMm), for one stroke.
void StrokeLayout(cairo_t* cr, const Layout& layout, double pageScale, double widthMm);

}  // namespace perekhod
