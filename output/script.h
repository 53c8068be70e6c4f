#pragma once
// The AutoCAD drawing script: a layout drawn by points. Each placed part's sketch
// curves become splines through their points and its sketch lines become lines;
// then a zoom window onto the layout's frame, and the user's object snaps restored
// on the last line. The concentric transition's whole pattern gives 58 lines (two
// splines of 17 points, two lines).

#include <string>
#include <string_view>
#include <vector>

#include "core/geom/layout.h"

namespace perekhod {

// The script's lines; each point is FormatFixed(x, 10, 4) "," FormatFixed(y, 10, 4)
// of its coordinates rounded to double.
std::vector<std::string> ScriptLines(const Layout& layout, std::string_view objectSnap);

// Writes the script under fileName; throws PlatformError.
void WriteScriptFile(const std::string& fileName, const Layout& layout, std::string_view objectSnap);

}  // namespace perekhod
