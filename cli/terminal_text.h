#pragma once
// Texts made safe for a terminal. A field text or an argument that the program
// echoes must not be able to move the cursor, clear the screen or change colours.

#include <string>
#include <string_view>

namespace perekhod {

// The text with every control character written as \xHH: C0 (below 0x20), DEL,
// the C1 range U+0080..U+009F (as the bytes of its UTF-8 form), and every byte
// that is not part of a well-formed UTF-8 character. Other text is unchanged.
//   EscapeControls("5\x1b[2J") -> "5\\x1b[2J"     EscapeControls("Толщина") -> unchanged
std::string EscapeControls(std::string_view text);

// One of the program's own messages for the terminal: each "\r" starts a new
// line, any other control character is escaped as EscapeControls does.
std::string MessageLines(std::string_view message);

}  // namespace perekhod
