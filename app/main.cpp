// perekhod: the window program. Starts the application under its title, with
// Qt's own texts (such as a field's context menu) in the user's language where
// Qt has them, creates the main window Form1 from its layout, and runs the event
// loop until it closes.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/messages.h"
#include "ui/U_KVELMANTOR.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  QApplication::setApplicationName(QString::fromUtf8(msg::kApplicationTitle));
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
