// perekhod-icon-png DIR: writes the program icon as DIR/32x32/perekhod.png and
// DIR/16x16/perekhod.png, for installing into an icon theme.

#include <QDir>
#include <QImage>
#include <cstdio>

#include "ui/program_icon.h"

using namespace perekhod;

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: perekhod-icon-png DIR\n", stderr);
    return 64;
  }
  struct Size {
    int pixels;
    const char* folder;
  };
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  for (const Size& size : {Size{32, "32x32"}, Size{16, "16x16"}}) {
    const QString folder = QString::fromLatin1(size.folder);
    const QString file = dir.filePath(folder + "/perekhod.png");
    // mkpath also creates DIR itself and succeeds when the folder is already there. The || skips
    // the drawing when the folder cannot be made. If the second size fails, the 32-pixel file
    // stays written and the exit status is still 1.
    if (!dir.mkpath(folder) || !ProgramIconImage(size.pixels).save(file, "PNG")) {
      std::fprintf(stderr, "perekhod-icon-png: cannot write %s\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
