// The platform layer's parts that are the same on every platform.

#include <cstddef>
#include <cstdlib>

#include "core/texts.h"
#include "output/cp1251.h"
#include "output/format.h"
#include "output/platform_internal.h"

namespace perekhod {

namespace {

// The decimal digits of a non-negative number, zero-padded to `width`.
std::string Padded(int value, std::size_t width) {
  std::string text = WholeNumberText(value);
  // Padding only lengthens: 7 at width 2 becomes "07", while a number already wider than the width
  // keeps all its digits.
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

std::string FileErrorMessage(int errorNumber) {
  // The table comes from whichever platform side is built, so the same number can give different
  // messages on POSIX and Windows.
  for (const auto& entry : platform::detail::KnownFileErrors()) {
    if (entry.errorNumber == errorNumber) return Tr(entry.message);
  }
  return Tr(Text::IoError, {WholeNumberText(errorNumber)});
}

namespace platform::detail {

DateTimeTexts EncodableOrFixed(DateTimeTexts user, const CivilTime& day, const CivilTime& moment) {
  if (FitsCp1251(user.date) && FitsCp1251(user.time)) return user;
  // The date is built from the first clock reading and the time from the second, matching the
  // texts they replace: day 5, month 3, year 2024 gives "05.03.2024".
  return {Padded(day.day, 2) + "." + Padded(day.month, 2) + "." + Padded(day.year, 4),
          Padded(moment.hour, 2) + ":" + Padded(moment.minute, 2) + ":" + Padded(moment.second, 2)};
}

std::optional<Language> LocaleVariablesLanguage() {
  const auto variable = [](const char* name) -> std::string_view {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, which a string_view must not be built from; unset
    // and empty therefore count alike below.
    return value != nullptr ? value : "";
  };
  const std::string_view all = variable("LC_ALL"), messages = variable("LC_MESSAGES"), lang = variable("LANG");
  // Returning nothing, not a default, leaves the fallback to each platform's UserLanguage: Russian
  // on POSIX, the interface language on Windows.
  if (all.empty() && messages.empty() && lang.empty()) return std::nullopt;
  return LanguageOfLocale(all, messages, lang);
}

}  // namespace platform::detail

}  // namespace perekhod
