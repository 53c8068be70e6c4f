/*
 * Computes the sketch's lines directly from the diameters, height and offset.
 */
#include "core/shapes/side_view.h"

namespace perekhod {

SideView TransitionSideView(const RaschetData& data, long double offset) {
  const long double large = data.DnNeutral / 2, small = data.DvNeutral / 2, length = data.H;
  // With diameters 400 and 200 and offset 100, both lower points have y = -200, so the shortest
  // generator is level.
  const Point smallLow{0, -offset - small}, smallHigh{0, -offset + small};
  const Point largeLow{length, -large}, largeHigh{length, large};
  return SideView{
      {smallLow, smallHigh},
      {largeLow, largeHigh},
      {smallLow, largeLow},
      {smallHigh, largeHigh},
      {{0, -offset}, {length, -offset}},
      {{0, 0}, {length, 0}},
  };
}

}  // namespace perekhod
