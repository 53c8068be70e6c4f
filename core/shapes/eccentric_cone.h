#pragma once
// The eccentric transition's shape builder: the development of the oblique cone
// through the two neutral circles whose axes lie `offset` apart
// (core/shapes/eccentric_development.h), as checked parts, one for each gore,
// since the gores differ. An offset of 0 is the concentric transition, which
// the concentric builder draws.

#include <optional>
#include <vector>

#include "core/geom/part.h"
#include "core/gore_choice.h"
#include "core/gore_split.h"
#include "core/gores.h"
#include "core/raschet_data.h"
#include "core/shapes/eccentric_development.h"
#include "core/shapes/shape_inputs.h"

namespace perekhod {

// The offset of the axes in mm (> 0) and where the seam lies.
struct EccentricShape {
  long double offset = 0;
  SeamAt seam = SeamAt::Shortest;
};

// Whether the calculated record takes the offset: at most OffsetLimit of its
// neutral diameters, and not so close to it on so low a transition that the
// cone's apex nearly touches the large circle (where its development is not
// computed).
std::optional<ShapeInputFailure> CheckOffset(const RaschetData& data, long double offset);

// Checks n (1 to 100) and the allowance (>= 0, below AllowanceLimit) for the
// record's transition with an admitted offset (> 0). A too-wide allowance's
// refusal advises what admits it, as the concentric one's does.
std::optional<GoreInputFailure> CheckEccentricSplit(const RaschetData& data, const EccentricShape& shape,
                                                    const GoreSplit& split);

// The split the request makes: its count checked with its allowance
// (CheckEccentricSplit), or the least count whose gores all fit its sheet, each
// by its exact extent. When none fits, the failure gives the reason as the
// concentric sheet fit does, with the shortest generator for the radial edge.
std::variant<GoreSplit, GoreInputFailure> ChooseEccentricSplit(const RaschetData& data, const EccentricShape& shape,
                                                               const GoreRequest& request);

// The development's figures: the angle Θ (radians), the shortest and the
// longest generator and the exact extent of the whole development (mm), its
// area (mm²).
struct EccentricFigures {
  long double offset = 0;
  long double angle = 0;
  long double shortest = 0, longest = 0;
  long double width = 0, height = 0;
  long double area = 0;
};

// What the self-check measured: one gore's finished curves against π × D / n
// of the neutral circles, and the largest gap of the cuts.
struct EccentricCheck {
  int segments = 1;
  long double largeCurve = 0, smallCurve = 0;  // of the first gore
  long double dnNeutral = 0, dvNeutral = 0;
  long double largestGap = 0;
};

// The gores built and checked, left to right as they follow each other from
// the seam. Each part's cut runs counter-clockwise from the right end of the
// large curve: the large curve (cubics), the left edge or the allowance line,
// the small curve back, the right edge; its arc cut is the same with the curves
// as tangent arcs; its label, where its number goes, lies in its middle. With an allowance the finished left
// edge is its mark line; its bendLines − 1 bend lines divide its large curve
// into equal parts, each from the small curve to the large.
// The whole development's part (one gore) carries the drawing by points: the
// small curve's points, the large curve's, then the right and the left edge,
// each from the small curve to the large.
struct EccentricPattern {
  EccentricShape shape;
  GoreSplit split;
  EccentricFigures figures;
  EccentricCheck check;
  std::vector<Part> gores;
};

// Throws PlatformError for an inadmissible split or a broken invariant.
EccentricPattern BuildEccentricPattern(const RaschetData& data, const EccentricShape& shape,
                                       const GoreSplit& split = {}, int bendLines = 0);

}  // namespace perekhod
