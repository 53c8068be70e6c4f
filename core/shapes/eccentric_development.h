#pragma once
// The development of an eccentric transition's oblique cone (core/shapes/
// oblique_cone.h) in the plane: millimetres, y up.
//
// The cone is cut open along the seam generator, through the large circle's
// parameter t_s = 0 (the shortest generator) or π (the longest). The parameter
// τ = t − t_s runs from 0 to 2π along the large circle from the seam, and
// φ(τ) = θ(t_s + τ) − θ(t_s), the developed angle of its generator from the
// seam's, grows from 0 to Θ. In a frame the apex lies at `apex` and the
// generator at τ points along the angle `seamDirection` + φ(τ):
//   large curve  apex + ρ(t)·(cos, sin)(seamDirection + φ(τ)),
//   small curve  apex + k·ρ(t)·(cos, sin)(seamDirection + φ(τ)),
// both counter-clockwise about the apex as τ grows, at the speeds R and k·R.
//
// The offset is at most (DnN − DvN) / 2: the small neutral circle then lies
// within the large one in plan, and no generator leans outwards past the
// perpendicular to the ends. At the limit the wall along the shortest generator
// is perpendicular to both ends (the straight side of an eccentric reducer);
// beyond it the wall would overhang there and the developed curves would turn
// from convex to S-shaped. Within it both curves are convex, their tangents
// turning one way as τ grows, and the development never overlaps itself, since
// Θ < 2π.
//
// A gore of n is the stretch from τ = 2πj/n to 2π(j+1)/n, j = 0..n−1. It is
// placed as the whole development is: the apex on the y axis, the two edge
// generators symmetric about it (which makes the whole development symmetric
// about the y axis), the finished gore's lowest point on y = 0. An allowance of
// s mm lies along its left edge, the generator at the larger τ: a cut line
// parallel to that edge at the distance s, reached by running both curves on
// past the edge, over the neighbouring gore.

#include <optional>
#include <utility>
#include <vector>

#include "core/geom/edges.h"
#include "core/shapes/oblique_cone.h"

namespace perekhod {

enum class SeamAt { Shortest, Longest };
enum class EndCurve { Large, Small };

// The largest offset e of the axes for the neutral diameters DnN > DvN.
long double OffsetLimit(long double dnNeutral, long double dvNeutral);

// Where a stretch of the development lies: the apex, and the angle from the x
// axis of the seam generator's direction (τ = 0).
struct DevelopedFrame {
  Point apex;
  long double seamDirection = 0;
};

// Both curves at one τ: their points, their derivatives by τ and their
// curvatures (positive where they turn counter-clockwise).
struct DevelopedSample {
  Point large, small;
  Point largeVelocity, smallVelocity;
  long double largeCurvature = 0, smallCurvature = 0;
};

class EccentricDevelopment {
 public:
  EccentricDevelopment(ObliqueCone cone, SeamAt seam);

  const ObliqueCone& cone() const { return cone_; }
  SeamAt seam() const { return seam_; }
  long double FullAngle() const { return cone_.FullAngle(); }  // Θ
  long double Angle(long double tau) const;                   // φ(τ), any real τ
  // The cone's generator at t_s + τ, its angle φ(τ) from the seam's.
  Generator GeneratorAt(long double tau) const;
  long double GeneratorLength(long double tau) const;         // (1 − k)·ρ(t_s + τ)
  long double ShortestGenerator() const;                      // at t = 0
  long double LongestGenerator() const;                       // at t = π
  DevelopedSample At(const DevelopedFrame& frame, long double tau) const;

 private:
  ObliqueCone cone_;
  SeamAt seam_;
  long double seamParameter_ = 0;  // t_s
  long double seamAngle_ = 0;      // θ(t_s)
};

// The gore j of n placed, without its curves: the parameters of its edges and
// of the cut's curve ends, its frame and extents.
struct PlacedGore {
  int segments = 1, index = 0;
  long double from = 0, to = 0;            // τ of the right and the left edge
  long double largeEnd = 0, smallEnd = 0;  // τ where the cut's curves end: `to`, or past it
  DevelopedFrame frame;
  Box finished;  // of the finished gore
  Box cut;       // of the cut, the allowance included
};

// The least allowance whose cut line no longer meets both curves within the
// neighbouring gore and within a quarter turn of the edge (or, for a gore of
// more than three quarter turns, before its own far edge). An allowance must
// stay below it. The small curve, nearer the apex, is always the one that
// decides.
long double AllowanceLimit(const EccentricDevelopment& development, int segments);

// Gore j (0 to n − 1) of n with the allowance `seam` (>= 0, below AllowanceLimit).
PlacedGore PlaceGore(const EccentricDevelopment& development, int segments, int index, long double seam);

// A placed gore's lines. Each curve runs from `from` to its end, in τ's
// direction (counter-clockwise about the apex).
struct GoreLines {
  std::vector<Cubic> large, small;         // within 1e-6 mm of the exact curves
  std::size_t largeFinished = 0, smallFinished = 0;  // how many of them end by `to`
  std::vector<Edge> largeArcs, smallArcs;  // tangent-continuous arcs (lines where straight), within 0.01 mm
  Line right;                              // the generator at `from`, small curve to large
  Line left;                               // the generator at `to`, small curve to large
  std::optional<Line> allowance;           // the allowance's cut line, large curve to small
  std::vector<Line> bends;                 // bend lines, small curve to large, from right to left
};

// The gore's lines, with the bend lines that divide its large curve into
// `bendLines` equal parts between its edges (none when below 2).
GoreLines DrawGore(const EccentricDevelopment& development, const PlacedGore& gore, int bendLines);

// The whole development's points for a drawing by points through which a cubic
// spline stays within 0.01 mm of the curves: equal steps of τ from the right end
// (τ = 0) to the left one (τ = 2π), at least 17 on each curve.
struct ScriptPoints {
  std::vector<Point> large, small;
};
ScriptPoints SplinePoints(const EccentricDevelopment& development, const PlacedGore& whole);

}  // namespace perekhod
