#pragma once
// The choice of a split into gores, the same from the command line and the
// dialog: the gore texts read by the fields' number rule, then the split checked
// against the calculated record, or the count chosen by a sheet. A refused input
// gives its message and nothing is drawn.

#include <optional>
#include <string>
#include <variant>

#include "core/geom/primitives.h"
#include "core/gore_split.h"
#include "core/gores.h"
#include "core/raschet_data.h"

namespace perekhod {

// True when a box fits the sheet as placed (width along W) or turned by 90°.
bool FitsSheet(const Box& extent, const Sheet& sheet);

// The least n from 1 to 100 whose gore, allowance included, fits the sheet by its
// exact extent. Counts for which the allowance is too wide are passed over. When
// none fits, the failure gives the reason: the radial edge Rk − Rkm is longer than
// the sheet, the allowance is too wide for every count that would fit, or even 100
// gores are too large.
std::variant<int, GoreInputFailure> SegmentsForSheet(const RaschetData& data, long double seam,
                                                     const Sheet& sheet);

// A split asked for: the allowance, and the count or the sheet that chooses it.
struct GoreRequest {
  long double seam = 0;
  std::variant<int, Sheet> count = 1;
};

// The split the request makes: its count checked with its allowance
// (CheckGoreSplit), or the least count whose gore fits its sheet.
std::variant<GoreSplit, GoreInputFailure> ChooseSplit(const RaschetData& data, const GoreRequest& request);

// The gore texts of the command line: a count (--segments N) or a sheet that
// chooses the count (--sheet WxL), and the allowance (--seam MM).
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

// Reads the texts (the count, the allowance, the sheet, in that order) into the
// request they make.
std::variant<GoreRequest, GoreInputFailure> ReadGoreRequest(const GoreTexts& texts);

// The choice of the split chosen for the request the texts made.
GoreChoice ChoiceOf(const GoreTexts& texts, const GoreRequest& request, const GoreSplit& split);

// Reads the texts (ReadGoreRequest) and chooses the split from them (ChooseSplit).
std::variant<GoreChoice, GoreInputFailure> ChooseGores(const RaschetData& data, const GoreTexts& texts);

}  // namespace perekhod
