// The platform layer on Windows: files, the current folder and the clock, through
// the wide-character Win32 calls. Names arrive as UTF-8 and are converted to
// UTF-16; a failure carries the system's own error code (GetLastError).

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#undef ReplaceFile  // the system's own ReplaceFileW, which platform::ReplaceFile is not

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "core/texts.h"
#include "output/platform_internal.h"

namespace perekhod {

namespace {

constexpr platform::detail::ErrorMessage kFileErrors[] = {
    {ERROR_FILE_NOT_FOUND, Text::FileNotFound},
    {ERROR_PATH_NOT_FOUND, Text::InvalidFileName},
    {ERROR_TOO_MANY_OPEN_FILES, Text::TooManyOpenFiles},
    {ERROR_ACCESS_DENIED, Text::FileAccessDenied},
};

// A failure of the file or folder `name`.
[[noreturn]] void Fail(DWORD error, const std::string& name) {
  throw PlatformError(FileErrorMessage(static_cast<int>(error)), name);
}

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (n <= 0) Fail(ERROR_INVALID_NAME, utf8);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(const wchar_t* wide, int length) {
  if (length <= 0) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

// `name` resolved in the current folder, as the system resolves it.
std::wstring ResolvedPath(const std::string& name) {
  const std::wstring wide = Wide(name);
  if (wide.empty()) Fail(ERROR_INVALID_NAME, name);
  DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) Fail(::GetLastError(), name);
  std::wstring full(size, L'\0');
  size = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (size == 0) Fail(::GetLastError(), name);
  full.resize(size);
  return full;
}

// The full path of `name` as the system resolves it (trailing dots and blanks
// of a name are dropped, "/" becomes "\"), given the "\\?\" prefix so that a
// path longer than MAX_PATH works as well as a short one. A device name such as
// CON resolves to "\\.\CON" and stays as it is.
std::wstring FullPath(const std::string& name) {
  const std::wstring full = ResolvedPath(name);
  if (full.rfind(L"\\\\", 0) == 0) {
    if (full.rfind(L"\\\\.\\", 0) == 0 || full.rfind(L"\\\\?\\", 0) == 0) return full;
    return L"\\\\?\\UNC\\" + full.substr(2);
  }
  return L"\\\\?\\" + full;
}

// A name beside `full` that no other writer picks: ".<name>.<16 hex digits>" in
// the same folder, the digits from the clock, the process and the attempt.
std::wstring TemporaryNameBeside(const std::wstring& full, int attempt) {
  constexpr std::size_t kStem = 64;  // characters of the name that the temporary name repeats
  const std::size_t slash = full.rfind(L'\\');
  const std::size_t start = slash == std::wstring::npos ? 0 : slash + 1;
  std::size_t stem = std::min(kStem, full.size() - start);
  // Never end the stem between the two halves of a surrogate pair.
  if (stem > 0 && full[start + stem - 1] >= 0xD800 && full[start + stem - 1] <= 0xDBFF) --stem;
  LARGE_INTEGER counter{};
  ::QueryPerformanceCounter(&counter);
  std::uint64_t random = static_cast<std::uint64_t>(counter.QuadPart) ^
                         (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
                         (static_cast<std::uint64_t>(::GetCurrentThreadId()) << 48) ^
                         (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15ull);
  std::wstring hex(16, L'0');
  for (wchar_t& c : hex) {
    c = L"0123456789abcdef"[random & 0xF];
    random >>= 4;
  }
  return full.substr(0, start) + L"." + full.substr(start, stem) + L"." + hex;
}

// Writes all of `bytes`; returns 0, or the error code of the failed write.
DWORD WriteAll(HANDLE file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return ::GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;  // a write that makes no progress
    done += written;
  }
  return 0;
}

// What ReplaceFile refuses before it writes, as opening the file for writing
// would refuse it: a device such as CON, a folder or a read-only file (access
// denied), or a file that another program holds open against writing (a sharing
// violation). Returns the name's full path.
std::wstring CheckTarget(const std::string& name) {
  std::wstring full = FullPath(name);
  if (full.rfind(L"\\\\.\\", 0) == 0) Fail(ERROR_ACCESS_DENIED, name);
  const DWORD attributes = ::GetFileAttributesW(full.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) Fail(ERROR_ACCESS_DENIED, name);
    const HANDLE probe = ::CreateFileW(full.c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) Fail(::GetLastError(), name);
    ::CloseHandle(probe);
  } else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND) {
    Fail(error, name);
  }
  return full;
}

// The temporary file being written, for the console's interrupt handler, which
// runs on a thread of its own: its full path and whether there is one, both
// changed only under the lock. The longest path the system takes fits.
SRWLOCK gTemporaryLock = SRWLOCK_INIT;
wchar_t gTemporaryPath[32768];
bool gTemporaryHeld = false;

class TemporaryLocked {
 public:
  TemporaryLocked() { ::AcquireSRWLockExclusive(&gTemporaryLock); }
  ~TemporaryLocked() { ::ReleaseSRWLockExclusive(&gTemporaryLock); }
  TemporaryLocked(const TemporaryLocked&) = delete;
  TemporaryLocked& operator=(const TemporaryLocked&) = delete;
};

// Removes the temporary file being written (open or not: it is shared for
// deletion, and goes when the exit closes it) and ends the program with 128 +
// the number of the signal the event stands for. The lock stays taken, so that
// no other file is begun meanwhile.
BOOL WINAPI EndOnInterrupt(DWORD event) {
  int signal = 0;
  switch (event) {
    case CTRL_C_EVENT:
      signal = SIGINT;
      break;
    case CTRL_BREAK_EVENT:
      signal = SIGBREAK;
      break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      signal = 1;  // SIGHUP, a terminal that went away
      break;
    default:
      return FALSE;
  }
  ::AcquireSRWLockExclusive(&gTemporaryLock);
  if (gTemporaryHeld) ::DeleteFileW(gTemporaryPath);
  ::ExitProcess(static_cast<UINT>(128 + signal));
}

// Creates a new hidden file beside `full` (the full path of `name`) for
// writing, its path in `temporary`; an interrupt removes it until EndTemporary.
HANDLE CreateTemporaryBeside(const std::string& name, const std::wstring& full, std::wstring& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryNameBeside(full, attempt);
    const TemporaryLocked locked;
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      if (temporary.size() < std::size(gTemporaryPath)) {
        std::copy(temporary.begin(), temporary.end(), gTemporaryPath);
        gTemporaryPath[temporary.size()] = L'\0';
        gTemporaryHeld = true;
      }
      return file;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) Fail(::GetLastError(), name);
  }
  Fail(ERROR_FILE_EXISTS, name);
}

// Ends a temporary file's life: moved over `full` when given, else (or when the
// move fails) removed. Returns the move's error code, or 0.
DWORD EndTemporary(const std::wstring& temporary, const std::wstring* full) {
  const TemporaryLocked locked;
  DWORD error = 0;
  if (full != nullptr && !::MoveFileExW(temporary.c_str(), full->c_str(), MOVEFILE_REPLACE_EXISTING)) {
    error = ::GetLastError();
  }
  if (full == nullptr || error != 0) ::DeleteFileW(temporary.c_str());
  gTemporaryHeld = false;
  return error;
}

platform::detail::CivilTime Civil(const SYSTEMTIME& t) {
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

std::string Formatted(int (*format)(LCID, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int), DWORD flags,
                      const SYSTEMTIME& moment) {
  wchar_t buffer[256];
  const int n = format(LOCALE_USER_DEFAULT, flags, &moment, nullptr, buffer, 256);
  return n > 0 ? Utf8(buffer, n - 1) : std::string();  // n counts the closing zero
}

}  // namespace

namespace platform {

std::span<const detail::ErrorMessage> detail::KnownFileErrors() { return kFileErrors; }

void ReplaceFile(const std::string& name, std::string_view bytes) {
  const std::wstring full = CheckTarget(name);
  std::wstring temporary;
  const HANDLE file = CreateTemporaryBeside(name, full, temporary);

  DWORD error = WriteAll(file, bytes);
  if (!::CloseHandle(file) && error == 0) error = ::GetLastError();
  const auto ended = EndTemporary(temporary, error == 0 ? &full : nullptr);
  if (error == 0) error = ended;
  if (error != 0) Fail(error, name);
}

void CheckReplaceable(const std::string& name) {
  const std::wstring full = CheckTarget(name);
  std::wstring temporary;
  ::CloseHandle(CreateTemporaryBeside(name, full, temporary));
  EndTemporary(temporary, nullptr);
}

void EndCleanlyOnInterrupt() { ::SetConsoleCtrlHandler(EndOnInterrupt, TRUE); }

std::string AbsoluteName(const std::string& name) {
  const std::wstring full = ResolvedPath(name);
  return Utf8(full.data(), static_cast<int>(full.size()));
}

bool SameFile(const std::string& a, const std::string& b) {
  const auto identity = [](const std::string& name, BY_HANDLE_FILE_INFORMATION& info) {
    const HANDLE file = ::CreateFileW(FullPath(name).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    return known;
  };
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  try {
    return identity(a, first) && identity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
  } catch (const PlatformError&) {
    return false;  // a name the system cannot resolve reaches no file
  }
}

std::string ReadWholeFile(const std::string& name) {
  const HANDLE file = ::CreateFileW(FullPath(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail(::GetLastError(), name);
  std::string text;
  char buffer[1 << 16];
  while (true) {
    DWORD n = 0;
    if (!::ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
      const DWORD error = ::GetLastError();
      ::CloseHandle(file);
      Fail(error, name);
    }
    if (n == 0) {
      ::CloseHandle(file);
      return text;
    }
    text.append(buffer, n);
  }
}

std::string NameInFolder(const std::string& folder, const std::string& name) {
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  const bool absolute = (!name.empty() && separator(name.front())) || (name.size() > 1 && name[1] == ':');
  if (folder.empty() || absolute) return name;
  return separator(folder.back()) ? folder + name : folder + "\\" + name;
}

void ChangeCurrentFolder(const std::string& folder) {
  if (!::SetCurrentDirectoryW(Wide(folder).c_str())) Fail(::GetLastError(), folder);
}

DateTimeTexts UserDateTimeTexts() {
  SYSTEMTIME day{};
  ::GetLocalTime(&day);
  DateTimeTexts texts{Formatted(::GetDateFormatW, DATE_SHORTDATE, day), {}};
  SYSTEMTIME moment{};
  ::GetLocalTime(&moment);
  texts.time = Formatted(::GetTimeFormatW, 0, moment);
  return detail::EncodableOrFixed(texts, Civil(day), Civil(moment));
}

Language UserLanguage() {
  if (const auto named = detail::LocaleVariablesLanguage()) return *named;
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH ? Language::English : Language::Russian;
}

}  // namespace platform

}  // namespace perekhod
