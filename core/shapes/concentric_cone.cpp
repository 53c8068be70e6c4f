#include "core/shapes/concentric_cone.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/fp.h"
#include "core/precise_math.h"
#include "core/texts.h"

namespace perekhod {

namespace {

constexpr long double kGap = 1e-9L;  // of Rk: the gaps and lengths the checks allow

bool IsNarrow(long double halfAngle) { return 2 * halfAngle < fp::kPi; }

// Both rings' points at one parameter of the finished boundary (see BuildSector).
struct RadialPoints {
  Point inner, outer;
};

RadialPoints BoundaryPoints(const ConcentricSector& p, long double t) {
  const long double a = p.halfAngle;
  const long double rk = p.outerRadius;
  const long double rkm = p.innerRadius;
  const long double sinT = fp::Sin(t);
  const long double cosT = fp::Cos(t);
  if (IsNarrow(a)) {
    const long double cosA = p.boundaryTerm;
    return {{sinT * rkm, (cosT - cosA) * rkm}, {sinT * rk, cosT * rk - cosA * rkm}};
  }
  const long double shift = p.boundaryTerm;
  return {{cosT * rkm, sinT * rkm + shift * rk}, {cosT * rk, (sinT + shift) * rk}};
}

long double RightEndParameter(const ConcentricSector& p) {
  return IsNarrow(p.halfAngle) ? p.halfAngle : fp::kHalfPi - p.halfAngle;
}

long double LeftEndParameter(const ConcentricSector& p) {
  return IsNarrow(p.halfAngle) ? -p.halfAngle : fp::kHalfPi + p.halfAngle;
}

// The parameter at t from 0 (right end) to 2 (left end) in equal steps of angle:
// α − t·α (narrow) or (π/2 − α) + t·α (wide).
long double SampleParameter(const ConcentricSector& p, long double t) {
  const long double a = p.halfAngle;
  return IsNarrow(a) ? a - t * a : (fp::kHalfPi - a) + t * a;
}

// The boundary parameter reached from the left end by the extra angle `extra`
// (towards the outside of the gore, counter-clockwise about the centre).
long double BeyondLeftEnd(const ConcentricSector& p, long double extra) {
  return IsNarrow(p.halfAngle) ? LeftEndParameter(p) - extra : LeftEndParameter(p) + extra;
}

// The four corners of the finished gore.
struct Corners {
  Point rightInner, rightOuter, leftInner, leftOuter;
};

Corners FinishedCorners(const ConcentricSector& p) {
  const RadialPoints right = BoundaryPoints(p, RightEndParameter(p));
  const RadialPoints left = BoundaryPoints(p, LeftEndParameter(p));
  return {right.inner, right.outer, left.inner, left.outer};
}

// The box of the finished gore (no allowance): its corners and the finished arcs'
// axis extremes.
Box FinishedExtent(const ConcentricSector& p) {
  const Corners c = FinishedCorners(p);
  Box box = PointBox(c.rightInner);
  for (Point q : {c.rightOuter, c.leftInner, c.leftOuter}) Include(box, q);
  IncludeAxisExtremes(box, p.outer);
  IncludeAxisExtremes(box, p.inner);
  return box;
}

[[noreturn]] void Broken(Text what) { throw PlatformError(Tr(Text::SelfCheckFailed, {Tr(what)})); }

// Whether |value − expected| is within tolerance × scale.
bool Near(long double value, long double expected, long double tolerance, long double scale) {
  return std::fabs(value - expected) <= tolerance * scale;
}

// The refusal of an allowance too wide for n gores, with the advice that fits:
// a count below n that admits it, else one above n, else only a smaller allowance.
const char* SeamAdvice(const RaschetData& data, const GoreSplit& gore) {
  const auto admits = [&](int n) { return gore.seam < SeamLimit(data, n); };
  for (int n = 1; n < gore.segments; ++n) {
    if (admits(n)) return Tr(Text::SeamReachesEdge);
  }
  for (int n = gore.segments + 1; n <= kMaxSegments; ++n) {
    if (admits(n)) return Tr(Text::SeamReachesEdgeMoreGores);
  }
  return Tr(Text::SeamReachesEdgeOnly);
}

// The finished gore by points, as the drawing script draws it.
PointSketch Sketch(const ConcentricSector& p) {
  PointSketch sketch;
  sketch.curves.assign(2, {});
  for (int i = 0; i < kScriptPointsPerArc; ++i) {
    const RadialPoints points = BoundaryPoints(p, SampleParameter(p, static_cast<long double>(i) / 8));
    sketch.curves[0].push_back(points.inner);
    sketch.curves[1].push_back(points.outer);
  }
  const Corners c = FinishedCorners(p);
  sketch.lines = {Line{c.rightInner, c.rightOuter}, Line{c.leftInner, c.leftOuter}};
  return sketch;
}

// Signed distance of p from the line through a and b: positive to its left.
long double SignedDistance(const Line& line, Point p) {
  const Point d = line.to - line.from;
  const Point v = p - line.from;
  return (d.x * v.y - d.y * v.x) / fp::Hypot(d.x, d.y);
}

}  // namespace

long double SeamLimit(const RaschetData& data, int segments) {
  // At the inner radius the allowance line leaves the mark line at the angle
  // asin(a / Rkm); it meets the far edge when that angle reaches the gore's
  // angle 2α on the neighbour's side, or 2π − 2α around the gore itself.
  const long double gore = 2 * static_cast<long double>(data.A) / segments;
  const long double room = std::min(gore, 2 * fp::kPi - gore);
  const long double rkm = data.Rkm;
  return room >= fp::kHalfPi ? rkm : rkm * fp::Sin(room);
}

std::optional<GoreInputFailure> CheckGoreSplit(const RaschetData& data, const GoreSplit& gore) {
  if (gore.segments < 1 || gore.segments > kMaxSegments) {
    return GoreInputFailure{Tr(Text::SegmentsWhole), GoreInput::Segments};
  }
  if (!(gore.seam >= 0)) return GoreInputFailure{Tr(Text::SeamNegative), GoreInput::Seam};
  if (!(gore.seam < SeamLimit(data, gore.segments))) {
    return GoreInputFailure{SeamAdvice(data, gore), GoreInput::Seam};
  }
  return std::nullopt;
}

ConcentricSector BuildSector(const RaschetData& data, const GoreSplit& gore) {
  if (const auto failure = CheckGoreSplit(data, gore)) throw PlatformError(failure->message);
  ConcentricSector p;
  p.gore = gore;
  p.outerRadius = data.Rk;
  p.innerRadius = data.Rkm;
  const long double a = static_cast<long double>(data.A) / gore.segments;
  p.halfAngle = a;
  p.boundaryTerm = IsNarrow(a) ? fp::Cos(a) : fp::Sin(a - fp::kHalfPi);
  // The centre drops the finished part's lowest points onto y = 0: the inner
  // arc's ends for a narrow sector, the outer arc's ends for a wide one.
  p.centre = {0, IsNarrow(a) ? -(p.boundaryTerm * p.innerRadius) : p.boundaryTerm * p.outerRadius};
  p.outer = {p.centre, p.outerRadius, fp::kHalfPi - a, 2 * a};
  p.inner = {p.centre, p.innerRadius, fp::kHalfPi - a, 2 * a};

  const Corners c = FinishedCorners(p);
  Point leftOuter = c.leftOuter;
  Point leftInner = c.leftInner;
  long double outerExtra = 0;
  long double innerExtra = 0;
  if (gore.seam > 0) {
    outerExtra = fp::Asin(gore.seam / p.outerRadius);
    innerExtra = fp::Asin(gore.seam / p.innerRadius);
    leftOuter = BoundaryPoints(p, BeyondLeftEnd(p, outerExtra)).outer;
    leftInner = BoundaryPoints(p, BeyondLeftEnd(p, innerExtra)).inner;
    p.mark = Line{c.leftInner, c.leftOuter};
  }
  const Arc outerCut{p.centre, p.outerRadius, p.outer.start, p.outer.sweep + outerExtra};
  const Arc innerCut{p.centre, p.innerRadius, fp::kHalfPi + a + innerExtra, -(p.inner.sweep + innerExtra)};
  p.cut.edges = {outerCut, Line{leftOuter, leftInner}, innerCut, Line{c.rightInner, c.rightOuter}};

  p.extent = FinishedExtent(p);
  Include(p.extent, leftOuter);
  Include(p.extent, leftInner);
  IncludeAxisExtremes(p.extent, outerCut);
  IncludeAxisExtremes(p.extent, innerCut);
  for (long double v : {p.extent.minX, p.extent.minY, p.extent.maxX, p.extent.maxY}) {
    if (!std::isfinite(v)) throw PlatformError(Tr(Text::InvalidOperation));
  }
  return p;
}

SelfCheckReport VerifySector(const ConcentricSector& p, const RaschetData& data) {
  constexpr long double kLength = 1e-12L;  // relative
  const long double rk = data.Rk;
  const long double n = p.gore.segments;

  SelfCheckReport report;
  report.segments = p.gore.segments;
  report.dnNeutral = data.DnNeutral;
  report.dvNeutral = data.DvNeutral;
  report.radialEdge = static_cast<long double>(data.Rk) - data.Rkm;

  const std::vector<Edge>& edges = p.cut.edges;
  if (edges.size() != 4 || !std::holds_alternative<Arc>(edges[0]) || !std::holds_alternative<Line>(edges[1]) ||
      !std::holds_alternative<Arc>(edges[2]) || !std::holds_alternative<Line>(edges[3])) {
    Broken(Text::SelfCheckEdges);
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const long double gap = Distance(EdgeEnd(edges[i]), EdgeStart(edges[(i + 1) % edges.size()]));
    report.largestGap = std::max(report.largestGap, gap);
  }
  if (!(report.largestGap <= kGap * rk)) Broken(Text::SelfCheckOpen);

  report.outerArcLength = Length(p.outer);
  report.innerArcLength = Length(p.inner);
  const long double outerExpected = fp::kPi * report.dnNeutral / n;
  const long double innerExpected = fp::kPi * report.dvNeutral / n;
  if (!Near(report.outerArcLength, outerExpected, kLength, outerExpected) ||
      !Near(report.innerArcLength, innerExpected, kLength, innerExpected)) {
    Broken(Text::SelfCheckArcs);
  }
  // The cut's arcs are the finished ones, extended only on the allowance's side.
  const Arc& outerCut = std::get<Arc>(edges[0]);
  const Arc& innerCut = std::get<Arc>(edges[2]);
  if (outerCut.radius != p.outer.radius || innerCut.radius != p.inner.radius ||
      outerCut.start != p.outer.start || !(outerCut.sweep >= p.outer.sweep) ||
      !(-innerCut.sweep >= p.inner.sweep)) {
    Broken(Text::SelfCheckArcs);
  }

  const Line& right = std::get<Line>(edges[3]);
  const Line& left = p.mark ? *p.mark : std::get<Line>(edges[1]);
  for (const Line* edge : {&right, &left}) {
    if (!Near(Length(*edge), report.radialEdge, kGap, rk)) Broken(Text::SelfCheckRadialEdge);
  }
  if (p.mark.has_value() != (p.gore.seam > 0)) Broken(Text::SelfCheckSeam);
  if (p.mark) {
    const Line& seam = std::get<Line>(edges[1]);
    for (Point q : {seam.from, seam.to}) {
      if (!Near(SignedDistance(*p.mark, q), p.gore.seam, kGap, rk)) Broken(Text::SelfCheckSeam);
    }
  }

  // The frame: the finished gore symmetric about the y axis, its lowest point on y = 0.
  Box finished = PointBox(right.from);
  for (Point q : {right.to, left.from, left.to}) Include(finished, q);
  IncludeAxisExtremes(finished, p.outer);
  IncludeAxisExtremes(finished, p.inner);
  if (!Near(finished.minX, -finished.maxX, kGap, rk) || !Near(finished.minY, 0, kGap, rk)) {
    Broken(Text::SelfCheckFrame);
  }

  const bool whole = p.gore.segments == 1 && p.gore.seam == 0;
  report.wholeExtent = whole ? p.extent : BuildSector(data).extent;
  if (!Near(report.wholeExtent.width(), data.B1, kGap, rk) || !Near(report.wholeExtent.height(), data.B2, kGap, rk) ||
      !Near(report.wholeExtent.minY, 0, kGap, rk)) {
    Broken(Text::SelfCheckExtent);
  }
  return report;
}

ConcentricPattern BuildConcentricPattern(const RaschetData& data, const GoreSplit& gore, int bendLines) {
  ConcentricSector sector = BuildSector(data, gore);
  const SelfCheckReport check = VerifySector(sector, data);
  PartDraft draft;
  draft.cut = sector.cut;
  if (sector.mark) draft.marks.push_back(Path{{*sector.mark}});
  // The bend lines: radii at equal angles between the finished gore's edges.
  for (int i = 1; i < bendLines; ++i) {
    const long double angle = sector.outer.start + sector.outer.sweep * i / bendLines;
    draft.bends.push_back(Path{{Line{ArcPoint(sector.inner, angle), ArcPoint(sector.outer, angle)}}});
  }
  draft.sketch = Sketch(sector);
  draft.quantity = gore.segments;
  draft.extent = sector.extent;
  Part part = MakePart(std::move(draft), kGap * sector.outerRadius);
  return {std::move(sector), check, std::move(part)};
}

}  // namespace perekhod
