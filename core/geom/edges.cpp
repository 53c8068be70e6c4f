/*
 * Measures and moves lines, circular arcs and cubics: end points, lengths, bounding boxes,
 * distances from a point. The overloads for Edge find the held kind with std::visit and hand it to
 * that kind's own function. Lines and arcs have closed formulas, while a cubic's length is
 * integrated numerically and its distance is searched for. An arc's sweep is signed, negative for
 * clockwise, and its angles are in radians.
 */
#include "core/geom/edges.h"

#include <algorithm>
#include <cmath>

#include "core/fp.h"
#include "core/precise_math.h"

namespace perekhod {

namespace {

constexpr long double kMaxBezierPiece = fp::kPi / 12;  // 15°

// The cubic's derivative at t, divided by 3.
Point HalfSpeed(const Cubic& c, long double t) {
  const long double u = 1 - t;
  return (c.p1 - c.p0) * (u * u) + (c.p2 - c.p1) * (2 * u * t) + (c.p3 - c.p2) * (t * t);
}

long double Speed(const Cubic& c, long double t) {
  const Point d = HalfSpeed(c, t);
  return 3 * fp::Hypot(d.x, d.y);
}

// The roots strictly inside (0, 1) of a·t² + b·t + c, by the stable formula.
std::vector<long double> QuadraticRootsInside(long double a, long double b, long double c) {
  std::vector<long double> roots;
  const long double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  if (scale == 0) return roots;
  // Compared with the largest coefficient, so the choice does not depend on the drawing's size;
  // dividing by a nearly vanished a would give a useless root.
  if (std::fabs(a) <= 1e-18L * scale) {
    if (b != 0) roots.push_back(-c / b);
  } else {
    const long double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return roots;
    // Adding b and the root with equal signs avoids cancellation; the other root follows from the
    // product c / a. For 1, −1, 0.1875 the square root is 0.5, q is 0.75 and the roots are 0.75
    // and 0.25.
    const long double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    roots.push_back(q / a);
    if (q != 0) roots.push_back(c / q);
  }
  // Extent adds the curve's ends itself, so 0 and 1 are not wanted here.
  std::erase_if(roots, [](long double t) { return !(t > 0 && t < 1); });
  return roots;
}

// Gauss–Legendre nodes and weights of order 8 on [−1, 1].
constexpr long double kNodes[] = {0.1834346424956498049L, 0.5255324099163289858L,
                                  0.7966664774136267396L, 0.9602898564975362317L};
constexpr long double kWeights[] = {0.3626837833783619830L, 0.3137066458778872873L,
                                    0.2223810344533744706L, 0.1012285362903762592L};

// The nodes lie in mirrored pairs, so four stored values give eight samples; `half` scales [−1, 1]
// to the interval.
long double SpeedIntegral(const Cubic& c, long double a, long double b) {
  const long double half = (b - a) / 2, mid = (a + b) / 2;
  long double sum = 0;
  for (int i = 0; i < 4; ++i) {
    sum += kWeights[i] * (Speed(c, mid - half * kNodes[i]) + Speed(c, mid + half * kNodes[i]));
  }
  return sum * half;
}

// `whole` is the caller's estimate for a to b, checked against the sum of the two halves. The
// depth limit ends the recursion where the tolerance cannot be met, and a cubic shrunk to a point
// stops at once, since 0 <= 0.
long double AdaptiveLength(const Cubic& c, long double a, long double b, long double whole, int depth) {
  const long double mid = (a + b) / 2;
  const long double left = SpeedIntegral(c, a, mid);
  const long double right = SpeedIntegral(c, mid, b);
  if (depth >= 30 || std::fabs(left + right - whole) <= 1e-16L * (left + right)) return left + right;
  return AdaptiveLength(c, a, mid, left, depth + 1) + AdaptiveLength(c, mid, b, right, depth + 1);
}

}  // namespace

Point ArcPoint(const Arc& arc, long double angle) {
  return {arc.centre.x + arc.radius * fp::Cos(angle), arc.centre.y + arc.radius * fp::Sin(angle)};
}

Point CubicPoint(const Cubic& c, long double t) {
  const long double u = 1 - t;
  return c.p0 * (u * u * u) + c.p1 * (3 * u * u * t) + c.p2 * (3 * u * t * t) + c.p3 * (t * t * t);
}

Point EdgeStart(const Line& line) { return line.from; }
Point EdgeStart(const Arc& arc) { return ArcPoint(arc, arc.start); }
Point EdgeStart(const Cubic& cubic) { return cubic.p0; }
Point EdgeStart(const Edge& edge) {
  return std::visit(Overloaded{[](const Line& e) { return EdgeStart(e); }, [](const Arc& e) { return EdgeStart(e); },
                               [](const Cubic& e) { return EdgeStart(e); }},
                    edge);
}
Point EdgeEnd(const Line& line) { return line.to; }
Point EdgeEnd(const Arc& arc) { return ArcPoint(arc, arc.start + arc.sweep); }
Point EdgeEnd(const Cubic& cubic) { return cubic.p3; }
Point EdgeEnd(const Edge& edge) {
  return std::visit(Overloaded{[](const Line& e) { return EdgeEnd(e); }, [](const Arc& e) { return EdgeEnd(e); },
                               [](const Cubic& e) { return EdgeEnd(e); }},
                    edge);
}

long double Length(const Line& line) { return Distance(line.from, line.to); }
long double Length(const Arc& arc) { return arc.radius * std::fabs(arc.sweep); }
long double Length(const Cubic& cubic) {
  return AdaptiveLength(cubic, 0, 1, SpeedIntegral(cubic, 0, 1), 0);
}
long double Length(const Edge& edge) {
  return std::visit(Overloaded{[](const Line& e) { return Length(e); }, [](const Arc& e) { return Length(e); },
                               [](const Cubic& e) { return Length(e); }},
                    edge);
}

// Takes quarter turns strictly between the arc's ends; the caller must include the ends. From 45°
// with a sweep of 90°, k = 0 is skipped, k = 1 adds the top, and 180° lies past the end.
void IncludeAxisExtremes(Box& box, const Arc& arc) {
  const long double lo = std::min(arc.start, arc.start + arc.sweep);
  const long double hi = std::max(arc.start, arc.start + arc.sweep);
  for (long double k = std::floor(lo / fp::kHalfPi); k * fp::kHalfPi < hi; ++k) {
    const long double angle = k * fp::kHalfPi;
    if (angle <= lo) continue;
    const long double r = arc.radius;
    const Point c = arc.centre;
    // Floor keeps the remainder in 0 to 3 for negative angles too: k = −1 gives 3, the bottom of
    // the circle.
    switch (static_cast<int>(k - 4 * std::floor(k / 4))) {
      case 0: Include(box, Point{c.x + r, c.y}); break;
      case 1: Include(box, Point{c.x, c.y + r}); break;
      case 2: Include(box, Point{c.x - r, c.y}); break;
      default: Include(box, Point{c.x, c.y - r}); break;
    }
  }
}

Box Extent(const Line& line) {
  Box box = PointBox(line.from);
  Include(box, line.to);
  return box;
}

Box Extent(const Arc& arc) {
  Box box = PointBox(EdgeStart(arc));
  Include(box, EdgeEnd(arc));
  IncludeAxisExtremes(box, arc);
  return box;
}

Box Extent(const Cubic& c) {
  Box box = PointBox(c.p0);
  Include(box, c.p3);
  // Control points may lie off the curve, so the box takes only the ends and the points where x or
  // y turns back.
  for (bool inX : {true, false}) {
    for (long double t : TurningParameters(c, inX)) Include(box, CubicPoint(c, t));
  }
  return box;
}

Box Extent(const Edge& edge) {
  return std::visit(Overloaded{[](const Line& e) { return Extent(e); }, [](const Arc& e) { return Extent(e); },
                               [](const Cubic& e) { return Extent(e); }},
                    edge);
}

Box Extent(const std::vector<Edge>& edges) {
  // The list must not be empty, since the box starts from its first edge.
  Box box = Extent(edges.front());
  for (const Edge& edge : edges) Include(box, Extent(edge));
  return box;
}

long double DistanceTo(const Line& line, Point p) {
  const Point d = line.to - line.from;
  const long double squared = Dot(d, d);
  // Clamping makes an end the nearest point for a p beyond the segment; a line of no length takes
  // t = 0 instead of 0 / 0.
  const long double t = squared == 0 ? 0 : std::clamp(Dot(p - line.from, d) / squared, 0.0L, 1.0L);
  return Distance(p, line.from + d * t);
}

long double DistanceTo(const Arc& arc, Point p) {
  // Within the arc's wedge the nearest point is on the circle; else an end is.
  const Point v = p - arc.centre;
  const Point from = EdgeStart(arc) - arc.centre, to = EdgeEnd(arc) - arc.centre;
  const long double turn = std::fabs(arc.sweep);
  // Flips the cross products of a clockwise arc, so one set of tests serves both directions.
  const long double sign = arc.sweep < 0 ? -1 : 1;
  bool inside = false;
  if (turn >= 2 * fp::kPi) {
    inside = true;
  } else if (turn <= fp::kPi) {
    inside = sign * Cross(from, v) >= 0 && sign * Cross(v, to) >= 0;
  } else {
    // Past a half turn, only the gap between the ends is outside. For 270° from (1, 0) to (0, −1),
    // the point (1, −1) gives −1 in both products and so lies in the gap.
    inside = !(sign * Cross(from, v) < 0 && sign * Cross(v, to) < 0);
  }
  if (inside) return std::fabs(fp::Hypot(v.x, v.y) - arc.radius);
  return std::min(Distance(p, EdgeStart(arc)), Distance(p, EdgeEnd(arc)));
}

long double DistanceTo(const Cubic& cubic, Point p) {
  constexpr int kSamples = 128;
  int best = 0;
  long double nearest = Distance(p, cubic.p0);
  // The distance along a cubic can have several minima, so samples first pick the stretch to
  // search; the search relies on a single minimum there.
  for (int k = 1; k <= kSamples; ++k) {
    const long double d = Distance(p, CubicPoint(cubic, static_cast<long double>(k) / kSamples));
    if (d < nearest) nearest = d, best = k;
  }
  // Halve the bracket about the best sample, keeping the nearer of its thirds.
  long double lo = std::max(0, best - 1) / static_cast<long double>(kSamples);
  long double hi = std::min(kSamples, best + 1) / static_cast<long double>(kSamples);
  for (int step = 0; step < 60; ++step) {
    const long double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (Distance(p, CubicPoint(cubic, a)) <= Distance(p, CubicPoint(cubic, b))) {
      hi = b;
    } else {
      lo = a;
    }
  }
  // The best sample still counts, so the search can only improve on it.
  return std::min(nearest, Distance(p, CubicPoint(cubic, (lo + hi) / 2)));
}

long double DistanceTo(const Edge& edge, Point p) {
  return std::visit(Overloaded{[&](const Line& e) { return DistanceTo(e, p); },
                               [&](const Arc& e) { return DistanceTo(e, p); },
                               [&](const Cubic& e) { return DistanceTo(e, p); }},
                    edge);
}

std::vector<long double> TurningParameters(const Cubic& c, bool inX) {
  const auto along = [inX](Point p) { return inX ? p.x : p.y; };
  const long double q0 = along(c.p0), q1 = along(c.p1), q2 = along(c.p2), q3 = along(c.p3);
  // The derivative over 3: a·t² + b·t + k.
  return QuadraticRootsInside(q3 - q0 + 3 * (q1 - q2), 2 * (q0 - 2 * q1 + q2), q1 - q0);
}

std::vector<Cubic> BezierPieces(const Arc& arc) {
  // Rounding up keeps a piece within 15°: a sweep of 100° makes 7 pieces of about 14.3°. The
  // minimum of 1 avoids dividing by zero when the sweep is 0.
  const long double pieces = std::max(1.0L, std::ceil(std::fabs(arc.sweep) / kMaxBezierPiece));
  const int count = static_cast<int>(pieces);
  const long double step = arc.sweep / pieces;
  // Has the sign of the sweep, so on a clockwise arc the handles run backwards along the
  // counter-clockwise tangents.
  const long double handle = 4.0L / 3 * fp::Tan(step / 4) * arc.radius;
  std::vector<Cubic> result;
  result.reserve(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    const long double a0 = arc.start + j * step;
    // The last piece ends on the same sum as EdgeEnd, so rounding in the steps leaves no gap to
    // the next edge.
    const long double a1 = j + 1 == count ? arc.start + arc.sweep : arc.start + (j + 1) * step;
    const Point p0 = ArcPoint(arc, a0);
    const Point p3 = ArcPoint(arc, a1);
    const Point t0{-fp::Sin(a0), fp::Cos(a0)};  // unit tangents, counter-clockwise
    const Point t1{-fp::Sin(a1), fp::Cos(a1)};
    result.push_back({p0, p0 + t0 * handle, p3 - t1 * handle, p3});
  }
  return result;
}

Line Moved(const Line& line, const Transform& motion) {
  return {motion.Apply(line.from), motion.Apply(line.to)};
}
// Radius and sweep are kept, which is right only for turning and shifting: a scale would change
// the radius, a mirror the sweep's sign.
Arc Moved(const Arc& arc, const Transform& motion) {
  return {motion.Apply(arc.centre), arc.radius, motion.ApplyToAngle(arc.start), arc.sweep};
}
Cubic Moved(const Cubic& c, const Transform& motion) {
  return {motion.Apply(c.p0), motion.Apply(c.p1), motion.Apply(c.p2), motion.Apply(c.p3)};
}
Edge Moved(const Edge& edge, const Transform& motion) {
  return std::visit(Overloaded{[&](const Line& e) { return Edge(Moved(e, motion)); },
                               [&](const Arc& e) { return Edge(Moved(e, motion)); },
                               [&](const Cubic& e) { return Edge(Moved(e, motion)); }},
                    edge);
}

}  // namespace perekhod
