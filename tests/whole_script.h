#pragma once
// The drawing script's lines for a calculated record, as the program writes
// them: the whole development, one part in the script's frame.

#include <string>
#include <string_view>
#include <vector>

#include "core/layouts/one_part.h"
#include "core/raschet_data.h"
#include "core/shapes/concentric_cone.h"
#include "output/script.h"

inline std::vector<std::string> WholeScript(const perekhod::RaschetData& data, std::string_view objectSnap) {
  return perekhod::ScriptLines(perekhod::OnePartLayout(perekhod::BuildConcentricPattern(data).part), objectSnap);
}
