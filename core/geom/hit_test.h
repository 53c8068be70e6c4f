#pragma once
// Whether a line of a drawing meets a closed box, judged from the true edges
// (no flattening): what decides which tiles of a paper template hold a line.

#include "core/geom/edges.h"

namespace perekhod {

bool Meets(const Line& line, const Box& box);
bool Meets(const Arc& arc, const Box& box);
// The same for an arc whose Bézier pieces (BezierPieces(arc)) the caller worked
// out once, to test it against many boxes.
bool Meets(const Arc& arc, const std::vector<Cubic>& pieces, const Box& box);
bool Meets(const Cubic& cubic, const Box& box);
bool Meets(const Edge& edge, const Box& box);
bool Meets(const std::vector<Edge>& edges, const Box& box);  // any of them

}  // namespace perekhod
