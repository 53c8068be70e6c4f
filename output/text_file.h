#pragma once
// Writing an output file. Every output is replaced whole or not at all (see
// platform::ReplaceFile); a failure throws PlatformError with the platform's
// message and leaves whatever was at the name as it was.

#include <string>
#include <string_view>
#include <vector>

namespace perekhod {

// Replaces the file `fileName` (relative names land in the current folder) with
// `bytes` as they are: the writer of binary and ASCII outputs.
void WriteWholeFile(const std::string& fileName, std::string_view bytes);

// Replaces the file `fileName` with the UTF-8 lines encoded in Windows-1251, each
// ending with CR LF.
void WriteTextFile(const std::string& fileName, const std::vector<std::string>& lines);

}  // namespace perekhod
