#pragma once
// The AutoCAD drawing script: 58 lines drawing the development by points (two
// splines of 17 points, two lines), a zoom window with a 10 mm margin, and the
// user's object snaps restored on the last line.

#include <string>
#include <string_view>
#include <vector>

#include "core/raschet_data.h"

namespace perekhod {

// The lines of a type-1 (Razv1SCR) or type-2 (Razv2SCR) script; each point is
// FormatFixed(x, 10, 4) "," FormatFixed(y, 10, 4). Both draw the record's flat
// pattern (core/flat_pattern.h), whose type picks the points' parametrisation.
std::vector<std::string> Razv1SCR(const RaschetData& data, std::string_view objectSnap);
std::vector<std::string> Razv2SCR(const RaschetData& data, std::string_view objectSnap);
// The lines of the script of the record's type.
std::vector<std::string> ScriptLines(const RaschetData& data, std::string_view objectSnap);

// Writes the script of the record's type under fileName; throws PlatformError.
void WriteScriptFile(const std::string& fileName, const RaschetData& data,
                     std::string_view objectSnap);

}  // namespace perekhod
