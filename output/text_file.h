#pragma once
// Writing an output file: create or truncate it by its name (relative names land
// in the current directory), append lines encoded in Windows-1251 each ending
// with CR LF, close. Every step is tested; the first failure throws PlatformError
// with the platform's message, and the file stays closed with what was written.

#include <string>
#include <vector>

// The user's message for an error number: ENOENT "File not found", ENOTDIR and
// ENAMETOOLONG "Invalid filename", EMFILE and ENFILE "Too many open files",
// EACCES, EPERM, EISDIR, EROFS, ETXTBSY "File access denied", others "I/O error N".
std::string FileErrorMessage(int errorNumber);

// Writes the UTF-8 lines as one Windows-1251 file with CR LF line ends.
void WriteTextFile(const std::string& fileName, const std::vector<std::string>& lines);
