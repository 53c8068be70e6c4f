#pragma once
// The window's language: the one chosen in the about box, kept in the user's
// settings, over the locale's; and the translations that show it: the window's
// and the dialog's own texts, Qt's texts (context menus, standard buttons) and
// the catalogue's.

#include "core/language.h"

namespace perekhod {

// The language the window starts in: the about box's choice when one is kept,
// else the locale's (platform::UserLanguage).
Language StartLanguage();

// Keeps `language` as the about box's choice for the next start.
void RememberLanguage(Language language);

// Makes `language` the one in use: the catalogue's, the window's translation
// (none for Russian, the texts' own language) and Qt's own (qtbase_ru or
// qtbase_en from Qt's translations folder). Every widget then gets a
// LanguageChange event. False when a translation was not found; its texts then
// stay as they are written in the source (the window's in Russian, Qt's in English).
bool UseLanguage(Language language);

}  // namespace perekhod
