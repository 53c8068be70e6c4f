#include "core/errors.h"

namespace perekhod {

std::string ErrorBoxText(const std::string& message) {
  // Any byte of a multi-byte UTF-8 character is above 0x7F, so the last byte
  // decides as the last character's code would.
  if (!message.empty() && static_cast<unsigned char>(message.back()) <= '.') return message;
  return message + ".";
}

}  // namespace perekhod
