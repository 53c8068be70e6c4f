// perekhod: the window program. Starts the application under its title, with Qt's
// own texts in Russian, creates the main window Form1 from its layout, and runs the
// event loop until it closes.

#include <QApplication>

#include "core/texts.h"
#include "ui/U_KVELMANTOR.h"
#include "ui/qt_translations.h"

using namespace perekhod;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(Tr(Text::ApplicationTitle)));
  InstallQtTranslations(application);
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
