#pragma once
// The flat pattern on a cairo context: its paths come from the model's lines and
// from the model's own Bézier pieces of each arc, so every drawing shows the same
// curves whatever the renderer's own arc approximation.

#include <cairo.h>

#include "core/flat_pattern.h"

namespace perekhod {

// Maps the drawing (mm, y up) into the current user space: the drawing point
// (left, top) lands on (x, y) and one drawing millimetre spans `scale` units,
// y running down.
void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y);

// Strokes the cut contour solid and the mark line dashed, both `widthMm` wide in
// page millimetres whatever the drawing's scale; `pageScale` is that scale.
void StrokePattern(cairo_t* cr, const FlatPattern& pattern, double pageScale, double widthMm);

}  // namespace perekhod
