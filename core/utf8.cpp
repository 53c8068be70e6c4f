/*
 * Decodes UTF-8 one code point at a time, and counts and cuts text by that step. A malformed byte
 * is a step of length 1, so the loops still advance and count it as one character.
 */
#include "core/utf8.h"

namespace perekhod {

// `at` must be below text.size(): the lead byte is read before the bounds check.
Utf8Step Utf8StepAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  constexpr Utf8Step kMalformed{0, 1, false};
  std::size_t length = 0;
  char32_t codePoint = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return kMalformed;
  }
  // The length test comes first, so a truncated sequence is rejected before byte(1) is read.
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return kMalformed;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return kMalformed;
    // Six bits per continuation byte: D0 9B gives 0x10, then (0x10 << 6) | 0x1B = 0x41B.
    codePoint = (codePoint << 6) | (byte(k) & 0x3F);
  }
  return {codePoint, length, true};
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += Utf8StepAt(text, i).length) ++count;
  return count;
}

std::string CutToCharacters(std::string_view text, std::size_t limit) {
  std::size_t i = 0;
  // Stops between steps, so a well-formed sequence is never split.
  for (std::size_t count = 0; i < text.size() && count < limit; ++count) i += Utf8StepAt(text, i).length;
  return std::string(text.substr(0, i));
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Bytes of multi-byte sequences fall outside A to Z and stay unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace perekhod
