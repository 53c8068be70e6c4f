#pragma once
// The one home of the operating system's file, folder, clock and locale calls. Names are
// UTF-8, contents are bytes; a failure throws PlatformError with the user's
// message for the platform's error number and the name it concerns.

#include <string>
#include <string_view>

#include "core/language.h"

namespace perekhod {

namespace platform {

// Replaces the file `name` (relative names resolve in the current folder) with
// `bytes`, whole or not at all: the bytes go to a new hidden file beside it,
// which is renamed over the name once complete; on any failure the temporary
// file is removed and whatever was at the name stays as it was. A symbolic
// link, FIFO or device at the name is never opened (the rename replaces the
// entry itself). A folder, or a regular file the user may not write, is refused
// ("File access denied"). A replaced regular file keeps its permission bits
// (and its owner where the user may set it); a new file gets 0666 less the umask.
void ReplaceFile(const std::string& name, std::string_view bytes);

// Throws what ReplaceFile would throw before it writes a byte: a folder or a
// file the user may not write at the name, or a folder that is missing or takes
// no new file (tried with a hidden file, removed again). Leaves the name as it was.
void CheckReplaceable(const std::string& name);

// `name` resolved in the current folder, so that it names the same file after the
// folder changes. An empty name is refused (POSIX: EINVAL; Windows: the system's code).
std::string AbsoluteName(const std::string& name);

// Whether the two names reach one and the same file, through any path or link
// (the same device and file number; on Windows the same volume and file index).
// False when either cannot be reached.
bool SameFile(const std::string& a, const std::string& b);

// The whole of the file's bytes.
std::string ReadWholeFile(const std::string& name);

// `name` inside `folder`, as the user would type it: "sub/x.scr" ("sub\x.scr" on
// Windows); `name` itself when the folder is empty or the name absolute.
std::string NameInFolder(const std::string& folder, const std::string& name);

// Makes `folder` the current folder.
void ChangeCurrentFolder(const std::string& folder);

// From now on an interrupt ends the program at once, leaving nothing behind:
// the hidden file of a ReplaceFile in progress is removed, and the exit status
// is 128 + the signal's number. POSIX: SIGINT, SIGTERM and SIGHUP, unless
// ignored from the start. Windows: Ctrl+C (130), Ctrl+Break (149), and closing
// the console, logging off or shutting down (129, as a hang-up).
void EndCleanlyOnInterrupt();

// The report's time stamp, UTF-8.
struct DateTimeTexts {
  std::string date;
  std::string time;
};
// Now in the user's short date format and, read again a moment later, in the
// user's long time format (POSIX: LC_TIME of the environment, C where it names
// no installed locale; Windows: the user's regional settings). When either text holds a character that Windows-1251
// cannot encode, both take fixed forms instead: dd.mm.yyyy and HH:MM:SS.
DateTimeTexts UserDateTimeTexts();

// The language of the user's messages locale: LC_ALL, LC_MESSAGES and LANG as
// LanguageOfLocale reads them; on Windows, where none of them is set, the
// language of the user's interface (English for any English, Russian else).
Language UserLanguage();

}  // namespace platform

// The user's message for a platform error number, "I/O error N" where the number
// has none of its own. POSIX (errno): ENOENT "File not found", ENOTDIR and
// ENAMETOOLONG "Invalid filename", EMFILE and ENFILE "Too many open files",
// EACCES, EPERM, EISDIR, EROFS, ETXTBSY "File access denied". Windows (the
// system's error codes): 2 "File not found", 3 "Invalid filename", 4 "Too many
// open files", 5 "File access denied".
std::string FileErrorMessage(int errorNumber);

}  // namespace perekhod
