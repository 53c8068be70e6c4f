#include "core/geom/arc_fit.h"

#include <cmath>
#include <optional>

#include "core/fp.h"
#include "core/precise_math.h"

namespace perekhod {

namespace {

constexpr int kProbes = 16;
constexpr int kMaxDepth = 24;

// The angle of the direction (x, y) from the x axis, in (−π, π].
long double Direction(Point v) {
  if (v.x == 0) return v.y >= 0 ? fp::kHalfPi : -fp::kHalfPi;
  const long double a = fp::Atan(v.y / v.x);
  if (v.x > 0) return a;
  return v.y >= 0 ? a + fp::kPi : a - fp::kPi;
}

// The cubic's part from t0 to t1, as a cubic of its own (de Casteljau's points).
Cubic Piece(const Cubic& c, long double t0, long double t1) {
  const auto split = [](const Cubic& k, long double t, bool keepFirst) {
    const Point a = k.p0 + (k.p1 - k.p0) * t, b = k.p1 + (k.p2 - k.p1) * t, d = k.p2 + (k.p3 - k.p2) * t;
    const Point ab = a + (b - a) * t, bd = b + (d - b) * t;
    const Point m = ab + (bd - ab) * t;
    return keepFirst ? Cubic{k.p0, a, ab, m} : Cubic{m, bd, d, k.p3};
  };
  const Cubic tail = t0 > 0 ? split(c, t0, false) : c;
  return t1 < 1 ? split(tail, (t1 - t0) / (1 - t0), true) : tail;
}

// The arc from a through m to b, or nothing when the three are (nearly) in line.
std::optional<Arc> ArcThrough(Point a, Point m, Point b) {
  const Point u = m - a, v = b - a;
  const long double d = 2 * Cross(u, v);
  if (std::fabs(d) <= 1e-18L * Dot(v, v)) return std::nullopt;
  const long double uu = Dot(u, u), vv = Dot(v, v);
  const Point centre = a + Point{(v.y * uu - u.y * vv) / d, (u.x * vv - v.x * uu) / d};
  const long double start = Direction(a - centre);
  long double sweep = Direction(b - centre) - start;
  if (d > 0) {  // counter-clockwise
    while (sweep <= 0) sweep += 2 * fp::kPi;
  } else {
    while (sweep >= 0) sweep -= 2 * fp::kPi;
  }
  return Arc{centre, Distance(a, centre), start, sweep};
}

// Whether every probe of the cubic lies within the tolerance of the edge, and
// the two are as long to within the tolerance (a piece that doubles back is not).
template <class Kind>
bool Within(const Cubic& piece, const Kind& edge, long double tolerance) {
  if (!(std::fabs(Length(piece) - Length(edge)) <= tolerance)) return false;
  for (int k = 1; k < kProbes; ++k) {
    if (!(DistanceTo(edge, CubicPoint(piece, static_cast<long double>(k) / kProbes)) <= tolerance)) return false;
  }
  return true;
}

void Fit(const Cubic& c, long double t0, long double t1, long double tolerance, int depth,
         std::vector<Edge>& out) {
  const Cubic piece = Piece(c, t0, t1);
  if (depth >= kMaxDepth) {  // a piece this short is its chord
    out.emplace_back(Line{piece.p0, piece.p3});
    return;
  }
  // An arc of more than a half turn between the probes would bulge: such a piece is halved.
  const std::optional<Arc> arc = ArcThrough(piece.p0, CubicPoint(piece, 0.5L), piece.p3);
  if (arc && std::fabs(arc->sweep) < fp::kPi) {
    if (Within(piece, *arc, tolerance)) {
      out.emplace_back(*arc);
      return;
    }
  } else if (!arc) {
    const Line chord{piece.p0, piece.p3};
    if (Within(piece, chord, tolerance)) {
      out.emplace_back(chord);
      return;
    }
  }
  const long double half = (t0 + t1) / 2;
  Fit(c, t0, half, tolerance, depth + 1, out);
  Fit(c, half, t1, tolerance, depth + 1, out);
}

}  // namespace

std::vector<Edge> ArcsAlong(const Cubic& cubic, long double tolerance) {
  std::vector<Edge> out;
  Fit(cubic, 0, 1, tolerance, 0, out);
  return out;
}

}  // namespace perekhod
