#pragma once
// Where a window opens so that the whole of it is on its screen.

#include <QPoint>
#include <QRect>

namespace perekhod {

// The outer top-left corner for a window whose frame is `frame` on a screen whose
// available area is `available`: the frame's own corner when the frame lies inside
// the area; otherwise moved, in each direction separately, just enough to lie
// inside, or to the area's left or top edge where the frame is larger than the area.
QPoint PositionOnScreen(const QRect& frame, const QRect& available);

}  // namespace perekhod
