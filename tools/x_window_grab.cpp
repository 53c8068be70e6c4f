// x-window-grab WINDOW FILE: saves what the X window WINDOW (an id as xdotool
// prints it) shows on the display into FILE (a PNG). A screenshot of a real X
// session, as the user sees it, for the documents.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fputs("usage: x-window-grab WINDOW FILE.png\n", stderr);
    return 64;
  }
  const WId window = std::strtoull(argv[1], nullptr, 10);
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fputs("x-window-grab: no picture written\n", stderr);
    return 1;
  }
  return 0;
}
