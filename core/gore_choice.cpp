/*
 * Turns typed gore inputs into a split checked against the calculated record. ChooseGores reads
 * the texts into a request, chooses the split and packs the result, returning the first failure it
 * meets. A given count is only checked, while a sheet starts a search that builds the sector for
 * one count after another and measures its extent.
 */
#include "core/gore_choice.h"

#include <algorithm>

#include "core/shapes/concentric_cone.h"
#include "core/texts.h"

namespace perekhod {

bool FitsSheet(const Box& extent, const Sheet& sheet) {
  const long double w = extent.width();
  const long double h = extent.height();
  // Equal sides fit. A box of 2000 × 1000 goes on a 1250 × 2500 sheet only by the second test,
  // turned.
  return (w <= sheet.width && h <= sheet.length) || (w <= sheet.length && h <= sheet.width);
}

std::variant<int, GoreInputFailure> SegmentsForSheet(const RaschetData& data, long double seam,
                                                     const Sheet& sheet) {
  // Every gore is at least as tall as its radial edge, whatever the count.
  if (static_cast<long double>(data.Rk) - data.Rkm > std::max(sheet.width, sheet.length)) {
    return GoreInputFailure{Tr(Text::SheetEdgeTooLong), GoreInput::Sheet};
  }
  // Once set, this stays set for the remaining counts: it records that some refused count would
  // have fitted with no allowance, which decides the message if the search fails.
  bool seamTooWide = false;
  for (int n = 1; n <= kMaxSegments; ++n) {
    const GoreSplit gore{n, seam};
    // A value here is a refusal of this count alone, so the search goes on. The check comes before
    // the sector is built with its allowance.
    if (CheckGoreSplit(data, gore)) {
      // Would the gore fit without its allowance? Then the allowance is the reason.
      seamTooWide = seamTooWide || FitsSheet(BuildSector(data, {n, 0}).extent, sheet);
      continue;
    }
    if (FitsSheet(BuildSector(data, gore).extent, sheet)) return n;
  }
  return GoreInputFailure{seamTooWide ? Tr(Text::SheetSeamTooWide) : Tr(Text::SheetTooSmall), GoreInput::Sheet};
}

std::variant<GoreSplit, GoreInputFailure> ChooseSplit(const RaschetData& data, const GoreRequest& request) {
  if (const Sheet* sheet = std::get_if<Sheet>(&request.count)) {
    const auto fitted = SegmentsForSheet(data, request.seam, *sheet);
    if (const auto* failure = std::get_if<GoreInputFailure>(&fitted)) return *failure;
    // No second CheckGoreSplit is needed, since the search returns only counts that passed it.
    return GoreSplit{std::get<int>(fitted), request.seam};
  }
  const GoreSplit split{std::get<int>(request.count), request.seam};
  if (auto failure = CheckGoreSplit(data, split)) return *failure;
  return split;
}

std::variant<GoreRequest, GoreInputFailure> ReadGoreRequest(const GoreTexts& texts) {
  GoreRequest request;
  if (texts.segments) {
    const auto segments = ParseSegments(*texts.segments);
    if (const auto* failure = std::get_if<GoreInputFailure>(&segments)) return *failure;
    request.count = std::get<int>(segments);
  }
  const auto seam = ParseSeam(texts.seam);
  if (const auto* failure = std::get_if<GoreInputFailure>(&seam)) return *failure;
  request.seam = std::get<long double>(seam);
  if (texts.sheet) {
    const auto sheet = ParseSheet(*texts.sheet);
    if (const auto* failure = std::get_if<GoreInputFailure>(&sheet)) return *failure;
    // This replaces any count read above; with neither text given, the default of 1 stays.
    request.count = std::get<Sheet>(sheet);
  }
  return request;
}

GoreChoice ChoiceOf(const GoreTexts& texts, const GoreRequest& request, const GoreSplit& split) {
  // The parsed allowance is compared, not its text, so "0.0" alone does not show the split, while
  // an explicit count of 1 does.
  return GoreChoice{split, texts.seam, texts.segments.has_value() || texts.sheet.has_value() || request.seam > 0};
}

std::variant<GoreChoice, GoreInputFailure> ChooseGores(const RaschetData& data, const GoreTexts& texts) {
  const auto request = ReadGoreRequest(texts);
  if (const auto* failure = std::get_if<GoreInputFailure>(&request)) return *failure;
  const auto split = ChooseSplit(data, std::get<GoreRequest>(request));
  if (const auto* failure = std::get_if<GoreInputFailure>(&split)) return *failure;
  return ChoiceOf(texts, std::get<GoreRequest>(request), std::get<GoreSplit>(split));
}

}  // namespace perekhod
