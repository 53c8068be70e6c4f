#include "ui/screen_place.h"

#include <algorithm>
#include <cmath>

namespace perekhod {

namespace {

// The start of an extent `size` long from `start`, moved into [areaStart, areaStart + areaSize).
int FitStart(int start, int size, int areaStart, int areaSize) {
  if (size >= areaSize) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaSize - size);
}

}  // namespace

QPoint PositionOnScreen(const QRect& frame, const QRect& available, double ratio) {
  // Each edge of a rounded frame may lie up to a logical pixel further out than
  // reported; the frame grown by that pixel is what must fit.
  const int slack = std::floor(ratio) == ratio ? 0 : 1;
  const QRect room = frame.adjusted(-slack, -slack, slack, slack);
  return {FitStart(room.x(), room.width(), available.x(), available.width()) + slack,
          FitStart(room.y(), room.height(), available.y(), available.height()) + slack};
}

}  // namespace perekhod
