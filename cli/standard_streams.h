#pragma once
// The command line's standard streams. Results go to standard output through a
// sink that remembers the first failure (closed, full, a reader that went away)
// so that the program can still write its files and report the loss at the end.

#include <string>
#include <string_view>

namespace perekhod {

// Readies the standard streams (console::PrepareStandardStreams): a reader that
// went away is a failed write, and a closed descriptor gets the null device, so
// that no output file can be given one of them. Returns whether standard output
// was closed.
bool PrepareStandardStreams();

class ResultsOutput {
 public:
  // `closed`: standard output was closed at the start, so writing to it fails.
  explicit ResultsOutput(bool closed) : closed_(closed) {}

  void Write(std::string_view text) { pending_ += text; }
  // Writes what is pending. After the first failure nothing more is written.
  void Flush();
  // The error number of the first failure, or 0.
  int error() const { return error_; }

 private:
  bool closed_;
  int error_ = 0;
  std::string pending_;
};

// Writes the text to standard error; a failure there has nowhere to be reported.
void WriteToStandardError(std::string_view text);

// A fixed English text for the error number of a failed write, independent of the
// locale: "Broken pipe", "No space left on device", "Bad file descriptor", ...;
// other numbers get the file layer's message.
std::string StreamErrorText(int errorNumber);

}  // namespace perekhod
