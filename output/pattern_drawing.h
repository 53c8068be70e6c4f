#pragma once
// The flat pattern on a cairo context: its paths come from the model's lines and
// from the model's own Bézier pieces of each arc, so every drawing shows the same
// curves whatever the renderer's own arc approximation.

#include <cairo.h>

#include <vector>

#include "core/flat_pattern.h"

namespace perekhod {

// Maps the drawing (mm, y up) into the current user space: the drawing point
// (left, top) lands on (x, y) and one drawing millimetre spans `scale` units,
// y running down.
void MapDrawing(cairo_t* cr, double scale, long double left, long double top, double x,
                double y);

// The pattern's paths with each arc's Bézier pieces worked out once, for a
// drawing that strokes the same pattern many times. Holds on to the pattern.
class PatternPath {
 public:
  explicit PatternPath(const FlatPattern& pattern);

  // Strokes the cut contour solid and the mark line dashed, both `widthMm` wide
  // in page millimetres whatever the drawing's scale; `pageScale` is that scale.
  void Stroke(cairo_t* cr, double pageScale, double widthMm) const;

 private:
  void AppendContour(cairo_t* cr) const;

  const FlatPattern& pattern_;
  std::vector<std::vector<Cubic>> arcPieces_;  // each arc's, in the contour's order
};

// PatternPath(pattern).Stroke(cr, pageScale, widthMm), for one stroke.
void StrokePattern(cairo_t* cr, const FlatPattern& pattern, double pageScale, double widthMm);

}  // namespace perekhod
