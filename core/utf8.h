#pragma once
// UTF-8 text read one character at a time, by the program's one rule: a
// well-formed character (shortest form, no surrogate, nothing above U+10FFFF)
// is one step; every other byte is a malformed step of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace perekhod {

struct Utf8Step {
  char32_t codePoint;  // 0 for a malformed byte
  std::size_t length;  // in bytes: 1 to 4, 1 for a malformed byte
  bool wellFormed;
};

// The step that starts at text[at]; `at` must be inside the text.
Utf8Step Utf8StepAt(std::string_view text, std::size_t at);

// The number of steps in the text.
std::size_t CountCharacters(std::string_view text);

// The text's first `limit` steps.
std::string CutToCharacters(std::string_view text, std::size_t limit);

// The text with the ASCII letters A to Z as a to z and every other byte as it
// is, so that UTF-8 stays UTF-8: the program's one letter-case rule for names.
std::string AsciiLower(std::string_view text);

}  // namespace perekhod
