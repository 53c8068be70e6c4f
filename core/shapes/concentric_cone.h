#pragma once
// The concentric transition's development: the shape builder that every drawing
// of it comes from (the script, the DXF, the template, the window's preview).
// Millimetres, y up, in the script's frame: the finished pattern (or gore) is
// symmetric about the y axis and its lowest point lies on y = 0.
//
// The pattern is an annular sector of half angle α with the radii Rk (outer) and
// Rkm (inner) about the cone's apex. For the whole development α = A; a gore of n
// is the sector of half angle A / n, placed like the whole one. An allowance of a
// mm lies along the gore's left radial edge (x < 0): a cut line parallel to that
// edge at the distance a, reached by extending the outer arc by asin(a / Rk) and
// the inner one by asin(a / Rkm). The finished left edge is then a mark line.

#include <optional>

#include "core/geom/part.h"
#include "core/gore_split.h"
#include "core/raschet_data.h"

namespace perekhod {

// The least allowance that reaches the other radial edge of a gore of n: the
// allowance line then meets the neighbouring gore's far edge (or, when the gore
// is more than a half circle, its own far edge). An allowance must stay below it.
long double SeamLimit(const RaschetData& data, int segments);

// Checks n (1 to 100) and the allowance (>= 0, below SeamLimit) of a calculated record.
// A too-wide allowance's refusal advises what admits it: a smaller allowance, or
// also fewer gores, or also more gores, as some count from 1 to 100 allows.
std::optional<GoreInputFailure> CheckGoreSplit(const RaschetData& data, const GoreSplit& gore);

// One gore's sector (the whole pattern when n = 1) as the builder computes it,
// before the self-check.
//
// The cut contour has four edges, counter-clockwise, starting at the right end of
// the outer arc:
//   edges[0]  Arc   the outer arc, counter-clockwise, from the right end (angle
//                   π/2 − α) to the left end (π/2 + α, plus asin(a/Rk) with an allowance);
//   edges[1]  Line  the left edge, outer end to inner end (the allowance line when a > 0);
//   edges[2]  Arc   the inner arc, clockwise, from the left end back to the right end;
//   edges[3]  Line  the right edge, inner end to outer end.
// All gores are identical: the drawings draw this one and say how many to cut.
struct ConcentricSector {
  GoreSplit gore;
  long double outerRadius = 0;  // Rk
  long double innerRadius = 0;  // Rkm
  long double halfAngle = 0;    // α = A / n, half the finished gore's angle
  long double boundaryTerm = 0; // cos α (narrow) or sin(α − π/2) (wide), see the points below
  Point centre;                 // the apex: the arcs' common centre, on the y axis
  Arc outer, inner;             // the finished gore's arcs, counter-clockwise
  Contour cut;
  std::optional<Line> mark;     // with an allowance: the finished left edge, inner to outer end
  Box extent;                   // of the cut contour, the allowance included
};

// The sector of the calculated record split by `gore`. Throws PlatformError with
// the check's message when the split is not admissible (CheckGoreSplit).
//
// The finished boundary's points are computed by fixed expressions, whose
// roundings the drawing script's bytes keep. A sector narrower than a half
// circle (2α < π) takes φ from the y axis, clockwise (α at the right end, −α at
// the left); a wider one takes ψ from the x axis, counter-clockwise (π/2 − α at
// the right end, π/2 + α at the left):
//   narrow  inner (sin φ·Rkm, (cos φ − cos α)·Rkm)   outer (sin φ·Rk, cos φ·Rk − cos α·Rkm)
//   wide    inner (cos ψ·Rkm, sin ψ·Rkm + s·Rk)      outer (cos ψ·Rk, (sin ψ + s)·Rk),
//           s = sin(α − π/2)
ConcentricSector BuildSector(const RaschetData& data, const GoreSplit& gore = {});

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

// The sector's invariants against the record: the cut is two arcs and two lines,
// closed (gaps below 1e-9 of Rk); the finished arcs are π × DnNeutral / n and
// π × DvNeutral / n long (to 1e-12 relative); the radial edges are Rk − Rkm
// long; the allowance line lies at the distance a from the mark line; the
// finished gore is symmetric about the y axis with its lowest point on y = 0;
// the whole pattern's extent is B1 × B2. Throws PlatformError naming the broken
// invariant.
SelfCheckReport VerifySector(const ConcentricSector& sector, const RaschetData& data);

// The number of points the drawing script takes on each arc, from the right end
// to the left one in equal steps of angle.
inline constexpr int kScriptPointsPerArc = 17;

// A gore built and checked: its sector, what the self-check measured, and the
// part the drawings draw. The part's cut and mark line are the sector's; it is
// to be cut n times; its sketch is the finished gore by points (the inner arc's
// kScriptPointsPerArc points, then the outer's, then the right and the left
// edge, each from the inner end to the outer one); its bendLines − 1 bend lines
// are radii at equal angles that divide the finished gore into bendLines equal
// parts, from the inner arc to the outer one, right to left.
struct ConcentricPattern {
  ConcentricSector sector;
  SelfCheckReport check;
  Part part;
};

// The sector of `gore`, its self-check and its part. Throws PlatformError for an
// inadmissible split or a broken invariant.
ConcentricPattern BuildConcentricPattern(const RaschetData& data, const GoreSplit& gore = {}, int bendLines = 0);

}  // namespace perekhod
