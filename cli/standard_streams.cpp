#include "cli/standard_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "output/platform.h"

namespace {

// Writes all of the text to the descriptor; returns 0 or the error number. A
// descriptor left non-blocking by whoever opened it is waited for, not failed.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
      }
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

struct StreamError {
  int errorNumber;
  const char* text;
};

constexpr StreamError kStreamErrors[] = {
    {EPIPE, "Broken pipe"},
    {ENOSPC, "No space left on device"},
    {EBADF, "Bad file descriptor"},
    {EIO, "Input/output error"},
    {EFBIG, "File too large"},
    {EDQUOT, "Disk quota exceeded"},
};

}  // namespace

bool PrepareStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  bool stdoutClosed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) stdoutClosed = true;
    // The lowest free descriptor is this one, since those below it are open.
    ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
  return stdoutClosed;
}

void ResultsOutput::Flush() {
  if (pending_.empty()) return;
  if (error_ == 0) error_ = closed_ ? EBADF : WriteAll(STDOUT_FILENO, pending_);
  pending_.clear();
}

void WriteToStandardError(std::string_view text) { WriteAll(STDERR_FILENO, text); }

std::string StreamErrorText(int errorNumber) {
  for (const auto& entry : kStreamErrors) {
    if (entry.errorNumber == errorNumber) return entry.text;
  }
  return FileErrorMessage(errorNumber);
}
