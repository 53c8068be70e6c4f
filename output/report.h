#pragma once
// The calculation report: 28 lines with the inputs, the working dimensions, the
// angle, the areas and masses, stamped with the user's short date and long time.

#include <string>
#include <string_view>
#include <vector>

#include "core/raschet_data.h"

namespace perekhod {

std::vector<std::string> ReportLines(const RaschetData& data, std::string_view date,
                                     std::string_view time);

// Writes the report under fileName, stamped now (platform::UserDateTimeTexts); throws PlatformError.
void WriteReportFile(const std::string& fileName, const RaschetData& data);

}  // namespace perekhod
