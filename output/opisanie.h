#pragma once
// The program description: a fixed 77-line user guide.

#include <string>
#include <vector>

namespace perekhod {

const std::vector<std::string>& OpisanieLines();

// Writes the description file (kOpisanieFileName) in the current directory;
// throws PlatformError.
void CreateFileOpisanie();

}  // namespace perekhod
