// perekhod-screenshot FILE: draws the main window after a calculation with the
// initial dimensions into FILE (a PNG), in the locale's language, on whatever
// platform Qt is given (QT_QPA_PLATFORM=offscreen needs no display).

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "output/platform.h"
#include "ui/U_KVELMANTOR.h"
#include "ui/window_language.h"

using namespace perekhod;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: perekhod-screenshot FILE.png\n", stderr);
    return 64;
  }
  UseLanguage(platform::UserLanguage());
  TForm1 form;
  bool boxShown = false;
  form.showBox = [&boxShown](const BoxRequest&) { return boxShown = true, false; };
  form.show();
  form.ButtonRaschetRazv->click();
  if (boxShown || !form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fputs("perekhod-screenshot: no picture written\n", stderr);
    return 1;
  }
  return 0;
}
