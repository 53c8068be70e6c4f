#pragma once
// The true distance between edges: lines as segments, arcs as circular arcs, in
// extended precision; a cubic is taken as the arcs and lines that a cut is made
// of (within kCutTolerance of it, core/geom/arc_fit.h). Edges that meet are 0
// apart. The nesting places parts by these distances, and its tests prove the
// placements with them.

#include <variant>
#include <vector>

#include "core/geom/edges.h"

namespace perekhod {

// A segment made ready for distance queries.
struct Segment {
  Point from, to;
  Box box;
};

// An arc made ready for distance queries: its end points, the unit directions
// from the centre to them ordered counter-clockwise (`low` to `high` through
// `span` radians, whichever way the arc runs), its direction, and its exact box.
struct Bow {
  Point centre;
  long double radius = 0;
  Point from, to;
  Point low, high;
  long double span = 0;
  bool counterClockwise = true;
  Box box;
};

using Piece = std::variant<Segment, Bow>;

// A closed contour made ready for distance queries, with its exact box.
struct Outline {
  std::vector<Piece> pieces;
  Box box;
};

std::vector<Piece> Prepare(const Edge& edge);
Outline Prepare(const Contour& contour);
// The outline moved by `offset`: every point and box moved, every direction kept.
Outline Moved(const Outline& outline, Point offset);
Piece Moved(const Piece& piece, Point offset);
// The outline turned by quarterTurns × 90° about the origin, exactly: each
// coordinate is kept or negated and swapped.
Outline Turned(const Outline& outline, int quarterTurns);
Point Turned(Point p, int quarterTurns);
Box Turned(const Box& box, int quarterTurns);

// The area the outline encloses: positive when it runs counter-clockwise.
long double SignedArea(const Outline& outline);

long double Distance(Point p, const Piece& piece);
long double Distance(const Piece& a, const Piece& b);
long double Distance(const Edge& a, const Edge& b);
// The least distance between the two outlines' edges: 0 when they cross.
long double Distance(const Outline& a, const Outline& b);

// Whether every edge of `a` is at least `gap` from every edge of `b` moved by
// `offset`; quicker than the distance, since it stops at the first pair that is
// nearer, and it moves no copy of `b`.
bool Clear(const Outline& a, const Outline& b, long double gap, Point offset = {});

// Whether p lies inside the closed outline. The answer is sure when p is off
// the outline's edges; the nesting asks only about points at least a gap away.
bool Encloses(const Outline& outline, Point p);

// Whether `a` and `b` moved by `offset` have no point in common and are at
// least `gap` apart: their edges are, and neither lies inside the other.
bool Apart(const Outline& a, const Outline& b, long double gap, Point offset = {});

// The distance between two boxes: 0 when they overlap or touch.
long double Distance(const Box& a, const Box& b);

}  // namespace perekhod
