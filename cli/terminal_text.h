#pragma once
// Texts made safe for a terminal. A field text or an argument that the program
// echoes must not be able to move the cursor, clear the screen or change colours.

#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace perekhod {

// The text with every control character written as \xHH: C0 (below 0x20), DEL,
// the C1 range U+0080..U+009F (as the bytes of its UTF-8 form), and every byte
// that is not part of a well-formed UTF-8 character. Other text is unchanged.
//   EscapeControls("5\x1b[2J") -> "5\\x1b[2J"     EscapeControls("Толщина") -> unchanged
std::string EscapeControls(std::string_view text);

// One of the program's own messages for the terminal: each "\r" starts a new
// line, any other control character is escaped as EscapeControls does.
std::string MessageLines(std::string_view message);

// The file or folder a platform failure concerns, as the user would type it: a
// relative name of a file written in `folder` (the folder entered for the
// files, empty for none) inside that folder. None for a failure of no path.
std::optional<std::string> FailedPath(const PlatformError& error, const std::string& folder);

// A platform failure's message after the path it concerns, if any:
// "nosuchdir: File not found.", "Floating point overflow."; the error box's full
// stop added, every control character escaped.
std::string FailureMessage(const PlatformError& error, const std::string& folder);

// A platform failure as the command line says it on standard error: the
// program's name before a failure of a file or folder
// ("perekhod-cli: nosuchdir: File not found."), else the message alone.
std::string PlatformFailureText(const PlatformError& error, const std::string& folder);

}  // namespace perekhod
