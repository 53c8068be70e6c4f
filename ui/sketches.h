#pragma once
// The three line drawings of the main window, as tables of window-pixel
// coordinates (x to the right, y down, from the client area's top-left corner).
// The coordinates already hold the fitting of each drawing to its picture box:
// the transition sketch keeps its proportions and is centred (433 × 253 drawn in
// the 433 × 337 box, moved down by 42); the development sketches are stretched
// over their whole boxes, so their circular arcs become elliptical.
//
// A dash-dot centre line is its dashes (lines) and its single-pixel dots.

#include <span>

namespace perekhod {

struct SketchLine {
  int x1, y1, x2, y2;
};

struct SketchDot {
  int x, y;
};

// The points (cx + a·cos t, cy − b·sin t) for t from t1 to t2 degrees, counted
// counter-clockwise from the rightward direction.
struct SketchArc {
  double cx, cy, a, b, t1, t2;
};

// A filled isosceles triangle: its tip at (tipX, tipY), its base square to the
// direction towards (towardX, towardY), at the sketch's arrow length from the tip.
struct SketchArrow {
  double tipX, tipY, towardX, towardY;
};

struct Sketch {
  std::span<const SketchLine> lines;
  std::span<const SketchDot> dots;
  std::span<const SketchArc> arcs;
  std::span<const SketchArrow> arrows;
  double arrowLength;
  double arrowWidth;  // of the base
};

extern const Sketch kTransitionSketch;  // ImagePerexod: the transition on its side
extern const Sketch kRazv1Sketch;       // ImageRazv1: the type-1 development
extern const Sketch kRazv2Sketch;       // ImageRazv2: the type-2 development

}  // namespace perekhod
