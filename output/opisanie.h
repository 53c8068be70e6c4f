#pragma once
// The program description: a fixed 77-line user guide in Russian, and the same
// guide in English for the English window.

#include <string>
#include <vector>

namespace perekhod {

inline constexpr const char* kOpisanieFileName =
    "Описание Qir_KVELMANTOR Переход прямой с круглого сечения на круглое.txt";
inline constexpr const char* kEnglishGuideFileName = "Guide Qir_KVELMANTOR Straight round-to-round transition.txt";

const std::vector<std::string>& OpisanieLines();

// Writes the description file (kOpisanieFileName) in the current directory;
// throws PlatformError.
void CreateFileOpisanie();

// The guide in English, ASCII.
const std::vector<std::string>& EnglishGuideLines();

// Writes the English guide (kEnglishGuideFileName) in the current directory, as
// the description is written (Windows-1251, CR LF); throws PlatformError.
void CreateEnglishGuide();

}  // namespace perekhod
