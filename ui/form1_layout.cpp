/*
 * Looks up translatable texts in the "TForm1" context and visits a row's text variant: nothing
 * gives a null string, plain text passes through untranslated.
 */
#include "ui/form1_layout.h"

#include <QCoreApplication>

namespace perekhod {

QString Shown(Translated text) { return QCoreApplication::translate("TForm1", text.source); }

QString InitialText(const ControlRow& row) {
  struct {
    QString operator()(std::monostate) const { return {}; }
    QString operator()(Translated text) const { return Shown(text); }
    QString operator()(const char* plain) const { return QString::fromUtf8(plain); }
  } text;
  return std::visit(text, row.text);
}

}  // namespace perekhod
