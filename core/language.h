#pragma once
// The language a person reads the program in: Russian, the program's own, or
// English. One language holds for the whole run; it is chosen once at start-up
// (from the locale, the command line or the window's settings) and may be
// changed by the window's about box.

#include <cstddef>
#include <optional>
#include <string_view>

namespace perekhod {

enum class Language { Russian, English };

// The language in use; Russian until SetLanguage says otherwise.
Language CurrentLanguage();
void SetLanguage(Language language);

// The language of a locale's messages, from the first non-empty of LC_ALL,
// LC_MESSAGES and LANG, as POSIX orders them: English for "en", "en_GB.UTF-8",
// "en.UTF-8", "en@euro"; Russian for every other name, "C" and "POSIX" included,
// and when all three are empty.
Language LanguageOfLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

// "ru" or "en" (in any letter case), as the command line and the settings name
// them; nothing for any other name.
std::optional<Language> LanguageNamed(std::string_view name);
// "ru" or "en".
const char* LanguageCode(Language language);

// Which of the language's plural forms a count takes, given as the program
// writes whole numbers. Russian has three: 0 for 1, 21, 101 (лист), 1 for 2-4,
// 22-24 (листа), 2 for 0, 5-20, 25-30, 111-114 (листов); English two: 0 for 1
// (sheet), 1 for any other count (sheets). A count with a fraction ("2.5")
// takes Russian's second form and English's second.
std::size_t PluralForm(Language language, std::string_view count);
// How many plural forms the language has: 3 for Russian, 2 for English.
std::size_t PluralForms(Language language);

}  // namespace perekhod
