#include "core/geom/hit_test.h"

#include <algorithm>
#include <cmath>

namespace perekhod {

namespace {

// A point of the arc's circle lies on the arc when it falls in the wedge of one
// of the arc's pieces (each well under a half turn, their ends on the arc).
bool OnArc(const Arc& arc, const std::vector<Cubic>& pieces, const Point& p) {
  const Point v = p - arc.centre;
  for (const Cubic& piece : pieces) {
    long double from = Cross(piece.p0 - arc.centre, v);
    long double to = Cross(v, piece.p3 - arc.centre);
    if (arc.sweep < 0) {
      from = -from;
      to = -to;
    }
    if (from >= 0 && to >= 0) return true;
  }
  return false;
}

// Where the circle crosses the line x = c (vertical) or y = c, between lo and hi
// along the other axis, and whether a crossing lies on the arc.
bool ArcCrossesSide(const Arc& arc, const std::vector<Cubic>& pieces, bool vertical, long double c,
                    long double lo, long double hi) {
  const long double across = c - (vertical ? arc.centre.x : arc.centre.y);
  const long double rest = arc.radius * arc.radius - across * across;
  if (rest < 0) return false;
  const long double half = std::sqrt(rest);
  const long double mid = vertical ? arc.centre.y : arc.centre.x;
  for (const long double along : {mid - half, mid + half}) {
    if (along < lo || along > hi) continue;
    const Point p = vertical ? Point{c, along} : Point{along, c};
    if (OnArc(arc, pieces, p)) return true;
  }
  return false;
}

long double Coordinate(Point p, bool vertical) { return vertical ? p.x : p.y; }

// Whether the cubic crosses the line x = c (vertical) or y = c between lo and hi
// along the other axis. The cubic's coordinate is monotone between the roots of
// its derivative; each such piece that spans c is bisected to the crossing.
bool CubicCrossesSide(const Cubic& cubic, bool vertical, long double c, long double lo, long double hi) {
  std::vector<long double> cuts = TurningParameters(cubic, vertical);
  cuts.push_back(0);
  cuts.push_back(1);
  std::sort(cuts.begin(), cuts.end());
  const auto offset = [&](long double t) { return Coordinate(CubicPoint(cubic, t), vertical) - c; };
  const auto along = [&](long double t) { return Coordinate(CubicPoint(cubic, t), !vertical); };
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    long double left = cuts[i], right = cuts[i + 1];
    const long double fLeft = offset(left), fRight = offset(right);
    if ((fLeft > 0 && fRight > 0) || (fLeft < 0 && fRight < 0)) continue;
    const bool rising = fLeft <= fRight;
    for (int step = 0; step < 80 && left < right; ++step) {
      const long double mid = (left + right) / 2;
      if (mid == left || mid == right) break;
      ((offset(mid) < 0) == rising ? left : right) = mid;
    }
    const long double t = std::fabs(offset(left)) <= std::fabs(offset(right)) ? left : right;
    const long double x = along(t);
    if (x >= lo && x <= hi) return true;
  }
  return false;
}

}  // namespace

// Liang–Barsky: the segment meets the closed box.
bool Meets(const Line& line, const Box& b) {
  const long double dx = line.to.x - line.from.x;
  const long double dy = line.to.y - line.from.y;
  long double t0 = 0, t1 = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {line.from.x - b.minX, b.maxX - line.from.x, line.from.y - b.minY,
                            b.maxY - line.from.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

bool Meets(const Arc& arc, const Box& b) { return Meets(arc, BezierPieces(arc), b); }

// The arc meets the box when it starts inside or crosses one of its sides.
bool Meets(const Arc& arc, const std::vector<Cubic>& pieces, const Box& b) {
  if (Contains(b, pieces.front().p0)) return true;
  return ArcCrossesSide(arc, pieces, true, b.minX, b.minY, b.maxY) ||
         ArcCrossesSide(arc, pieces, true, b.maxX, b.minY, b.maxY) ||
         ArcCrossesSide(arc, pieces, false, b.minY, b.minX, b.maxX) ||
         ArcCrossesSide(arc, pieces, false, b.maxY, b.minX, b.maxX);
}

// Likewise the cubic.
bool Meets(const Cubic& cubic, const Box& b) {
  if (Contains(b, cubic.p0)) return true;
  return CubicCrossesSide(cubic, true, b.minX, b.minY, b.maxY) ||
         CubicCrossesSide(cubic, true, b.maxX, b.minY, b.maxY) ||
         CubicCrossesSide(cubic, false, b.minY, b.minX, b.maxX) ||
         CubicCrossesSide(cubic, false, b.maxY, b.minX, b.maxX);
}

bool Meets(const Edge& edge, const Box& box) {
  return std::visit(Overloaded{[&](const Line& e) { return Meets(e, box); }, [&](const Arc& e) { return Meets(e, box); },
                               [&](const Cubic& e) { return Meets(e, box); }},
                    edge);
}

bool Meets(const std::vector<Edge>& edges, const Box& box) {
  return std::any_of(edges.begin(), edges.end(), [&](const Edge& e) { return Meets(e, box); });
}

}  // namespace perekhod
