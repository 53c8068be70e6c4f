#pragma once
// What the POSIX and the Win32 sides of the platform layer share; not for use
// outside the layer.

#include <optional>
#include <span>

#include "core/texts.h"
#include "output/platform.h"

namespace perekhod::platform::detail {

struct ErrorMessage {
  int errorNumber;
  Text message;
};

// This platform's error numbers that have a message of their own; every other
// number gives "I/O error N".
std::span<const ErrorMessage> KnownFileErrors();

// A moment as the calendar and the clock show it.
struct CivilTime {
  int year, month, day, hour, minute, second;
};

// `user` when both its texts can be written in Windows-1251; else the fixed
// forms dd.mm.yyyy of `day` and HH:MM:SS of `moment`.
DateTimeTexts EncodableOrFixed(DateTimeTexts user, const CivilTime& day, const CivilTime& moment);

// The language that the environment's LC_ALL, LC_MESSAGES and LANG name;
// nothing when none of them is set.
std::optional<Language> LocaleVariablesLanguage();

}  // namespace perekhod::platform::detail
