#pragma once
// The split into gores that the command line asks for: a count (--segments N)
// or a sheet that chooses the count (--sheet WxL), and the seam allowance
// (--seam MM). The texts follow the fields' number rule and are checked like
// the fields: a refused text gives its message and nothing is drawn.

#include <optional>
#include <string>
#include <variant>

#include "core/gores.h"
#include "core/shapes/concentric_cone.h"
#include "core/raschet_data.h"

namespace perekhod {

struct GoreTexts {
  std::optional<std::string> segments;  // given or not
  std::string seam = "0";
  std::optional<std::string> sheet;     // never together with segments
};

struct GoreChoice {
  GoreSplit split;
  std::string seamText;  // the allowance as typed, for the drawings' names
  // A count, a sheet or an allowance above 0 was given: the output names the split.
  bool shown = false;
};

// Reads the texts (the count, the allowance, the sheet, in that order) and checks
// them against the calculated record: the allowance must stay below the gore's
// other edge, and a sheet must take a gore of some count from 1 to 100.
std::variant<GoreChoice, GoreInputFailure> ChooseGores(const RaschetData& data, const GoreTexts& texts);

// "Сегментов: 4 (каждый 310.55 x 325.91 мм)": the count and one gore's extent,
// its allowance included, with two decimals. A single gore with an allowance
// also says the allowance: "Сегментов: 1 (каждый 1068.57 x 459.50 мм), припуск на шов 10 мм".
std::string SegmentsLine(const ConcentricPattern& pattern);

}  // namespace perekhod
