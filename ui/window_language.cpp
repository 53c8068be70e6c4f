#include "ui/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "output/platform.h"

namespace perekhod {

namespace {

constexpr const char* kLanguageKey = "language";

QSettings Settings() { return QSettings(QStringLiteral("Perekhod"), QStringLiteral("perekhod")); }

// The translators installed by UseLanguage, replaced by the next call.
std::unique_ptr<QTranslator>& ProgramTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// Installs a translator loaded from `file` in `folder` in the place of the one in
// `slot`; false, with none in its place, when the file cannot be loaded.
bool Replace(std::unique_ptr<QTranslator>& slot, const QString& file, const QString& folder) {
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot.reset();
  if (file.isEmpty()) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  slot = std::move(translator);
  return true;
}

}  // namespace

Language StartLanguage() {
  const QString kept = Settings().value(QLatin1String(kLanguageKey)).toString();
  if (const auto chosen = LanguageNamed(kept.toStdString())) return *chosen;
  return platform::UserLanguage();
}

void RememberLanguage(Language language) {
  QSettings settings = Settings();
  settings.setValue(QLatin1String(kLanguageKey), QLatin1String(LanguageCode(language)));
}

bool UseLanguage(Language language) {
  SetLanguage(language);
  const bool english = language == Language::English;
  // The window's texts are written in Russian; English is their translation.
  const bool program = Replace(ProgramTranslator(), english ? QStringLiteral("perekhod_en") : QString(),
                               QStringLiteral(":/i18n"));
  const bool qt = Replace(QtTranslator(), english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return program && qt;
}

}  // namespace perekhod
