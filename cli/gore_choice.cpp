/*
 * Turns the texts of a count, a seam allowance and a sheet into one gore split, and words the line
 * that reports a split. ChooseGores stops at the first refusal, so the caller gets either a
 * complete choice or a single failure. SegmentsLine works from a finished pattern and reads the
 * split back out of it.
 */
#include "cli/gore_choice.h"

#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

std::variant<GoreChoice, GoreInputFailure> ChooseGores(const RaschetData& data, const GoreTexts& texts) {
  GoreChoice choice;
  choice.shown = texts.segments.has_value() || texts.sheet.has_value();
  if (texts.segments) {
    const auto segments = ParseSegments(*texts.segments);
    if (const auto* failure = std::get_if<GoreInputFailure>(&segments)) return *failure;
    choice.split.segments = std::get<int>(segments);
  }
  const auto seam = ParseSeam(texts.seam);
  if (const auto* failure = std::get_if<GoreInputFailure>(&seam)) return *failure;
  choice.split.seam = std::get<long double>(seam);
  choice.seamText = texts.seam;
  choice.shown = choice.shown || choice.split.seam > 0;
  if (texts.sheet) {
    const auto sheet = ParseSheet(*texts.sheet);
    if (const auto* failure = std::get_if<GoreInputFailure>(&sheet)) return *failure;
    // The count depends on the allowance, so the seam must be parsed before this; the result
    // replaces any count set above.
    const auto segments = SegmentsForSheet(data, choice.split.seam, std::get<Sheet>(sheet));
    if (const auto* failure = std::get_if<GoreInputFailure>(&segments)) return *failure;
    choice.split.segments = std::get<int>(segments);
    return choice;
  }
  if (auto failure = CheckGoreSplit(data, choice.split)) return *failure;
  return choice;
}

std::string SegmentsLine(const ConcentricPattern& pattern) {
  using notation::F2;
  const GoreSplit& split = pattern.sector.gore;
  const std::string segments = notation::F0(split.segments);
  const std::string width = F2(pattern.part.extent().width());
  const std::string height = F2(pattern.part.extent().height());
  // One segment with a seam of 10 names the allowance; four segments with the same seam take the
  // plain line.
  if (split.segments == 1 && split.seam > 0) {
    return Tr(Text::SegmentsLineWithSeam, {segments, width, height, FormatGeneral(split.seam)});
  }
  return Tr(Text::SegmentsLine, {segments, width, height});
}

}  // namespace perekhod
