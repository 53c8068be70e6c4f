#pragma once
// The calculation report: 28 lines with the inputs, the working dimensions, the
// angle, the areas and masses, stamped with the user's short date and long time.

#include <string>
#include <string_view>
#include <vector>

#include "core/raschet_data.h"

std::vector<std::string> ReportLines(const RaschetData& data, std::string_view date,
                                     std::string_view time);

// The current date in the user's short date format, and the current time in the
// user's long time format (from the environment's LC_TIME), UTF-8.
std::string CurrentDateText();
std::string CurrentTimeText();

// Writes the report under fileName, stamped now; throws PlatformError.
void WriteReportFile(const std::string& fileName, const RaschetData& data);
