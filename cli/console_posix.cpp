/*
 * Does the command line's raw reading and writing on descriptors 0 to 2 with POSIX calls.
 * PrepareStandardStreams has to run before any output file is opened, or that file could receive
 * the number of a closed standard stream. Write failures come back as errno values, read failures
 * are thrown as PlatformError.
 */
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "cli/console.h"
#include "core/errors.h"
#include "output/platform.h"

namespace perekhod {

namespace console {

bool PrepareStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  bool stdoutClosed = false;
  for (int fd = kStandardInput; fd <= kStandardError; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == kStandardOutput) stdoutClosed = true;
    // The lowest free descriptor is this one, since those below it are open.
    ::open("/dev/null", fd == kStandardInput ? O_RDONLY : O_WRONLY);
  }
  return stdoutClosed;
}

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // A write may take only part of the text: of 10 bytes with 4 taken, the next pass offers the
    // last 6.
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd ready{fd, POLLOUT, 0};
        // The timeout of -1 waits without limit.
        if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
      }
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

std::string ReadStandardInput() {
  std::string text;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(kStandardInput, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw PlatformError(FileErrorMessage(errno));
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace console

}  // namespace perekhod
