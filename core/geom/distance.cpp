#include "core/geom/distance.h"

#include <algorithm>
#include <cmath>

#include "core/fp.h"
#include "core/geom/arc_fit.h"
#include "core/precise_math.h"

namespace perekhod {

namespace {

// Lengths by the square root of the sum of squares: quick, and exact enough at
// the sizes of sheets.
long double Norm(Point v) { return std::sqrt(Dot(v, v)); }
long double Between(Point a, Point b) { return Norm(a - b); }

const Box& BoxOf(const Piece& piece) {
  return std::visit([](const auto& p) -> const Box& { return p.box; }, piece);
}

// Whether the direction v (from the centre) lies on the bow, its ends included.
bool Covers(const Bow& bow, Point v) {
  if (bow.span >= 2 * fp::kPi) return true;
  if (bow.span <= fp::kPi) {
    // Between the two ends; a bow too short to tell its ends apart also wants
    // v on its side of the centre.
    return Cross(bow.low, v) >= 0 && Cross(v, bow.high) >= 0 &&
           (bow.span >= fp::kHalfPi || Dot(v, (bow.low + bow.high)) >= 0);
  }
  // More than a half turn: everything but the open gap from `high` on to `low`.
  return !(Cross(bow.high, v) > 0 && Cross(v, bow.low) > 0);
}

// Whether two bows on one circle share a point: one holds an end of the other.
bool Overlap(const Bow& a, const Bow& b) {
  return Covers(a, b.low) || Covers(a, b.high) || Covers(b, a.low) || Covers(b, a.high);
}

long double EndDistances(const Piece& a, const Piece& b) {
  const auto ends = [](const Piece& p) {
    return std::visit([](const auto& q) { return std::pair{q.from, q.to}; }, p);
  };
  const auto [a0, a1] = ends(a);
  const auto [b0, b1] = ends(b);
  return std::min({Distance(a0, b), Distance(a1, b), Distance(b0, a), Distance(b1, a)});
}

long double PointToSegment(Point p, const Segment& s) {
  const Point d = (s.to - s.from);
  const Point v = (p - s.from);
  if (Dot(v, d) <= 0) return Norm(v);
  if (Dot((p - s.to), d) >= 0) return Between(p, s.to);
  return std::fabs(Cross(d, v)) / Norm(d);
}

long double PointToBow(Point p, const Bow& b) {
  const Point v = (p - b.centre);
  const long double d = Norm(v);
  if (d == 0) return b.radius;
  if (Covers(b, v)) return std::fabs(d - b.radius);
  return std::min(Between(p, b.from), Between(p, b.to));
}

bool Opposite(long double a, long double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); }

long double SegmentToSegment(const Segment& a, const Segment& b) {
  const Point da = (a.to - a.from);
  const Point db = (b.to - b.from);
  if (Opposite(Cross(da, (b.from - a.from)), Cross(da, (b.to - a.from))) &&
      Opposite(Cross(db, (a.from - b.from)), Cross(db, (a.to - b.from)))) {
    return 0;
  }
  // Apart (or touching, or along one line): the nearest points include an end.
  return EndDistances(a, b);
}

long double SegmentToBow(const Segment& s, const Bow& b) {
  const Point d = (s.to - s.from);
  const long double length2 = Dot(d, d);
  if (length2 == 0) return PointToBow(s.from, b);
  // Where the line from + t·d meets the circle: t² |d|² + 2 t (f·d) + |f|² − r² = 0.
  const Point f = (s.from - b.centre);
  const long double half = Dot(f, d);
  const long double disc = half * half - length2 * (Dot(f, f) - b.radius * b.radius);
  if (disc >= 0) {
    const long double root = std::sqrt(disc);
    for (long double t : {(-half - root) / length2, (-half + root) / length2}) {
      if (t >= 0 && t <= 1 && Covers(b, (f + (d * t)))) return 0;
    }
  }
  long double best = EndDistances(s, b);
  // Inside both: the segment's foot of the centre against the circle's points on
  // the normal through the centre.
  const long double t = -half / length2;
  if (t > 0 && t < 1) {
    const long double length = std::sqrt(length2);
    const Point normal{-d.y / length, d.x / length};
    const long double footOffset = Cross(d, f) / length;  // the foot is centre + footOffset·normal
    for (long double side : {1.0L, -1.0L}) {
      if (Covers(b, (normal * side))) best = std::min(best, std::fabs(footOffset - side * b.radius));
    }
  }
  return best;
}

long double BowToBow(const Bow& a, const Bow& b) {
  const Point w = b.centre - a.centre;
  const long double d = Norm(w);
  const long double ends = EndDistances(a, b);
  if (d == 0) return Overlap(a, b) ? std::min(ends, std::fabs(a.radius - b.radius)) : ends;
  const Point u = w * (1 / d);
  if (d <= a.radius + b.radius && d >= std::fabs(a.radius - b.radius)) {
    const long double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2 * d);
    const long double across = std::sqrt(std::max(0.0L, a.radius * a.radius - along * along));
    for (long double side : {1.0L, -1.0L}) {
      const Point v = ((u * along) + (Point{-u.y, u.x} * side * across));  // from a's centre
      if (Covers(a, v) && Covers(b, (v - w))) return 0;
    }
  }
  // Inside both: the circles' points on the line of centres.
  long double best = ends;
  for (long double sa : {1.0L, -1.0L}) {
    if (!Covers(a, (u * sa))) continue;
    for (long double sb : {1.0L, -1.0L}) {
      if (Covers(b, (u * sb))) best = std::min(best, std::fabs(d + sb * b.radius - sa * a.radius));
    }
  }
  return best;
}

// The angle through which the direction from p turns along the piece.
long double Turn(Point p, const Segment& s) {
  const Point a = (s.from - p);
  const Point b = (s.to - p);
  return std::atan2(Cross(a, b), Dot(a, b));
}

long double Turn(Point p, const Bow& bow) {
  const Point a = (bow.from - p);
  const Point b = (bow.to - p);
  const long double chord = std::atan2(Cross(a, b), Dot(a, b));
  // From outside the circle the bow is seen within less than a half turn, and the
  // chord's angle is the turn. From inside, the direction turns the bow's way
  // all along, by less than a whole turn.
  const Point c = (bow.centre - p);
  if (!(Dot(c, c) < bow.radius * bow.radius)) return chord;
  if (bow.counterClockwise) return chord > 0 ? chord : chord + 2 * fp::kPi;
  return chord < 0 ? chord : chord - 2 * fp::kPi;
}

// A bound below the distance of two pieces, from their circles alone: the
// distance between two circles, or between a circle and the nearest and
// farthest points of a segment.
long double CircleBound(const Segment&, const Segment&) { return 0; }
long double CircleBound(const Segment& s, const Bow& b) {
  const long double nearest = PointToSegment(b.centre, s);
  const long double farthest = std::max(Between(b.centre, s.from), Between(b.centre, s.to));
  return std::max(nearest - b.radius, b.radius - farthest);
}
long double CircleBound(const Bow& b, const Segment& s) { return CircleBound(s, b); }
long double CircleBound(const Bow& a, const Bow& b) {
  const long double d = Between(a.centre, b.centre);
  return std::max(d - a.radius - b.radius, std::fabs(a.radius - b.radius) - d);
}

// Whether two boxes lie clearly more than `gap` apart along one axis: then the
// distance between them is at least `gap` however it is rounded, and the
// square root need not be taken.
bool ApartAlongAnAxis(const Box& a, const Box& b, long double gap) {
  const long double sure = gap * (1 + 1e-15L);
  return b.minX - a.maxX > sure || a.minX - b.maxX > sure || b.minY - a.maxY > sure || a.minY - b.maxY > sure;
}

bool BoxesApart(const Box& a, const Box& b, long double gap) {
  return ApartAlongAnAxis(a, b, gap) || Distance(a, b) >= gap;
}

// Whether two pieces are nearer than `gap`.
bool Nearer(const Piece& a, const Piece& b, long double gap) {
  if (BoxesApart(BoxOf(a), BoxOf(b), gap)) return false;
  if (std::visit([](const auto& p, const auto& q) { return CircleBound(p, q); }, a, b) >= gap) return false;
  return Distance(a, b) < gap;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
         inner.maxY <= outer.maxY;
}

Point FirstPoint(const Outline& outline) {
  return std::visit([](const auto& p) { return p.from; }, outline.pieces.front());
}

}  // namespace

void AddPieces(const Edge& edge, std::vector<Piece>& pieces) {
  std::visit(Overloaded{
                 [&](const Line& line) { pieces.push_back(Segment{line.from, line.to, Extent(line)}); },
                 [&](const Arc& arc) {
                   const long double end = arc.start + arc.sweep;
                   const Point start{fp::Cos(arc.start), fp::Sin(arc.start)};
                   const Point finish{fp::Cos(end), fp::Sin(end)};
                   Bow bow;
                   bow.centre = arc.centre;
                   bow.radius = arc.radius;
                   bow.from = EdgeStart(arc);
                   bow.to = EdgeEnd(arc);
                   bow.counterClockwise = arc.sweep >= 0;
                   bow.low = bow.counterClockwise ? start : finish;
                   bow.high = bow.counterClockwise ? finish : start;
                   bow.span = std::fabs(arc.sweep);
                   bow.box = Extent(arc);
                   pieces.push_back(bow);
                 },
                 [&](const Cubic& cubic) {
                   for (const Edge& piece : ArcsAlong(cubic, kCutTolerance)) AddPieces(piece, pieces);
                 },
             },
             edge);
}

std::vector<Piece> Prepare(const Edge& edge) {
  std::vector<Piece> pieces;
  AddPieces(edge, pieces);
  return pieces;
}

Outline Prepare(const Contour& contour) {
  Outline outline;
  for (const Edge& edge : contour.edges) AddPieces(edge, outline.pieces);
  outline.box = BoxOf(outline.pieces.front());
  for (const Piece& piece : outline.pieces) Include(outline.box, BoxOf(piece));
  return outline;
}

Piece Moved(const Piece& piece, Point offset) {
  return std::visit(Overloaded{
                        [&](const Segment& s) -> Piece {
                          return Segment{(s.from + offset), (s.to + offset), Moved(s.box, offset)};
                        },
                        [&](const Bow& b) -> Piece {
                          Bow moved = b;
                          moved.centre = (b.centre + offset);
                          moved.from = (b.from + offset);
                          moved.to = (b.to + offset);
                          moved.box = Moved(b.box, offset);
                          return moved;
                        },
                    },
                    piece);
}

Outline Moved(const Outline& outline, Point offset) {
  Outline moved{{}, Moved(outline.box, offset)};
  moved.pieces.reserve(outline.pieces.size());
  for (const Piece& piece : outline.pieces) moved.pieces.push_back(Moved(piece, offset));
  return moved;
}

Point Turned(Point p, int quarterTurns) {
  switch (quarterTurns & 3) {
    case 0: return p;
    case 1: return {-p.y, p.x};
    case 2: return {-p.x, -p.y};
    default: return {p.y, -p.x};
  }
}

Box Turned(const Box& box, int quarterTurns) {
  const Point a = Turned(Point{box.minX, box.minY}, quarterTurns);
  const Point b = Turned(Point{box.maxX, box.maxY}, quarterTurns);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Outline Turned(const Outline& outline, int quarterTurns) {
  Outline turned{{}, Turned(outline.box, quarterTurns)};
  for (const Piece& piece : outline.pieces) {
    turned.pieces.push_back(std::visit(Overloaded{
                                           [&](const Segment& s) -> Piece {
                                             return Segment{Turned(s.from, quarterTurns),
                                                            Turned(s.to, quarterTurns),
                                                            Turned(s.box, quarterTurns)};
                                           },
                                           [&](const Bow& b) -> Piece {
                                             Bow t = b;
                                             t.centre = Turned(b.centre, quarterTurns);
                                             t.from = Turned(b.from, quarterTurns);
                                             t.to = Turned(b.to, quarterTurns);
                                             t.low = Turned(b.low, quarterTurns);
                                             t.high = Turned(b.high, quarterTurns);
                                             t.box = Turned(b.box, quarterTurns);
                                             return t;
                                           },
                                       },
                                       piece));
  }
  return turned;
}

long double SignedArea(const Outline& outline) {
  // Green's theorem: half the integral of x dy − y dx along every edge. Along an
  // arc it is r²·sweep plus the centre's share, cx·Δy − cy·Δx.
  long double twice = 0;
  for (const Piece& piece : outline.pieces) {
    twice += std::visit(Overloaded{
                            [](const Segment& s) { return Cross(s.from, s.to); },
                            [](const Bow& b) {
                              const long double sweep = b.counterClockwise ? b.span : -b.span;
                              return b.radius * b.radius * sweep + Cross(b.centre, (b.to - b.from));
                            },
                        },
                        piece);
  }
  return twice / 2;
}

long double Distance(Point p, const Piece& piece) {
  return std::visit(Overloaded{
                        [&](const Segment& s) { return PointToSegment(p, s); },
                        [&](const Bow& b) { return PointToBow(p, b); },
                    },
                    piece);
}

long double Distance(const Piece& a, const Piece& b) {
  return std::visit(Overloaded{
                        [](const Segment& s, const Segment& t) { return SegmentToSegment(s, t); },
                        [](const Segment& s, const Bow& c) { return SegmentToBow(s, c); },
                        [](const Bow& c, const Segment& s) { return SegmentToBow(s, c); },
                        [](const Bow& c, const Bow& e) { return BowToBow(c, e); },
                    },
                    a, b);
}

long double Distance(const Edge& a, const Edge& b) {
  long double best = INFINITY;
  for (const Piece& pa : Prepare(a)) {
    for (const Piece& pb : Prepare(b)) best = std::min(best, Distance(pa, pb));
  }
  return best;
}

long double Distance(const Outline& a, const Outline& b) {
  long double best = Distance(a.pieces.front(), b.pieces.front());
  for (const Piece& pa : a.pieces) {
    for (const Piece& pb : b.pieces) {
      if (Distance(BoxOf(pa), BoxOf(pb)) < best) best = std::min(best, Distance(pa, pb));
    }
  }
  return best;
}

bool Clear(const Outline& a, const Outline& b, long double gap, Point offset) {
  if (BoxesApart(a.box, Moved(b.box, offset), gap)) return true;
  for (const Piece& pb : b.pieces) {
    if (BoxesApart(Moved(BoxOf(pb), offset), a.box, gap)) continue;
    const Piece moved = Moved(pb, offset);
    for (const Piece& pa : a.pieces) {
      if (Nearer(pa, moved, gap)) return false;
    }
  }
  return true;
}

bool Encloses(const Outline& outline, Point p) {
  long double turn = 0;
  for (const Piece& piece : outline.pieces) {
    turn += std::visit([&](const auto& q) { return Turn(p, q); }, piece);
  }
  return std::fabs(turn) > fp::kPi;  // a whole turn about p, or none
}

bool Apart(const Outline& a, const Outline& b, long double gap, Point offset) {
  if (!Clear(a, b, gap, offset)) return false;
  // One lies inside the other only where its box lies inside the other's.
  const Box moved = Moved(b.box, offset);
  if (Inside(moved, a.box) && Encloses(a, FirstPoint(b) + offset)) return false;
  return !(Inside(a.box, moved) && Encloses(b, FirstPoint(a) - offset));
}

long double Distance(const Box& a, const Box& b) {
  const long double dx = std::max({0.0L, b.minX - a.maxX, a.minX - b.maxX});
  const long double dy = std::max({0.0L, b.minY - a.maxY, a.minY - b.maxY});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace perekhod
