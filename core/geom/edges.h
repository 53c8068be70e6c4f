#pragma once
// The edges that outlines are made of, and the one way to walk them.
//
// Every medium (a drawing surface, a file format, a measurement) walks edges
// with std::visit over an overload set that names each kind:
//   std::visit(Overloaded{[&](const Line& l) {...}, [&](const Arc& a) {...},
//                         [&](const Cubic& c) {...}}, edge);
// No medium has a fallback for "any other kind", nor a generic lambda: a kind
// converts to Edge, so a generic lambda forwarding to a function overloaded for
// Edge too would take a new kind silently. Adding a kind to Edge thus stops the
// build at every medium that does not handle it yet.

#include <variant>
#include <vector>

#include "core/geom/primitives.h"

namespace perekhod {

struct Line {
  Point from, to;
};

// An arc of the circle about `centre`: from the angle `start` through `sweep`
// (radians from the x axis; counter-clockwise when sweep > 0, clockwise when < 0).
struct Arc {
  Point centre;
  long double radius = 0, start = 0, sweep = 0;
};

// A cubic Bézier curve from p0 to p3 with the handles p1 and p2.
struct Cubic {
  Point p0, p1, p2, p3;
};

using Edge = std::variant<Line, Arc, Cubic>;

// The overload set of a medium, from lambdas.
template <class... Kinds>
struct Overloaded : Kinds... {
  using Kinds::operator()...;
};
template <class... Kinds>
Overloaded(Kinds...) -> Overloaded<Kinds...>;

// A closed outline: each edge ends where the next one starts, the last where the
// first starts.
struct Contour {
  std::vector<Edge> edges;
};

// An open line of edges joined end to start: a mark or a bend line.
struct Path {
  std::vector<Edge> edges;
};

Point ArcPoint(const Arc& arc, long double angle);  // centre + radius·(cos, sin)
Point CubicPoint(const Cubic& cubic, long double t);  // t from 0 (p0) to 1 (p3)

Point EdgeStart(const Line& line);
Point EdgeStart(const Arc& arc);
Point EdgeStart(const Cubic& cubic);
Point EdgeStart(const Edge& edge);
Point EdgeEnd(const Line& line);
Point EdgeEnd(const Arc& arc);
Point EdgeEnd(const Cubic& cubic);
Point EdgeEnd(const Edge& edge);

// Lengths: exact for lines and arcs (radius · |sweep|); a cubic's by adaptive
// Gauss–Legendre quadrature to about 1e-15 of its length.
long double Length(const Line& line);
long double Length(const Arc& arc);
long double Length(const Cubic& cubic);
long double Length(const Edge& edge);

// The exact bounding boxes: a line's ends; an arc's ends and every axis extreme
// it passes (the centre ± the radius, with no trigonometry); a cubic's ends and
// the points where its derivative in x or y vanishes.
Box Extent(const Line& line);
Box Extent(const Arc& arc);
Box Extent(const Cubic& cubic);
Box Extent(const Edge& edge);
Box Extent(const std::vector<Edge>& edges);  // of at least one edge
// Grows the box by the points where the arc meets the horizontal and vertical
// lines through its centre strictly between its ends (the centre ± the radius):
// there the arc is extreme in x or y.
void IncludeAxisExtremes(Box& box, const Arc& arc);

// The shortest distance from the point to the edge: exact for lines and arcs; a
// cubic's by its nearest of 128 samples refined by halving to about 1e-12 of its size.
long double DistanceTo(const Line& line, Point p);
long double DistanceTo(const Arc& arc, Point p);
long double DistanceTo(const Cubic& cubic, Point p);
long double DistanceTo(const Edge& edge, Point p);

// The parameters strictly between 0 and 1 at which the cubic's x (inX) or y
// stands still: the roots of that coordinate's derivative, where it turns.
std::vector<long double> TurningParameters(const Cubic& cubic, bool inX);

// The arc as cubic Bézier pieces, in its own direction, each of at most 15° with
// handles of 4/3·tan(θ/4)·radius: the radial error stays below 1e-8 of the radius.
std::vector<Cubic> BezierPieces(const Arc& arc);

// The edge moved rigidly: a line's and a cubic's points, an arc's centre and
// start angle. The identity gives the edge back bit for bit.
Line Moved(const Line& line, const Transform& motion);
Arc Moved(const Arc& arc, const Transform& motion);
Cubic Moved(const Cubic& cubic, const Transform& motion);
Edge Moved(const Edge& edge, const Transform& motion);

}  // namespace perekhod
