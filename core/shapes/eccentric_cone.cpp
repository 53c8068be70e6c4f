#include "core/shapes/eccentric_cone.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/fp.h"
#include "core/gores.h"
#include "core/precise_math.h"
#include "core/texts.h"

namespace perekhod {

namespace {

// The parts' tolerance in mm: the cubics lie within 1e-6 mm of the curves,
// whose exact extent the parts carry.
constexpr long double kPartTolerance = 1e-6L;
// The self-check's tolerances: gaps and lengths of the lines against the
// figures, of R; lengths of the curves, relative.
constexpr long double kGap = 1e-9L;
constexpr long double kCurveLength = 1e-9L;

[[noreturn]] void Broken(Text what) { throw PlatformError(Tr(Text::SelfCheckFailed, {Tr(what)})); }

bool Near(long double value, long double expected, long double tolerance) {
  return std::fabs(value - expected) <= tolerance;
}

std::optional<ObliqueCone> ConeOf(const RaschetData& data, long double offset) {
  return ObliqueCone::Make(data.DnNeutral, data.DvNeutral, data.H, offset);
}

template <class Edges>
long double CurveLength(const Edges& cubics, std::size_t count) {
  long double length = 0;
  for (std::size_t i = 0; i < count; ++i) length += Length(cubics[i]);
  return length;
}

// Signed distance of p from the line through `line`: positive to its left.
long double SignedDistance(const Line& line, Point p) {
  const Point d = line.to - line.from;
  return Cross(d, p - line.from) / Length(line);
}

Path PathOf(const Line& line) { return Path{{line}}; }

// The gore's self-check: its curves π × D / n long, its edges generators of
// their lengths pointing at the apex, placed symmetrically about the y axis
// with the finished gore on y = 0, the allowance line at its distance.
void VerifyGore(const EccentricDevelopment& d, const RaschetData& data, const PlacedGore& gore,
                const GoreLines& lines, long double seam, EccentricCheck& check) {
  const long double R = d.cone().largeRadius();
  const long double n = gore.segments;
  const long double large = CurveLength(lines.large, lines.largeFinished);
  const long double small = CurveLength(lines.small, lines.smallFinished);
  const long double largeExpected = fp::kPi * data.DnNeutral / n;
  const long double smallExpected = fp::kPi * data.DvNeutral / n;
  if (!Near(large, largeExpected, kCurveLength * largeExpected) ||
      !Near(small, smallExpected, kCurveLength * smallExpected)) {
    Broken(Text::SelfCheckCurves);
  }
  if (gore.index == 0) {
    check.largeCurve = large;
    check.smallCurve = small;
  }
  for (const auto& [edge, tau] : {std::pair{&lines.right, gore.from}, std::pair{&lines.left, gore.to}}) {
    if (!Near(Length(*edge), d.GeneratorLength(tau), kGap * R) ||
        !Near(SignedDistance(*edge, gore.frame.apex), 0, kGap * R)) {
      Broken(Text::SelfCheckGenerators);
    }
  }
  const Point right = lines.right.to - lines.right.from, left = lines.left.to - lines.left.from;
  const long double rl = Length(lines.right), ll = Length(lines.left);
  Box finished = Extent(Edge{lines.right});
  for (std::size_t i = 0; i < lines.largeFinished; ++i) Include(finished, Extent(lines.large[i]));
  for (std::size_t i = 0; i < lines.smallFinished; ++i) Include(finished, Extent(lines.small[i]));
  if (gore.frame.apex.x != 0 || !Near(right.x / rl, -left.x / ll, kGap) || !Near(right.y / rl, left.y / ll, kGap) ||
      !Near(finished.minY, 0, kPartTolerance)) {
    Broken(Text::SelfCheckFrame);
  }
  if (lines.allowance.has_value() != (seam > 0)) Broken(Text::SelfCheckSeam);
  if (lines.allowance) {
    for (Point q : {lines.allowance->from, lines.allowance->to}) {
      if (!Near(SignedDistance(lines.left, q), seam, kGap * R)) Broken(Text::SelfCheckSeam);
    }
  }
}

// The cut: the large curve, the left edge (or the allowance line), the small
// curve back, the right edge.
Edge Reversed(const Edge& edge) {
  return std::visit(Overloaded{[](const Line& l) -> Edge { return Line{l.to, l.from}; },
                               [](const Arc& a) -> Edge {
                                 return Arc{a.centre, a.radius, a.start + a.sweep, -a.sweep};
                               },
                               [](const Cubic& c) -> Edge { return Cubic{c.p3, c.p2, c.p1, c.p0}; }},
                    edge);
}

template <class Piece>
Contour Cut(const std::vector<Piece>& large, const std::vector<Piece>& small, const GoreLines& lines) {
  Contour cut;
  cut.edges.assign(large.begin(), large.end());
  const Line left = lines.allowance ? *lines.allowance : Line{lines.left.to, lines.left.from};
  cut.edges.push_back(left);
  for (auto it = small.rbegin(); it != small.rend(); ++it) cut.edges.push_back(Reversed(Edge{*it}));
  cut.edges.push_back(lines.right);
  return cut;
}

long double LargestGap(const Contour& cut) {
  long double gap = 0;
  for (std::size_t i = 0; i < cut.edges.size(); ++i) {
    gap = std::max(gap, Distance(EdgeEnd(cut.edges[i]), EdgeStart(cut.edges[(i + 1) % cut.edges.size()])));
  }
  return gap;
}

// The refusal of an allowance too wide for n gores, with the advice that fits:
// a count below n that admits it, else one above n, else only a smaller
// allowance. No count m admits an allowance of k·ρ(π)·sin(min(π/2, 2πR / mρ(0)))
// or more: the small curve lies within k·ρ(π) of the apex, and a gore spans at
// most 2π/m·R/ρ(0), θ' being at most R/ρ(0); such counts are passed over.
const char* SeamAdvice(const EccentricDevelopment& d, const GoreSplit& split) {
  const ObliqueCone& cone = d.cone();
  const long double reach = cone.ratio() * cone.At(fp::kPi).distance;
  const long double widest = 2 * fp::kPi * cone.largeRadius() / cone.At(0).distance;
  const auto admits = [&](int m) {
    const long double bound = reach * (widest / m >= fp::kHalfPi ? 1 : fp::Sin(widest / m));
    return split.seam < bound && split.seam < AllowanceLimit(d, m);
  };
  for (int m = 1; m < split.segments; ++m) {
    if (admits(m)) return Tr(Text::SeamReachesEdge);
  }
  for (int m = split.segments + 1; m <= kMaxSegments; ++m) {
    if (admits(m)) return Tr(Text::SeamReachesEdgeMoreGores);
  }
  return Tr(Text::SeamReachesEdgeOnly);
}

std::optional<GoreInputFailure> CheckSplit(const EccentricDevelopment& d, const GoreSplit& split) {
  if (split.segments < 1 || split.segments > kMaxSegments) {
    return GoreInputFailure{Tr(Text::SegmentsWhole), GoreInput::Segments};
  }
  if (!(split.seam >= 0)) return GoreInputFailure{Tr(Text::SeamNegative), GoreInput::Seam};
  if (split.seam > 0 && !(split.seam < AllowanceLimit(d, split.segments))) {
    return GoreInputFailure{SeamAdvice(d, split), GoreInput::Seam};
  }
  return std::nullopt;
}

// Where the gore's number goes: the middle of its middle generator, as high as
// an eighth of that generator and a third of the gore's width there.
PartLabel Label(const EccentricDevelopment& d, const PlacedGore& gore, const GoreLines& lines) {
  const DevelopedSample middle = d.At(gore.frame, (gore.from + gore.to) / 2);
  const Point at = (middle.small + middle.large) * 0.5L;
  const Point right = (lines.right.from + lines.right.to) * 0.5L, left = (lines.left.from + lines.left.to) * 0.5L;
  return {at, std::min(Distance(middle.small, middle.large) / 8, Distance(right, left) / 3)};
}

}  // namespace

std::variant<GoreSplit, GoreInputFailure> ChooseEccentricSplit(const RaschetData& data, const EccentricShape& shape,
                                                               const GoreRequest& request) {
  const EccentricDevelopment d(*ConeOf(data, shape.offset), shape.seam);
  const Sheet* sheet = std::get_if<Sheet>(&request.count);
  if (!sheet) {
    const GoreSplit split{std::get<int>(request.count), request.seam};
    if (auto failure = CheckSplit(d, split)) return *failure;
    return split;
  }
  // Every gore is at least as long as its edges, the shortest generator or more.
  if (d.ShortestGenerator() > std::max(sheet->width, sheet->length)) {
    return GoreInputFailure{Tr(Text::SheetGeneratorTooLong), GoreInput::Sheet};
  }
  // Whether every gore of n fits, the gores about the longest generator, the
  // largest, tried first.
  const auto fits = [&](int n, long double seam) {
    for (int k = 0; k < n; ++k) {
      const int j = (n / 2 + (k % 2 == 0 ? k / 2 : n - 1 - k / 2)) % n;
      if (!FitsSheet(PlaceGore(d, n, j, seam).cut, *sheet)) return false;
    }
    return true;
  };
  bool seamTooWide = false;
  for (int n = 1; n <= kMaxSegments; ++n) {
    if (request.seam > 0 && !(request.seam < AllowanceLimit(d, n))) {
      // Would the gores fit without their allowance? Then the allowance is the reason.
      seamTooWide = seamTooWide || fits(n, 0);
      continue;
    }
    if (fits(n, request.seam)) return GoreSplit{n, request.seam};
  }
  return GoreInputFailure{seamTooWide ? Tr(Text::SheetSeamTooWide) : Tr(Text::SheetTooSmall), GoreInput::Sheet};
}

std::optional<GoreInputFailure> CheckEccentricSplit(const RaschetData& data, const EccentricShape& shape,
                                                    const GoreSplit& split) {
  return CheckSplit(EccentricDevelopment(*ConeOf(data, shape.offset), shape.seam), split);
}

std::optional<ShapeInputFailure> CheckOffset(const RaschetData& data, long double offset) {
  const auto refused = [](Text why) { return ShapeInputFailure{Tr(why), ShapeInput::Offset}; };
  if (!(offset >= 0)) return refused(Text::OffsetNegative);
  if (offset > OffsetLimit(data.DnNeutral, data.DvNeutral)) return refused(Text::OffsetTooLarge);
  if (offset > 0 && !ConeOf(data, offset)) return refused(Text::OffsetTooFlat);
  return std::nullopt;
}

EccentricPattern BuildEccentricPattern(const RaschetData& data, const EccentricShape& shape, const GoreSplit& split,
                                       int bendLines) {
  if (const auto failure = CheckOffset(data, shape.offset)) throw PlatformError(failure->message);
  const EccentricDevelopment d(*ConeOf(data, shape.offset), shape.seam);
  if (const auto failure = CheckSplit(d, split)) throw PlatformError(failure->message);

  EccentricPattern pattern;
  pattern.shape = shape;
  pattern.split = split;
  EccentricFigures& f = pattern.figures;
  f.offset = shape.offset;
  f.angle = d.FullAngle();
  f.shortest = d.ShortestGenerator();
  f.longest = d.LongestGenerator();
  f.area = d.cone().LateralArea();
  const PlacedGore whole = PlaceGore(d, 1, 0, 0);
  f.width = whole.finished.width();
  f.height = whole.finished.height();
  if (!Near(whole.finished.minX, -whole.finished.maxX, kGap * d.cone().largeRadius())) Broken(Text::SelfCheckFrame);

  EccentricCheck& check = pattern.check;
  check.segments = split.segments;
  check.dnNeutral = data.DnNeutral;
  check.dvNeutral = data.DvNeutral;
  for (int j = 0; j < split.segments; ++j) {
    const PlacedGore gore = PlaceGore(d, split.segments, j, split.seam);
    const GoreLines lines = DrawGore(d, gore, bendLines);
    VerifyGore(d, data, gore, lines, split.seam, check);

    PartDraft draft;
    draft.cut = Cut(lines.large, lines.small, lines);
    if (lines.allowance) draft.marks.push_back(PathOf(lines.left));
    for (const Line& bend : lines.bends) draft.bends.push_back(PathOf(bend));
    if (split.segments == 1 && split.seam == 0) {
      const ScriptPoints points = SplinePoints(d, gore);
      draft.sketch.curves = {points.small, points.large};
      draft.sketch.lines = {lines.right, lines.left};
    }
    draft.arcCut = Cut(lines.largeArcs, lines.smallArcs, lines);
    draft.label = Label(d, gore, lines);
    draft.extent = gore.cut;
    for (const Path& bend : draft.bends) Include(*draft.extent, Extent(bend.edges));
    check.largestGap = std::max(check.largestGap, LargestGap(draft.cut));
    pattern.gores.push_back(MakePart(std::move(draft), kPartTolerance));
  }
  return pattern;
}

}  // namespace perekhod
