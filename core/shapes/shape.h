#pragma once
// The transition's pattern, whichever shape built it: the concentric builder's
// one gore (drawn once, cut n times) or the eccentric builder's gores (each
// drawn once). The drawings take their layouts from here, dispatched over the
// shapes, so that a new shape fails to compile where it is not handled.

#include <variant>

#include "core/geom/layout.h"
#include "core/gore_split.h"
#include "core/raschet_data.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"

namespace perekhod {

using ShapePattern = std::variant<ConcentricPattern, EccentricPattern>;

// The split the request asks for, by the concentric rule or, with an offset,
// the eccentric one (ChooseSplit, ChooseEccentricSplit).
std::variant<GoreSplit, GoreInputFailure> ChooseShapeSplit(const RaschetData& data, const EccentricShape& shape,
                                                           const GoreRequest& request);

// The split the pattern was built with.
GoreSplit SplitOf(const ShapePattern& pattern);

// The extent of the largest gore (by the area of its extent): the concentric
// gore's own, or the largest of the eccentric gores, the one a sheet must take.
Box LargestGoreExtent(const ShapePattern& pattern);

// What the DXF, the PDF and the SVG draw: the concentric gore in the script's
// frame, or the eccentric gores in a row (core/layouts/part_row.h).
Layout DrawingLayout(const ShapePattern& pattern);

// What the drawing script draws: the whole development in the script's frame,
// the pattern's own part when it is unsplit, else built for the script.
Layout ScriptLayout(const RaschetData& data, const ShapePattern& pattern);

}  // namespace perekhod
