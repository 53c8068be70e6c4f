#include "core/nest_choice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/fp.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/geom/distance.h"
#include "core/gores.h"
#include "core/parse_number.h"

namespace perekhod {

std::variant<int, NestFailure> ParseQuantity(std::string_view text) {
  const std::optional<long double> q = StoredNumber(text);
  if (!q || *q < 1 || *q > kMaxQuantity || *q != std::trunc(*q)) {
    return NestFailure{NestInput::Quantity, Text::QuantityWhole, {}};
  }
  return static_cast<int>(*q);
}

std::variant<Sheet, NestFailure> ParseNestSheet(std::string_view text) {
  const auto sheet = ParseSheet(text);
  if (std::holds_alternative<GoreInputFailure>(sheet))
    return NestFailure{NestInput::Sheet, Text::SheetFormat, {}};
  return std::get<Sheet>(sheet);
}

std::variant<long double, NestFailure> ParseGap(std::string_view text) {
  const std::optional<long double> gap = StoredNumber(text);
  if (!gap || !(*gap > 0)) return NestFailure{NestInput::Gap, Text::NestGapPositive, {}};
  return *gap;
}

std::variant<long double, NestFailure> ParseMargin(std::string_view text) {
  const std::optional<long double> margin = StoredNumber(text);
  if (!margin || !(*margin >= 0)) return NestFailure{NestInput::Margin, Text::NestMarginNumber, {}};
  return *margin + 0;  // "-0" is no margin
}

std::variant<Nest, NestFailure> NestTransitions(const ShapePattern& pattern, int quantity,
                                                const NestSettings& settings) {
  return std::visit(Overloaded{[&](const ConcentricPattern& p) {
                                 return NestEqualParts(p.part, quantity * p.sector.gore.segments, settings);
                               },
                               [&](const EccentricPattern& p) { return NestParts(p.gores, settings, quantity); }},
                    pattern);
}

std::variant<int, NestFailure> SegmentsForNest(const RaschetData& data, const EccentricShape& shape, long double seam,
                                               int quantity, const NestSettings& settings) {
  if (auto failure = CheckNestSettings(settings)) return *failure;
  // What the parts keep to themselves lies within half the gap of the
  // sheet's margin.
  const long double room = (settings.sheet.width - 2 * settings.margin + settings.gap) *
                           (settings.sheet.length - 2 * settings.margin + settings.gap);
  const bool eccentric = shape.offset > 0;
  // The eccentric gores of fewer than `first` do not all fit inside the
  // margin; a transition's gores keep at least the development's area, and
  // each one at least the gap times half the diagonal of the box around its
  // radial edge, a generator no shorter than the shortest.
  int first = 1;
  long double lateral = 0, shortest = 0;
  if (eccentric) {
    const Sheet inside{settings.sheet.width - 2 * settings.margin, settings.sheet.length - 2 * settings.margin};
    const auto fitting = ChooseEccentricSplit(data, shape, {seam, inside});
    first = std::holds_alternative<GoreSplit>(fitting) ? std::get<GoreSplit>(fitting).segments : kMaxSegments + 1;
    const EccentricFigures figures = BuildEccentricPattern(data, shape).figures;
    lateral = figures.area * (1 - 1e-6L);  // the arcs cut stray from the curves by far less
    shortest = figures.shortest;
  }
  const auto admitted = [&](const GoreSplit& gore) {
    return !(eccentric ? CheckEccentricSplit(data, shape, gore) : CheckGoreSplit(data, gore));
  };
  std::optional<int> best;
  long long bestSheets = 0;
  std::optional<Box> smallest;  // the largest gore of the most gores admitted
  for (int n = first; n <= kMaxSegments; ++n) {
    const GoreSplit gore{n, seam};
    if (!admitted(gore)) continue;
    if (eccentric && best) {
      const long double least = lateral + n * (settings.gap * shortest / std::sqrt(2.0L) +
                                               fp::kPi * settings.gap * settings.gap / 4);
      if (std::ceil(quantity * least / room - 1e-9L) >= bestSheets) continue;
    }
    // One transition's gores: the concentric one n times, or each eccentric
    // one once.
    std::vector<Part> gores;
    std::optional<ConcentricSector> sector;
    long double kept = 0;
    if (eccentric) {
      const ShapePattern pattern = BuildEccentricPattern(data, shape, gore);
      smallest = LargestGoreExtent(pattern);
      gores = std::get<EccentricPattern>(pattern).gores;
      for (const Part& part : gores) {
        kept += KeptArea(Prepare(part.machineCut()), settings.gap);
      }
    } else {
      sector = BuildSector(data, gore);
      smallest = sector->extent;
      kept = KeptArea(Prepare(sector->cut), settings.gap);
    }
    // No sheet holds more than its room by the area each part keeps: a count
    // that cannot beat the best so far is passed over.
    if (best) {
      const long long parts = static_cast<long long>(quantity) * n;
      const long double perSheet = std::floor(room / kept);
      const long double least = eccentric ? std::ceil(quantity * kept / room - 1e-9L)
                                          : perSheet >= 1 ? std::ceil(parts / perSheet) : 0;
      if (least >= bestSheets) continue;
    }
    long long sheets = 0;
    if (eccentric) {
      // Passed over when it needs as many sheets as the best so far, or when
      // a gore is larger than the sheet.
      const std::optional<int> needed =
          SheetsForParts(gores, settings, quantity, best ? static_cast<int>(bestSheets) : std::numeric_limits<int>::max());
      if (!needed) continue;
      sheets = *needed;
    } else {
      const int perSheet = PartsPerSheet(sector->cut, settings);
      if (perSheet == 0) continue;
      sheets = (static_cast<long long>(quantity) * n + perSheet - 1) / perSheet;
    }
    if (!best || sheets < bestSheets) best = n, bestSheets = sheets;
  }
  if (best) return *best;
  for (int n = kMaxSegments; eccentric && n >= 1; --n) {
    if (admitted({n, seam})) {
      smallest = LargestGoreExtent(BuildEccentricPattern(data, shape, {n, seam}));
      break;
    }
  }
  if (!smallest) return NestFailure{NestInput::Seam, Text::SeamReachesEdgeOnly, {}};
  // The least sheet that takes the smallest gore.
  const Sheet least = LeastSheetFor(*smallest, settings);
  return NestFailure{NestInput::Sheet,
                     Text::NestNoSplitFits,
                     {settings.sheet.width, settings.sheet.length, settings.margin, least.width, least.length}};
}

}  // namespace perekhod
