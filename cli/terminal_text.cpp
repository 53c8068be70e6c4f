/*
 * Prepares text for a terminal and words platform failures for it. EscapeControls does the
 * escaping; MessageLines applies it to the pieces between "\r" breaks, and FailureMessage to the
 * path and the message before joining them.
 */
#include "cli/terminal_text.h"

#include <cstddef>

#include "core/texts.h"
#include "core/utf8.h"
#include "output/platform.h"

namespace perekhod {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  // The byte 0x1B gives \x1b: high half 1, low half 11.
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Step step = Utf8StepAt(text, i);
    const char32_t c = step.codePoint;
    // The test is on the code point but the escape is by byte: U+0085 is stored as C2 85 and
    // becomes \xc2\x85.
    if (!step.wellFormed || c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      for (std::size_t k = 0; k < step.length; ++k) AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
    } else {
      out.append(text.substr(i, step.length));
    }
    i += step.length;
  }
  return out;
}

std::string MessageLines(std::string_view message) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = message.find('\r', start);
    // For the last piece `end` is npos, and substr cuts the oversized length down to what is left.
    out += EscapeControls(message.substr(start, end - start));
    if (end == std::string_view::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

std::optional<std::string> FailedPath(const PlatformError& error, const std::string& folder) {
  if (!error.path()) return std::nullopt;
  return platform::NameInFolder(folder, *error.path());
}

std::string FailureMessage(const PlatformError& error, const std::string& folder) {
  const std::string message = EscapeControls(ErrorBoxText(error.message()));
  const std::optional<std::string> path = FailedPath(error, folder);
  return path ? Tr(Text::AtPath, {EscapeControls(*path), message}) : message;
}

std::string PlatformFailureText(const PlatformError& error, const std::string& folder) {
  return (error.path() ? "perekhod-cli: " : "") + FailureMessage(error, folder);
}

}  // namespace perekhod
