#pragma once
// The two kinds of failure. A failed input check is a value (ValidationFailure):
// the message for the message box and the field that takes the focus. A failure
// met by the platform (a text that cannot be converted, an arithmetic fault, a
// file that cannot be written) is a PlatformError carrying the error box's text.

#include <stdexcept>
#include <string>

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
  // The whole message; what() ends at a NUL byte that a quoted text may hold.
  const std::string& message() const noexcept { return message_; }

 private:
  std::string message_;
};

// The error box's text: the message with a full stop added, unless its last
// character already is "." or has a lower code. ErrorBoxText("I/O error 28") ->
// "I/O error 28."; ErrorBoxText("File access denied.") -> unchanged.
std::string ErrorBoxText(const std::string& message);

}  // namespace perekhod
