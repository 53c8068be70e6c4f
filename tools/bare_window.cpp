// The toolkit's floor for start-up measurements: an empty Qt window of the main
// window's size, started and built the same way as perekhod. With --label it
// shows one line of text, so that it also pays for loading the fonts.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(730, 461);
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) new QLabel(QStringLiteral("Dv"), &window);
  window.show();
  return QApplication::exec();
}
