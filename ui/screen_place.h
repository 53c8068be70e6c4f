#pragma once
// Where a window opens so that the whole of it is on its screen.

#include <QPoint>
#include <QRect>

namespace perekhod {

// The outer top-left corner for a window whose frame is `frame` on a screen whose
// available area is `available`, both in the window's logical pixels of `ratio`
// device pixels each: the frame's own corner when the frame lies inside the area;
// otherwise moved, in each direction separately, just enough to lie inside, or to
// the area's left or top edge where the frame is larger than the area. At a
// fractional ratio the logical rectangles are rounded from device pixels, so the
// frame is kept one pixel clear of every edge it would otherwise touch or cross.
QPoint PositionOnScreen(const QRect& frame, const QRect& available, double ratio);

}  // namespace perekhod
