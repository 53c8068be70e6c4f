#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>

#include "cli/console.h"
#include "core/errors.h"
#include "output/platform.h"

namespace perekhod {

namespace console {

// Windows has no SIGPIPE: a write to a pipe whose reader went away fails. A
// console shows the program's UTF-8 as it is only when told that it is UTF-8.
bool PrepareStandardStreams() {
  ::SetConsoleOutputCP(CP_UTF8);
  bool stdoutClosed = false;
  for (int fd = kStandardInput; fd <= kStandardError; ++fd) {
    if (::_get_osfhandle(fd) != -1) continue;
    if (fd == kStandardOutput) stdoutClosed = true;
    const int opened = ::_open("NUL", (fd == kStandardInput ? _O_RDONLY : _O_WRONLY) | _O_BINARY);
    if (opened >= 0 && opened != fd) {
      ::_dup2(opened, fd);
      ::_close(opened);
    }
  }
  return stdoutClosed;
}

int WriteAll(int fd, std::string_view text) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  while (!text.empty()) {
    const DWORD size = text.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(text.size());
    DWORD written = 0;
    if (!::WriteFile(handle, text.data(), size, &written, nullptr)) {
      // The C library's numbers for the system's codes of the common failures.
      switch (::GetLastError()) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:
          return EPIPE;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
          return ENOSPC;
        case ERROR_INVALID_HANDLE:
          return EBADF;
        default:
          return EIO;
      }
    }
    text.remove_prefix(written);
  }
  return 0;
}

bool IsTerminal(int fd) { return ::_isatty(fd) != 0; }

std::string ReadStandardInput() {
  std::string text;
  char buffer[1 << 16];
  while (true) {
    const int n = ::_read(kStandardInput, buffer, sizeof buffer);
    if (n < 0) throw PlatformError(FileErrorMessage(static_cast<int>(::GetLastError())));
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace console

}  // namespace perekhod
