// perekhod: the window program. Starts the application under its title in the
// language the user chose in the about box (else the locale's), with Qt's own
// texts in the same language, creates the main window Form1 from its layout, and
// runs the event loop until it closes.

#include <QApplication>

#include "core/texts.h"
#include "ui/U_KVELMANTOR.h"
#include "ui/window_language.h"

using namespace perekhod;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  UseLanguage(StartLanguage());
  QApplication::setApplicationName(QString::fromUtf8(Tr(Text::ApplicationTitle)));
  TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
