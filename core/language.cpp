/*
 * Holds the language in use for the whole process and the rules for recognising languages and
 * choosing plural forms. Only SetLanguage changes the shared value; the locale and name lookups
 * just return a result, which takes effect once passed to it.
 */
#include "core/language.h"

#include <atomic>

#include "core/utf8.h"

namespace perekhod {

namespace {

std::atomic<Language> current{Language::Russian};

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

Language CurrentLanguage() { return current.load(std::memory_order_relaxed); }

void SetLanguage(Language language) { current.store(language, std::memory_order_relaxed); }

Language LanguageOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang) {
  // The first non-empty name decides alone: LC_ALL "C" with LANG "en_US" gives Russian.
  const std::string_view name = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  if (name.substr(0, 2) != "en") return Language::Russian;
  // The language ends where the territory, the code set or the modifier begins.
  return name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@' ? Language::English
                                                                                 : Language::Russian;
}

std::optional<Language> LanguageNamed(std::string_view name) {
  const std::string lower = AsciiLower(name);
  if (lower == "ru") return Language::Russian;
  if (lower == "en") return Language::English;
  return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::English ? "en" : "ru"; }

std::size_t PluralForm(Language language, std::string_view count) {
  const bool whole = IsDigits(count);
  if (language == Language::English) return count == "1" ? 0 : 1;
  // An empty count leaves here too, so back() below has a digit to read.
  if (!whole) return 1;
  const int units = count.back() - '0';
  const int tens = count.size() > 1 ? count[count.size() - 2] - '0' : 0;
  // The tens digit must be tested before the units: "112" takes form 2, though its last digit
  // alone would give form 1.
  if (tens == 1) return 2;
  if (units == 1) return 0;
  if (units >= 2 && units <= 4) return 1;
  return 2;
}

std::size_t PluralForms(Language language) { return language == Language::English ? 2 : 3; }

}  // namespace perekhod
