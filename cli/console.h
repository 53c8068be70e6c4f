#pragma once
// The operating system's side of the command line's standard streams, one
// implementation per platform (console_posix.cpp, console_win32.cpp).

#include <string>
#include <string_view>

namespace perekhod {

namespace console {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Makes a reader that went away show as a failed write (EPIPE) instead of ending
// the program, and opens the null device on any of the standard descriptors that
// is closed, so that no output file can be given one of them. Returns whether
// standard output was closed.
bool PrepareStandardStreams();

// Writes all of the text to a standard descriptor; returns 0 or the C library's
// error number of the failure. A descriptor left non-blocking is waited for.
int WriteAll(int fd, std::string_view text);

bool IsTerminal(int fd);

// The whole of standard input. Throws PlatformError with the user's message.
std::string ReadStandardInput();

}  // namespace console

}  // namespace perekhod
