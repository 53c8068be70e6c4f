#include "core/shapes/eccentric_development.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/fp.h"
#include "core/precise_math.h"
#include "core/texts.h"

namespace perekhod {

namespace {

// The cubics are fitted to half the promised 1e-6 mm at the probes, the arcs to
// 0.009 of the promised 0.01 mm, and the drawing by points to a quarter of it.
constexpr long double kCubicFit = 0.5e-6L;
constexpr long double kArcFit = 0.009L;
constexpr long double kSplineFit = 0.0025L;
// An arc that rises less than kFlatRise above its chord and turns by less than
// twice kFlatKink is drawn as its chord: the tangents then still meet within
// kFlatKink.
constexpr long double kFlatRise = 1e-4L;
constexpr long double kFlatKink = 1e-5L;
// The first cubics span at most this much of τ.
constexpr long double kFirstCubicStep = fp::kPi / 8;
constexpr int kFewestScriptSteps = 16;
constexpr int kRootSteps = 200;

long double TwoPi() { return 2 * fp::kPi; }

// The angle of the direction v from the x axis, in (−π, π].
long double Direction(Point v) {
  if (v.x == 0) return v.y >= 0 ? fp::kHalfPi : -fp::kHalfPi;
  const long double a = fp::Atan(v.y / v.x);
  if (v.x > 0) return a;
  return v.y >= 0 ? a + fp::kPi : a - fp::kPi;
}

// Lengths by the square root of the squares: the fits measure many distances,
// all of moderate size.
long double Norm(Point v) { return std::sqrt(Dot(v, v)); }
long double Gap(Point a, Point b) { return Norm(a - b); }
Point Unit(Point v) { return v * (1 / Norm(v)); }

// The root of f in [lo, hi], where f changes sign (f(lo) <= 0 <= f(hi) or the
// other way), by the Illinois form of regula falsi.
template <class F>
long double Root(const F& f, long double lo, long double hi) {
  long double flo = f(lo), fhi = f(hi);
  if (flo == 0) return lo;
  if (fhi == 0) return hi;
  int side = 0;
  for (int i = 0; i < kRootSteps && hi - lo > 1e-18L * std::max(1.0L, std::fabs(hi)); ++i) {
    long double mid = (lo * fhi - hi * flo) / (fhi - flo);
    if (!(mid > lo && mid < hi)) mid = (lo + hi) / 2;
    const long double fmid = f(mid);
    if (fmid == 0) return mid;
    if ((fmid < 0) == (flo < 0)) {
      lo = mid;
      flo = fmid;
      if (side == -1) fhi /= 2;
      side = -1;
    } else {
      hi = mid;
      fhi = fmid;
      if (side == 1) flo /= 2;
      side = 1;
    }
  }
  return (lo + hi) / 2;
}

Point CurvePoint(const DevelopedSample& s, EndCurve curve) { return curve == EndCurve::Large ? s.large : s.small; }
Point CurveVelocity(const DevelopedSample& s, EndCurve curve) {
  return curve == EndCurve::Large ? s.largeVelocity : s.smallVelocity;
}

// The tangent's angle from the x axis at τ, continuous in τ: the generator's
// direction plus the angle from it to the tangent, which lies in (0, π).
long double TangentAngle(const EccentricDevelopment& d, const DevelopedFrame& frame, long double tau) {
  const Generator g = d.GeneratorAt(tau);
  const long double across = g.distance * g.angleRate;  // > 0
  return frame.seamDirection + g.angle + fp::kHalfPi - fp::Atan(g.distanceRate / across);
}

// Grows the box by the curve's stretch from τ0 to τ1: its ends, and the points
// where its tangent is horizontal or vertical. The tangent turns one way, so
// each multiple of π/2 that its angle passes is met once.
void IncludeCurve(Box& box, const EccentricDevelopment& d, const DevelopedFrame& frame, EndCurve curve,
                  long double from, long double to) {
  Include(box, CurvePoint(d.At(frame, from), curve));
  Include(box, CurvePoint(d.At(frame, to), curve));
  const long double first = TangentAngle(d, frame, from);
  const long double last = TangentAngle(d, frame, to);
  long double lo = from;
  for (long double k = std::floor(first / fp::kHalfPi) + 1; k * fp::kHalfPi < last; ++k) {
    const long double target = k * fp::kHalfPi;
    const long double tau = Root([&](long double t) { return TangentAngle(d, frame, t) - target; }, lo, to);
    Include(box, CurvePoint(d.At(frame, tau), curve));
    lo = tau;
  }
}

// The parameter past `to` at which the curve lies at the distance `seam` from
// the edge generator at `to`, searched up to `limit`; nothing when it lies
// nearer all the way.
std::optional<long double> AllowanceEnd(const EccentricDevelopment& d, EndCurve curve, long double to,
                                        long double limit, long double seam) {
  const long double edge = d.Angle(to);
  const long double scale = curve == EndCurve::Large ? 1 : d.cone().ratio();
  const auto away = [&](long double tau) {
    const Generator g = d.GeneratorAt(tau);
    return scale * g.distance * fp::Sin(g.angle - edge) - seam;
  };
  constexpr int kSteps = 16;
  long double previous = to;
  for (int i = 1; i <= kSteps; ++i) {
    const long double tau = to + (limit - to) * i / kSteps;
    if (away(tau) >= 0) return Root(away, previous, tau);
    previous = tau;
  }
  return std::nullopt;
}

// How far past the gore's left edge at `to` its allowance may reach: to the
// neighbouring gore's far edge, and no further than a quarter turn from the
// edge, nor around to the gore's own right edge at `from`.
long double AllowanceReach(const EccentricDevelopment& d, long double from, long double to, long double step) {
  const long double edge = d.Angle(to);
  const long double room = std::min(fp::kHalfPi, TwoPi() - (edge - d.Angle(from)));
  const long double far = to + step;
  if (d.Angle(far) - edge <= room) return far;
  return Root([&](long double tau) { return d.Angle(tau) - edge - room; }, to, far);
}

long double GoreEdge(int segments, int index) {
  return index == segments ? TwoPi() : TwoPi() * index / segments;
}

// --- The cubics ----------------------------------------------------------

struct Knot {
  long double tau = 0;
  DevelopedSample sample;
};

long double CurveCurvature(const DevelopedSample& s, EndCurve curve) {
  return curve == EndCurve::Large ? s.largeCurvature : s.smallCurvature;
}

// The cubic from a to b along the exact tangents, with the handle lengths that
// give it the curve's curvature at both ends: the cubic then errs by the sixth
// power of the span. Where those lengths do not exist, or come out unlikely,
// the handles are 4/3·tan(β/4)/β of the span's length, β the angle the tangent
// turns through, which draws an arc of a circle closely.
Cubic Hermite(const Knot& a, const Knot& b, EndCurve curve) {
  const Point va = CurveVelocity(a.sample, curve), vb = CurveVelocity(b.sample, curve);
  const Point p0 = CurvePoint(a.sample, curve), p3 = CurvePoint(b.sample, curve);
  const Point t0 = Unit(va), t1 = Unit(vb), chord = p3 - p0;
  const long double turn = std::fabs(std::atan2(Cross(va, vb), Dot(va, vb)));
  const long double share = turn < 1e-6L ? 1 / 3.0L : 4 * fp::Tan(turn / 4) / (3 * turn);
  long double d0 = (b.tau - a.tau) * share * Norm(va), d1 = (b.tau - a.tau) * share * Norm(vb);
  // The end curvatures of the cubic p0, p0 + d0·t0, p3 − d1·t1, p3 are
  //   κ0 = 2/3·(t0 × chord − d1·t0 × t1) / d0²,  κ1 = 2/3·(chord × t1 − d0·t0 × t1) / d1²;
  // Newton's method from the arc's lengths finds the pair that gives the curve's.
  const long double k0 = 1.5L * CurveCurvature(a.sample, curve), k1 = 1.5L * CurveCurvature(b.sample, curve);
  const long double c = Cross(t0, t1), a0 = Cross(t0, chord), a1 = Cross(chord, t1);
  long double e0 = d0, e1 = d1;
  bool found = false;
  for (int i = 0; i < 12 && !found; ++i) {
    const long double f0 = k0 * e0 * e0 + c * e1 - a0, f1 = k1 * e1 * e1 + c * e0 - a1;
    const long double j00 = 2 * k0 * e0, j11 = 2 * k1 * e1;
    const long double det = j00 * j11 - c * c;
    if (!(std::fabs(det) > 0)) break;
    const long double s0 = (f0 * j11 - c * f1) / det, s1 = (j00 * f1 - c * f0) / det;
    e0 -= s0;
    e1 -= s1;
    found = std::fabs(s0) + std::fabs(s1) <= 1e-15L * (std::fabs(e0) + std::fabs(e1));
  }
  const long double length = Norm(chord);
  if (found && e0 > 0.2L * d0 && e0 < 2 * d0 && e1 > 0.2L * d1 && e1 < 2 * d1 && e0 + e1 < 2 * length) {
    d0 = e0;
    d1 = e1;
  }
  return {p0, p0 + t0 * d0, p3 - t1 * d1, p3};
}

// Cubics through the curves from a to b, in τ's direction: Hermite cubics with
// the exact derivatives at their ends, split until each lies within kCubicFit
// of the large curve at the quarters of its span (the small curve's cubics,
// similar about the apex at k times the size, follow). Both curves' cubics are added when `both`.
void FitCubics(const EccentricDevelopment& d, const DevelopedFrame& frame, const Knot& a, const Knot& b,
               EndCurve curve, bool both, std::vector<Cubic>& large, std::vector<Cubic>& small) {
  const EndCurve measured = both ? EndCurve::Large : curve;
  const Cubic cubic = Hermite(a, b, measured);
  long double error = 0;
  for (int q = 1; q <= 3; ++q) {
    // The cubic's point off the curve across its tangent: the cubic runs at its
    // own pace along the curve, so the part along the tangent is no distance.
    const long double s = q / 4.0L;
    const DevelopedSample exact = d.At(frame, a.tau + (b.tau - a.tau) * s);
    const Point off = CubicPoint(cubic, s) - CurvePoint(exact, measured);
    error = std::max(error, std::fabs(Cross(Unit(CurveVelocity(exact, measured)), off)));
  }
  if (error <= kCubicFit) {
    if (both || curve == EndCurve::Large) large.push_back(Hermite(a, b, EndCurve::Large));
    if (both || curve == EndCurve::Small) small.push_back(Hermite(a, b, EndCurve::Small));
    return;
  }
  // The error falls as the sixth power of the span (the fourth, where the
  // curvature could not be matched; the measure then splits again).
  const long double ratio = std::cbrt(std::sqrt(error / kCubicFit));
  const int parts = std::clamp(static_cast<int>(std::ceil(1.1L * ratio)), 2, 8);
  Knot left = a;
  for (int i = 1; i <= parts; ++i) {
    Knot right = b;
    if (i < parts) {
      right.tau = a.tau + (b.tau - a.tau) * i / parts;
      right.sample = d.At(frame, right.tau);
    }
    FitCubics(d, frame, left, right, curve, both, large, small);
    left = right;
  }
}

void FitStretch(const EccentricDevelopment& d, const DevelopedFrame& frame, long double from, long double to,
                EndCurve curve, bool both, std::vector<Cubic>& large, std::vector<Cubic>& small) {
  if (!(to > from)) return;
  const int parts = std::max(1, static_cast<int>(std::ceil((to - from) / kFirstCubicStep)));
  Knot left{from, d.At(frame, from)};
  for (int i = 1; i <= parts; ++i) {
    const long double tau = i == parts ? to : from + (to - from) * i / parts;
    const Knot right{tau, d.At(frame, tau)};
    FitCubics(d, frame, left, right, curve, both, large, small);
    left = right;
  }
}

// --- The arcs ------------------------------------------------------------

// The circle arc from `from` leaving along the unit tangent `tangent` to `to`,
// or its chord when the circle is that close to straight.
struct ArcPiece {
  Point from, to, centre;
  long double radius = 0;  // signed: > 0 counter-clockwise; 0 for the chord
};

ArcPiece TangentArc(Point from, Point tangent, Point to) {
  const Point chord = to - from;
  const long double across = Cross(tangent, chord);
  const long double length2 = Dot(chord, chord);
  if (std::fabs(across) <= 1e-15L * length2) return {from, to, from, 0};
  const long double radius = length2 / (2 * across);
  return {from, to, from + Point{-tangent.y, tangent.x} * radius, radius};
}

long double SegmentDistance(Point a, Point b, Point p) {
  const Point ab = b - a;
  const long double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0L, 1.0L);
  return Gap(a + ab * t, p);
}

long double PieceDistance(const ArcPiece& arc, Point p) {
  if (arc.radius == 0) return SegmentDistance(arc.from, arc.to, p);
  const Point a = arc.from - arc.centre, b = arc.to - arc.centre, v = p - arc.centre;
  const long double turn = arc.radius > 0 ? 1 : -1;
  if (Cross(a, v) * turn >= 0 && Cross(v, b) * turn >= 0) {
    return std::fabs(Norm(v) - std::fabs(arc.radius));
  }
  return std::min(Gap(p, arc.from), Gap(p, arc.to));
}

struct Biarc {
  ArcPiece first, second;
};

// The two tangent arcs from p0 (tangent t0) to p1 (tangent t1) whose tangent
// lengths to the joint are in the ratio λ = d0 / d1.
Biarc MakeBiarc(Point p0, Point t0, Point p1, Point t1, long double lambda) {
  const Point v = p1 - p0;
  const Point w = t0 * lambda + t1;
  // |v − d1·w| = (1 + λ)·d1, a quadratic in d1 with a single positive root.
  const long double bend = 2 * lambda * (1 - Dot(t0, t1));
  const long double vw = Dot(v, w);
  const long double d1 = Dot(v, v) / (vw + std::sqrt(vw * vw + bend * Dot(v, v)));
  const Point q0 = p0 + t0 * (lambda * d1);
  const Point q1 = p1 - t1 * d1;
  const Point joint = q0 + (q1 - q0) * (lambda / (1 + lambda));
  return {TangentArc(p0, t0, joint), TangentArc(p1, t1 * -1, joint)};
}

// The largest distance of the probes first..last from the biarc, or a value
// above `cap` as soon as one lies farther than that.
long double BiarcError(const Biarc& b, const std::vector<Point>& probes, std::size_t first, std::size_t last,
                       long double cap) {
  long double error = 0;
  for (std::size_t i = first; i <= last && error <= cap; ++i) {
    error = std::max(error, std::min(PieceDistance(b.first, probes[i]), PieceDistance(b.second, probes[i])));
  }
  return error;
}

// The points and unit tangents at the cubics' joints, and probes at the
// quarters of each cubic: knot i is probe 4i.
struct ArcProbes {
  std::vector<Point> knots, tangents, probes;
};

ArcProbes Probes(const std::vector<Cubic>& cubics) {
  ArcProbes p;
  for (const Cubic& c : cubics) {
    p.knots.push_back(c.p0);
    p.tangents.push_back(Unit(c.p1 - c.p0));
    for (int q = 0; q < 4; ++q) p.probes.push_back(CubicPoint(c, q / 4.0L));
  }
  p.knots.push_back(cubics.back().p3);
  p.tangents.push_back(Unit(cubics.back().p3 - cubics.back().p2));
  p.probes.push_back(cubics.back().p3);
  return p;
}

// The biarc from knot i to knot j with the joint that fits the probes between
// best (a golden-section search over the ratio of the tangent lengths), and its
// error. Each new trial is measured only as far as it takes to tell that it is
// worse than the one it is compared with, which is always measured whole.
std::pair<Biarc, long double> BestBiarc(const ArcProbes& p, std::size_t i, std::size_t j) {
  const auto at = [&](long double mu, long double cap) {  // λ = μ / (1 − μ)
    const Biarc b = MakeBiarc(p.knots[i], p.tangents[i], p.knots[j], p.tangents[j], mu / (1 - mu));
    return std::pair{b, BiarcError(b, p.probes, 4 * i, 4 * j, cap)};
  };
  constexpr long double kGolden = 0.61803398874989484820L;
  constexpr int kSteps = 16;
  long double lo = 0.1L, hi = 0.9L;
  long double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
  auto f1 = at(m1, INFINITY);
  auto f2 = at(m2, f1.second);
  for (int step = 0; step < kSteps; ++step) {
    if (f1.second <= f2.second) {
      hi = m2;
      m2 = m1;
      f2 = f1;
      m1 = hi - kGolden * (hi - lo);
      f1 = at(m1, f2.second);
    } else {
      lo = m1;
      m1 = m2;
      f1 = f2;
      m2 = lo + kGolden * (hi - lo);
      f2 = at(m2, f1.second);
    }
  }
  return f1.second <= f2.second ? f1 : f2;
}

// The edge of one arc of a biarc, in the direction from `start` to `end` (the
// arc's own direction, or against it when `reversed`): the arc, or its chord
// when it is that flat.
Edge ArcEdge(const ArcPiece& arc, Point start, Point end, bool reversed) {
  if (arc.radius == 0) return Line{start, end};
  const long double r = std::fabs(arc.radius);
  const long double half = Gap(start, end) / 2;
  const long double rise = half * half / (r + std::sqrt(std::max(0.0L, r * r - half * half)));
  if (rise < kFlatRise && half < kFlatKink * r) return Line{start, end};
  const long double from = Direction(start - arc.centre);
  long double sweep = Direction(end - arc.centre) - from;
  // The sweep takes the arc's sense, reversed with it.
  const bool counterClockwise = (arc.radius > 0) != reversed;
  if (counterClockwise && sweep < 0) sweep += TwoPi();
  if (!counterClockwise && sweep > 0) sweep -= TwoPi();
  return Arc{arc.centre, r, from, sweep};
}

// Tangent-continuous arcs along the cubics, joined at their knots: from each
// knot, the biarc to the farthest knot that it fits within kArcFit.
std::vector<Edge> FitArcs(const std::vector<Cubic>& cubics) {
  const ArcProbes p = Probes(cubics);
  const std::size_t last = p.knots.size() - 1;
  std::vector<Edge> edges;
  std::size_t i = 0;
  while (i < last) {
    std::size_t good = i + 1, bad = last + 1;
    auto best = BestBiarc(p, i, good);
    // Doubling, then halving the span between the fitting and the failing end.
    for (std::size_t step = 2; good < last;) {
      const std::size_t j = std::min(last, i + step);
      auto trial = BestBiarc(p, i, j);
      if (trial.second > kArcFit) {
        bad = j;
        break;
      }
      good = j;
      best = trial;
      step *= 2;
    }
    while (bad - good > 1) {
      const std::size_t j = (good + bad) / 2;
      auto trial = BestBiarc(p, i, j);
      if (trial.second <= kArcFit) {
        good = j;
        best = trial;
      } else {
        bad = j;
      }
    }
    const Biarc& b = best.first;
    edges.push_back(ArcEdge(b.first, p.knots[i], b.first.to, false));
    edges.push_back(ArcEdge(b.second, b.second.to, p.knots[good], true));
    i = good;
  }
  return edges;
}

// --- The drawing by points -------------------------------------------------

// The largest distance from the curve of the cubic through four neighbouring
// points at the middles of the n steps of τ over the whole development.
long double SplineError(const EccentricDevelopment& d, const DevelopedFrame& frame, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) points.push_back(d.At(frame, GoreEdge(steps, i)).large);
  long double error = 0;
  for (int i = 0; i < steps; ++i) {
    Point estimate;
    if (i == 0) {
      estimate = points[0] * 0.3125L + points[1] * 0.9375L - points[2] * 0.3125L + points[3] * 0.0625L;
    } else if (i == steps - 1) {
      estimate = points[steps] * 0.3125L + points[steps - 1] * 0.9375L - points[steps - 2] * 0.3125L +
                 points[steps - 3] * 0.0625L;
    } else {
      estimate = (points[i] + points[i + 1]) * (9 / 16.0L) - (points[i - 1] + points[i + 2]) * (1 / 16.0L);
    }
    const Point exact = d.At(frame, TwoPi() * (i + 0.5L) / steps).large;
    error = std::max(error, Gap(estimate, exact));
  }
  return error;
}

}  // namespace

long double OffsetLimit(long double dnNeutral, long double dvNeutral) { return (dnNeutral - dvNeutral) / 2; }

EccentricDevelopment::EccentricDevelopment(ObliqueCone cone, SeamAt seam)
    : cone_(std::move(cone)), seam_(seam), seamParameter_(seam == SeamAt::Shortest ? 0 : fp::kPi) {
  seamAngle_ = cone_.At(seamParameter_).angle;
}

Generator EccentricDevelopment::GeneratorAt(long double tau) const {
  Generator g = cone_.At(seamParameter_ + tau);
  g.angle -= seamAngle_;
  return g;
}

long double EccentricDevelopment::Angle(long double tau) const { return GeneratorAt(tau).angle; }

long double EccentricDevelopment::GeneratorLength(long double tau) const {
  return (1 - cone_.ratio()) * cone_.At(seamParameter_ + tau).distance;
}

long double EccentricDevelopment::ShortestGenerator() const { return (1 - cone_.ratio()) * cone_.At(0).distance; }
long double EccentricDevelopment::LongestGenerator() const {
  return (1 - cone_.ratio()) * cone_.At(fp::kPi).distance;
}

DevelopedSample EccentricDevelopment::At(const DevelopedFrame& frame, long double tau) const {
  const Generator g = GeneratorAt(tau);
  const long double direction = frame.seamDirection + g.angle;
  const Point along{fp::Cos(direction), fp::Sin(direction)};
  const Point across{-along.y, along.x};
  const long double k = cone_.ratio();
  const Point velocity = along * g.distanceRate + across * (g.distance * g.angleRate);
  // The curvature of the polar curve (ρ, θ).
  const long double rho = g.distance, rate = g.distanceRate, turn = g.angleRate;
  const long double speed = std::sqrt(rate * rate + rho * rho * turn * turn);
  const long double curvature =
      (rho * rho * turn * turn * turn + 2 * rate * rate * turn - rho * g.distanceRate2 * turn +
       rho * rate * g.angleRate2) /
      (speed * speed * speed);
  return {frame.apex + along * g.distance, frame.apex + along * (k * g.distance), velocity, velocity * k,
          curvature, curvature / k};
}

long double AllowanceLimit(const EccentricDevelopment& d, int segments) {
  const long double k = d.cone().ratio();
  const long double step = TwoPi() / segments;
  long double limit = INFINITY;
  for (int j = 0; j < segments; ++j) {
    const long double from = GoreEdge(segments, j), to = GoreEdge(segments, j + 1);
    const long double reach = AllowanceReach(d, from, to, step);
    const long double edge = d.Angle(to);
    const auto away = [&](long double tau) {
      const Generator g = d.GeneratorAt(tau);
      return k * g.distance * fp::Sin(g.angle - edge);
    };
    // The distance grows from 0 at the edge; its largest value up to the reach,
    // from samples refined by a golden-section search about the best.
    constexpr int kSamples = 16;
    int best = kSamples;
    long double most = away(reach);
    for (int i = 1; i < kSamples; ++i) {
      const long double value = away(to + (reach - to) * i / kSamples);
      if (value > most) {
        most = value;
        best = i;
      }
    }
    if (best < kSamples) {
      constexpr long double kGolden = 0.61803398874989484820L;
      long double lo = to + (reach - to) * (best - 1) / kSamples, hi = to + (reach - to) * (best + 1) / kSamples;
      for (int step2 = 0; step2 < 40; ++step2) {
        const long double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
        if (away(m1) >= away(m2)) {
          hi = m2;
        } else {
          lo = m1;
        }
      }
      most = std::max(most, away((lo + hi) / 2));
    }
    limit = std::min(limit, most);
  }
  return limit;
}

PlacedGore PlaceGore(const EccentricDevelopment& d, int segments, int index, long double seam) {
  PlacedGore gore;
  gore.segments = segments;
  gore.index = index;
  gore.from = GoreEdge(segments, index);
  gore.to = GoreEdge(segments, index + 1);
  gore.largeEnd = gore.smallEnd = gore.to;
  gore.frame.seamDirection = fp::kHalfPi - (d.Angle(gore.from) + d.Angle(gore.to)) / 2;
  // The finished gore about the apex at the origin; its lowest point then
  // gives the apex's height.
  Box finished = PointBox(d.At(gore.frame, gore.from).large);
  for (EndCurve curve : {EndCurve::Large, EndCurve::Small}) {
    IncludeCurve(finished, d, gore.frame, curve, gore.from, gore.to);
  }
  gore.frame.apex = {0, -finished.minY};
  const auto shifted = [&](Box b) {
    return Box{b.minX, b.minY - finished.minY, b.maxX, b.maxY - finished.minY};
  };
  gore.finished = shifted(finished);
  Box cut = finished;
  if (seam > 0) {
    const long double reach = AllowanceReach(d, gore.from, gore.to, TwoPi() / segments);
    const std::optional<long double> large = AllowanceEnd(d, EndCurve::Large, gore.to, reach, seam);
    const std::optional<long double> small = AllowanceEnd(d, EndCurve::Small, gore.to, reach, seam);
    if (!large || !small) throw PlatformError(Tr(Text::SeamReachesEdge));
    gore.largeEnd = *large;
    gore.smallEnd = *small;
    const DevelopedFrame about{{0, 0}, gore.frame.seamDirection};
    IncludeCurve(cut, d, about, EndCurve::Large, gore.to, gore.largeEnd);
    IncludeCurve(cut, d, about, EndCurve::Small, gore.to, gore.smallEnd);
  }
  gore.cut = shifted(cut);
  return gore;
}

GoreLines DrawGore(const EccentricDevelopment& d, const PlacedGore& gore, int bendLines) {
  GoreLines lines;
  const DevelopedFrame& frame = gore.frame;
  FitStretch(d, frame, gore.from, gore.to, EndCurve::Large, true, lines.large, lines.small);
  lines.largeFinished = lines.large.size();
  lines.smallFinished = lines.small.size();
  FitStretch(d, frame, gore.to, gore.largeEnd, EndCurve::Large, false, lines.large, lines.small);
  FitStretch(d, frame, gore.to, gore.smallEnd, EndCurve::Small, false, lines.large, lines.small);
  lines.largeArcs = FitArcs(lines.large);
  lines.smallArcs = FitArcs(lines.small);
  const DevelopedSample right = d.At(frame, gore.from), left = d.At(frame, gore.to);
  lines.right = {right.small, right.large};
  lines.left = {left.small, left.large};
  if (gore.largeEnd > gore.to) {
    lines.allowance = Line{lines.large.back().p3, lines.small.back().p3};
  }
  for (int i = 1; i < bendLines; ++i) {
    const DevelopedSample s = d.At(frame, gore.from + (gore.to - gore.from) * i / bendLines);
    lines.bends.push_back({s.small, s.large});
  }
  return lines;
}

ScriptPoints SplinePoints(const EccentricDevelopment& d, const PlacedGore& whole) {
  int steps = kFewestScriptSteps;
  for (;;) {
    const long double error = SplineError(d, whole.frame, steps);
    if (error <= kSplineFit) break;
    // The error falls as the fourth power of the step.
    steps = std::max(steps + 1, static_cast<int>(std::ceil(1.1L * steps * std::sqrt(std::sqrt(error / kSplineFit)))));
  }
  ScriptPoints points;
  for (int i = 0; i <= steps; ++i) {
    const DevelopedSample s = d.At(whole.frame, GoreEdge(steps, i));
    points.large.push_back(s.large);
    points.small.push_back(s.small);
  }
  return points;
}

}  // namespace perekhod
