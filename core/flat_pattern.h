#pragma once
// The flat pattern as a geometric object: the one source of every drawing (the
// script, the DXF, the printable template, the window's preview). Millimetres,
// y up. The frame is that of the drawing script: the finished pattern (or gore)
// is symmetric about the y axis and its lowest point lies on y = 0.
//
// The pattern is an annular sector of half angle α with the radii Rk (outer) and
// Rkm (inner) about the cone's apex. For the whole development α = A; a gore of n
// is the sector of half angle A / n, placed like the whole one. An allowance of a
// mm lies along the gore's left radial edge (x < 0): a cut line parallel to that
// edge at the distance a, reached by extending the outer arc by asin(a / Rk) and
// the inner one by asin(a / Rkm). The finished left edge is then a mark line.

#include <optional>
#include <vector>

#include "core/geom/edges.h"
#include "core/raschet_data.h"

namespace perekhod {

// How the development is split: n equal gores (1 to 100), each with the seam
// allowance `seam` in mm (>= 0). The default is the whole pattern.
struct GoreSplit {
  int segments = 1;
  long double seam = 0;
};

// One gore (the whole pattern when n = 1) in the script's frame.
//
// The cut contour has four edges, counter-clockwise, starting at the right end of
// the outer arc:
//   edges[0]  Arc   the outer arc, counter-clockwise, from the right end (angle
//                   π/2 − α) to the left end (π/2 + α, plus asin(a/Rk) with an allowance);
//   edges[1]  Line  the left edge, outer end to inner end (the allowance line when a > 0);
//   edges[2]  Arc   the inner arc, clockwise, from the left end back to the right end;
//   edges[3]  Line  the right edge, inner end to outer end.
// All gores are identical: the outputs draw this one and say how many to cut.
struct FlatPattern {
  GoreSplit gore;
  long double outerRadius = 0;  // Rk
  long double innerRadius = 0;  // Rkm
  long double halfAngle = 0;    // α = A / n, half the finished gore's angle
  long double boundaryTerm = 0; // cos α (narrow) or sin(α − π/2) (wide), see BoundaryPoint
  Point centre;                 // the apex: the arcs' common centre, on the y axis
  Arc outer, inner;             // the finished gore's arcs, counter-clockwise
  Contour cut;
  std::optional<Line> mark;     // with an allowance: the finished left edge, inner to outer end
  Box extent;                   // of the cut contour, the allowance included
};

// The pattern of the calculated record split by `gore`. Throws PlatformError with
// the check's message when the split is not admissible (CheckGoreSplit in
// core/gores.h).
FlatPattern BuildFlatPattern(const RaschetData& data, const GoreSplit& gore = {});

// The finished boundary by the parameter its shape is drawn with. A sector
// narrower than a half circle (2α < π) takes φ from the y axis, clockwise (α at
// the right end, −α at the left); a wider one takes ψ from the x axis,
// counter-clockwise (π/2 − α at the right end, π/2 + α at the left). The points are
// computed by fixed expressions, whose roundings the drawing script's bytes keep:
//   narrow  inner (sin φ·Rkm, (cos φ − cos α)·Rkm)   outer (sin φ·Rk, cos φ·Rk − cos α·Rkm)
//   wide    inner (cos ψ·Rkm, sin ψ·Rkm + s·Rk)      outer (cos ψ·Rk, (sin ψ + s)·Rk),
//           s = sin(α − π/2)
enum class Ring { Inner, Outer };
Point BoundaryPoint(const FlatPattern& pattern, Ring ring, long double parameter);
// Both rings' points at one parameter, the same values as BoundaryPoint gives.
struct RadialPoints {
  Point inner, outer;
};
RadialPoints BoundaryPoints(const FlatPattern& pattern, long double parameter);
long double RightEndParameter(const FlatPattern& pattern);
long double LeftEndParameter(const FlatPattern& pattern);
// The parameter at t from 0 (right end) to 2 (left end) in equal steps of angle:
// α − t·α (narrow) or (π/2 − α) + t·α (wide).
long double SampleParameter(const FlatPattern& pattern, long double t);

// What the self-check measured, for the window and the reports.
struct SelfCheckReport {
  int segments = 1;
  long double outerArcLength = 0;  // finished outer arc of one gore = π × DnNeutral / n
  long double innerArcLength = 0;  // finished inner arc of one gore = π × DvNeutral / n
  long double dnNeutral = 0, dvNeutral = 0;
  long double radialEdge = 0;      // Rk − Rkm
  long double largestGap = 0;      // between consecutive edges of the cut
  Box wholeExtent;                 // of the whole pattern: B1 × B2
};

// Verifies the pattern's invariants against the record: the cut is closed (gaps
// below 1e-9 of Rk); the finished arcs are π × DnNeutral / n and π × DvNeutral / n
// long (to 1e-12 relative); the radial edges are Rk − Rkm long; the allowance line
// lies at the distance a from the mark line; the finished gore is symmetric about
// the y axis with its lowest point on y = 0; the whole pattern's extent is B1 × B2.
// Throws PlatformError naming the broken invariant.
SelfCheckReport VerifyFlatPattern(const FlatPattern& pattern, const RaschetData& data);

}  // namespace perekhod
