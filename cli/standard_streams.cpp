/*
 * Passes output on to the console layer: results gather in pending_ until Flush, while error text
 * goes out at once.
 */
#include "cli/standard_streams.h"

#include <cerrno>

#include "cli/console.h"
#include "core/texts.h"
#include "output/platform.h"

namespace perekhod {

namespace {

struct StreamError {
  int errorNumber;
  Text text;
};

constexpr StreamError kStreamErrors[] = {
    {EPIPE, Text::BrokenPipe},
    {ENOSPC, Text::NoSpaceLeft},
    {EBADF, Text::BadFileDescriptor},
    {EIO, Text::InputOutputError},
    {EFBIG, Text::FileTooLarge},
#ifdef EDQUOT
    {EDQUOT, Text::DiskQuotaExceeded},
#endif
};

}  // namespace

bool PrepareStandardStreams() { return console::PrepareStandardStreams(); }

void ResultsOutput::Flush() {
  if (pending_.empty()) return;
  // A stream closed at the start counts as EBADF without a write. An error already held is kept,
  // so error() reports the first.
  if (error_ == 0) error_ = closed_ ? EBADF : console::WriteAll(console::kStandardOutput, pending_);
  // Cleared after a failure too, so lost text is not retried later.
  pending_.clear();
}

void WriteToStandardError(std::string_view text) { console::WriteAll(console::kStandardError, text); }

std::string StreamErrorText(int errorNumber) {
  for (const auto& entry : kStreamErrors) {
    if (entry.errorNumber == errorNumber) return Tr(entry.text);
  }
  return FileErrorMessage(errorNumber);
}

}  // namespace perekhod
