#include "ui/screen_place.h"

#include <algorithm>

namespace perekhod {

namespace {

// The start of an extent `size` long from `start`, moved into [areaStart, areaStart + areaSize).
int FitStart(int start, int size, int areaStart, int areaSize) {
  if (size >= areaSize) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaSize - size);
}

}  // namespace

QPoint PositionOnScreen(const QRect& frame, const QRect& available) {
  return {FitStart(frame.x(), frame.width(), available.x(), available.width()),
          FitStart(frame.y(), frame.height(), available.y(), available.height())};
}

}  // namespace perekhod
