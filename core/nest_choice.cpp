#include "core/nest_choice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/shapes/concentric_cone.h"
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

std::variant<int, NestFailure> SegmentsForNest(const RaschetData& data, long double seam, int quantity,
                                               const NestSettings& settings) {
  if (auto failure = CheckNestSettings(settings)) return *failure;
  const long double room =
      (settings.sheet.width - 2 * settings.margin) * (settings.sheet.length - 2 * settings.margin);
  std::optional<int> best;
  long long bestSheets = 0;
  std::optional<Box> smallest;
  for (int n = 1; n <= kMaxSegments; ++n) {
    const GoreSplit gore{n, seam};
    if (CheckGoreSplit(data, gore)) continue;
    const ConcentricSector pattern = BuildSector(data, gore);
    smallest = pattern.extent;
    const long long parts = static_cast<long long>(quantity) * n;
    // No sheet takes more parts than its room holds by area: a count that
    // cannot beat the best so far is passed over.
    const long double byArea = std::floor(room / std::fabs(SignedArea(Prepare(pattern.cut))));
    if (best && byArea >= 1 &&
        (parts + static_cast<long long>(byArea) - 1) / static_cast<long long>(byArea) >= bestSheets) {
      continue;
    }
    const int perSheet = PartsPerSheet(pattern.cut, settings);
    if (perSheet == 0) continue;
    const long long sheets = (parts + perSheet - 1) / perSheet;
    if (!best || sheets < bestSheets) best = n, bestSheets = sheets;
  }
  if (best) return *best;
  if (!smallest) return NestFailure{NestInput::Seam, Text::SeamReachesEdgeOnly, {}};
  // The least sheet that takes the smallest gore, its sides in the sheet's order.
  const Box& b = *smallest;
  const long double small = std::ceil(std::min(b.width(), b.height()) + 2 * settings.margin);
  const long double large = std::ceil(std::max(b.width(), b.height()) + 2 * settings.margin);
  const bool wideFirst = settings.sheet.width > settings.sheet.length;
  return NestFailure{NestInput::Sheet,
                     Text::NestNoSplitFits,
                     {settings.sheet.width, settings.sheet.length, settings.margin, wideFirst ? large : small,
                      wideFirst ? small : large}};
}

}  // namespace perekhod
