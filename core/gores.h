#pragma once
// The texts of a split into gores read: the number of gores, the seam allowance,
// and the sheet that chooses the number. Each rule that fails returns a message
// naming the input; nothing is drawn from refused inputs. Whether a split suits
// the shape is its builder's check (CheckGoreSplit); the choice of a split from
// these inputs is core/gore_choice.h.

#include <string>
#include <string_view>
#include <variant>

#include "core/gore_split.h"
#include "core/raschet_data.h"

namespace perekhod {

// A whole number from 1 to 100, by the number rule of the fields: "4", " 4 ", "4.0".
std::variant<int, GoreInputFailure> ParseSegments(std::string_view text);
// A number of mm >= 0, by the number rule of the fields, rounded to a double.
std::variant<long double, GoreInputFailure> ParseSeam(std::string_view text);

// A sheet of W × L mm.
struct Sheet {
  long double width = 0, length = 0;
};
// "W×L" with W and L positive numbers; the sign between them is x, X, ×, or the
// Cyrillic х or Х: "1250x2500", "1250 х 2500".
std::variant<Sheet, GoreInputFailure> ParseSheet(std::string_view text);
// A sheet from its two sides typed apart, each a positive number by the number
// rule of the fields; a refusal names the side, the width first.
std::variant<Sheet, GoreInputFailure> ParseSheetSides(std::string_view width,
                                                      std::string_view length);

}  // namespace perekhod
