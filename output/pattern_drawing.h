#pragma once
// A layout on a cairo context: its paths come from the parts' lines, from the
// model's own Bézier pieces of each arc and from the parts' cubics, so every
// drawing shows the same curves whatever the renderer's own arc approximation.

#include <cairo.h>

#include "core/geom/layout.h"

namespace perekhod {

// Maps the drawing (mm, y up) into the current user space: the drawing point
// (left, top) lands on (x, y) and one drawing millimetre spans `scale` units,
// y running down.
void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y);

// Strokes every placed part's cut contour solid and its mark lines dashed, all
// `widthMm` wide in page millimetres whatever the drawing's scale; `pageScale`
// is that scale.
void StrokeLayout(cairo_t* cr, const Layout& layout, double pageScale, double widthMm);

}  // namespace perekhod
