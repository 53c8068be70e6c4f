#pragma once
// The two kinds of failure. A failed input check is a value (ValidationFailure):
// the message for the message box and the field that takes the focus. A failure
// met by the platform (a text that cannot be converted, an arithmetic fault, a
// file that cannot be written) is a PlatformError carrying the error box's text.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace perekhod {

enum class Field { EditS, EditDv, EditDn, EditH, EditObjectSnap };

struct ValidationFailure {
  std::string message;  // UTF-8; a "\r" inside starts a new line in the box
  Field field;
  bool operator==(const ValidationFailure&) const = default;
};

class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& message) : std::runtime_error(message), message_(message) {}
  // A failure of the file or folder `path` (as it was given to the platform layer).
  PlatformError(const std::string& message, std::string path)
      : std::runtime_error(message), message_(message), path_(std::move(path)) {}
  // The whole message; what() ends at a NUL byte that a quoted text may hold.
  const std::string& message() const noexcept { return message_; }
  // The file or folder that failed; none for a failure of no path.
  const std::optional<std::string>& path() const noexcept { return path_; }

 private:
  std::string message_;
  std::optional<std::string> path_;
};

// The error box's text: the message with a full stop added, unless its last
// character already is "." or has a lower code. ErrorBoxText("I/O error 28") ->
// "I/O error 28."; ErrorBoxText("File access denied.") -> unchanged.
std::string ErrorBoxText(const std::string& message);

}  // namespace perekhod
