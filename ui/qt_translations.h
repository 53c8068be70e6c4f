#pragma once
// Qt's own texts (context menus, standard buttons, dialogs) in Russian, the
// language of the whole interface, whatever the user's locale.

class QCoreApplication;

namespace perekhod {

// Installs Qt's Russian translation (qtbase_ru.qm from Qt's translations folder)
// into `application`; false, with Qt's texts left in English, when it is missing.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace perekhod
