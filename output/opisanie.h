#pragma once
// The program description: a fixed 77-line user guide.

#include <string>
#include <vector>

namespace perekhod {

inline constexpr const char* kOpisanieFileName =
    "Описание Qir_KVELMANTOR Переход прямой с круглого сечения на круглое.txt";

const std::vector<std::string>& OpisanieLines();

// Writes the description file (kOpisanieFileName) in the current directory;
// throws PlatformError.
void CreateFileOpisanie();

}  // namespace perekhod
