#pragma once
// The program's icon, of our own drawing: a hammer on a grey bevelled square,
// 32 × 32 and 16 × 16 pixels in 16 colours (ui/icons/*.xpm).

#include <QIcon>
#include <QImage>

namespace perekhod {

// The drawing at 32 or 16 pixels; any other size gives a null image.
QImage ProgramIconImage(int size);
// Both sizes as one icon.
QIcon ProgramIcon();

}  // namespace perekhod
