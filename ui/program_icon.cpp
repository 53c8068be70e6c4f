/*
 * Builds the icon from two XPM pictures compiled into the program, so no image file has to be
 * found at run time.
 */
#include "ui/program_icon.h"

#include <QPixmap>

#include "ui/icons/perekhod-16.xpm"
#include "ui/icons/perekhod-32.xpm"

namespace perekhod {

QImage ProgramIconImage(int size) {
  switch (size) {
    case 32: return QImage(perekhod_32_xpm);
    case 16: return QImage(perekhod_16_xpm);
    default: return QImage();
  }
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {32, 16}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace perekhod
