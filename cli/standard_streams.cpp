#include "cli/standard_streams.h"

#include <cerrno>

#include "cli/console.h"
#include "output/platform.h"

namespace perekhod {

namespace {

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
#ifdef EDQUOT
    {EDQUOT, "Disk quota exceeded"},
#endif
};

}  // namespace

bool PrepareStandardStreams() { return console::PrepareStandardStreams(); }

void ResultsOutput::Flush() {
  if (pending_.empty()) return;
  if (error_ == 0) error_ = closed_ ? EBADF : console::WriteAll(console::kStandardOutput, pending_);
  pending_.clear();
}

void WriteToStandardError(std::string_view text) { console::WriteAll(console::kStandardError, text); }

std::string StreamErrorText(int errorNumber) {
  for (const auto& entry : kStreamErrors) {
    if (entry.errorNumber == errorNumber) return entry.text;
  }
  return FileErrorMessage(errorNumber);
}

}  // namespace perekhod
