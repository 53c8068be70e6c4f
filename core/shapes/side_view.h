#pragma once
// A transition seen across the plane of its two axes, for a sketch: its neutral
// ends and the two generators in that plane, in mm with y up. The small end
// stands on the left at x = 0 and the large end on the right at x = H, as the
// main window's sketch stands them; the large end's axis lies on y = 0 and the
// small end's `offset` below it, so the shortest generator is the lower edge
// (straight, along x, at the largest offset).

#include "core/geom/edges.h"
#include "core/raschet_data.h"

namespace perekhod {

struct SideView {
  Line smallEnd, largeEnd;    // each end from its lower point to its upper one
  Line shortest, longest;     // the generators in the plane, small end to large
  Line smallAxis, largeAxis;  // each end's axis over the length H
};

// The side view of the record's neutral diameters and height with the axes
// `offset` (>= 0) apart.
SideView TransitionSideView(const RaschetData& data, long double offset);

}  // namespace perekhod
