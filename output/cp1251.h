#pragma once
// Windows-1251, the encoding of every file the program writes.

#include <string>
#include <string_view>

namespace perekhod {

// UTF-8 text -> Windows-1251 bytes. A character the code page lacks, or a byte
// that is not valid UTF-8, becomes "?".
std::string ToCp1251(std::string_view utf8);

// Whether every character of the UTF-8 text has a Windows-1251 byte (a malformed
// byte has none).
bool FitsCp1251(std::string_view utf8);

// The Unicode code point of a Windows-1251 byte, or -1 for the one undefined byte 0x98.
int Cp1251ToUnicode(unsigned char byte);

}  // namespace perekhod
