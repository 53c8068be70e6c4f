#include "ui/sketches.h"

namespace perekhod {

namespace {

// The transition lying on its side: small end left, large end right, the large
// end twice the small one, the length 1.17 times the small end.
constexpr SketchLine kTransitionLines[] = {
    {109, 136, 109, 219},  // small end
    {206, 95, 206, 260},   // large end
    {109, 136, 206, 95},   // upper side
    {109, 219, 206, 260},  // lower side
    {109, 178, 145, 178},  // axis: dashes
    {170, 178, 206, 178},
    {179, 111, 206, 100},  // wall section: inner wall line
    {177, 110, 180, 106},  // wall section: hatch strokes
    {181, 111, 188, 103},
    {189, 107, 196, 99},
    {197, 104, 204, 96},
    {205, 100, 206, 99},
    {107, 136, 59, 136},   // Dv: extension lines
    {107, 219, 59, 219},
    {64, 147, 64, 208},    // Dv: dimension line
    {209, 95, 263, 95},    // Dn: extension lines
    {209, 260, 263, 260},
    {258, 105, 258, 250},  // Dn: dimension line
    {109, 134, 109, 53},   // H: extension lines
    {206, 93, 206, 53},
    {120, 58, 196, 58},    // H: dimension line
    {209, 94, 236, 81},    // S: extension lines of the outer and the inner wall
    {211, 99, 238, 86},
    {223, 65, 227, 74},    // S: arrow shafts, square to the wall
    {242, 107, 238, 97},
    {232, 83, 234, 88},    // S: the short line joining the arrow tips
};
constexpr SketchDot kTransitionDots[] = {
    {158, 178},  // axis
};
constexpr SketchArc kTransitionArcs[] = {
    {191, 91, 24, 24, 228, 310},  // break line closing the wall section
};
constexpr SketchArrow kTransitionArrows[] = {
    {64, 136, 64, 147},  // Dv
    {64, 219, 64, 208},
    {258, 95, 258, 105},  // Dn
    {258, 260, 258, 250},
    {109, 58, 120, 58},  // H
    {206, 58, 196, 58},
    {232, 83, 227, 74},  // S, on the outer wall line
    {234, 88, 238, 97},  // S, on the inner wall line
};

// Type 1: an annular sector of 120° standing on its apex, inner radius 0.4 of
// the outer one; heights 1.15 times the widths.
constexpr SketchLine kRazv1Lines[] = {
    {582, 221, 658, 171},  // straight edges, on the radii at 30° and 150°
    {483, 220, 408, 171},
    {533, 254, 533, 227},  // axis: dashes
    {533, 185, 533, 143},
    {533, 101, 533, 74},
    {533, 254, 605, 110},  // Rk: radius line
    {612, 97, 627, 65},    // Rk: leader from the arrowhead's base
    {533, 254, 575, 209},  // Rkm: radius line
    {585, 198, 677, 104},  // Rkm: leader from the arrowhead's base
    {405, 169, 392, 160},  // A: extension line of the left edge
    {529, 88, 376, 88},    // B2: extension lines
    {479, 220, 376, 220},
    {383, 104, 383, 204},  // B2: dimension line
    {408, 175, 408, 292},  // B1: extension lines
    {658, 175, 658, 292},
    {422, 284, 643, 284},  // B1: dimension line
};
constexpr SketchDot kRazv1Dots[] = {
    {533, 206},  // axis
    {533, 122},
};
constexpr SketchArc kRazv1Arcs[] = {
    {533, 254, 144, 166, 30, 150},  // outer arc
    {533, 254, 58, 66, 30, 150},    // inner arc
    {533, 254, 156, 179, 95, 145},  // A: dimension arc
};
constexpr SketchArrow kRazv1Arrows[] = {
    {605, 110, 627, 65},         // Rk, outside the outer arc, pointing inward
    {575, 209, 585, 198},        // Rkm, outside the inner arc, pointing inward
    {533, 75, 519.4, 75.7},      // A, on the axis, towards the arc's end at 95°
    {398, 164, 405.2, 151.3},    // A, on the extension line, towards the end at 145°
    {383, 88, 383, 104},         // B2
    {383, 220, 383, 204},
    {408, 284, 422, 284},        // B1
    {658, 284, 643, 284},
};

// Type 2: an annular sector of 240°, a ring open at the bottom with a gap of
// 120°, inner radius 0.4 of the outer one; heights 1.01 times the widths.
constexpr SketchLine kRazv2Lines[] = {
    {570, 222, 628, 256},  // straight edges, on the radii at −30° and 210°
    {494, 222, 436, 255},
    {532, 200, 532, 182},  // vertical axis: dashes
    {532, 153, 532, 125},
    {532, 97, 532, 79},
    {532, 200, 551, 200},  // horizontal centre line: dashes
    {579, 200, 607, 200},
    {635, 200, 654, 200},
    {533, 200, 514, 200},
    {486, 200, 458, 200},
    {429, 200, 411, 200},
    {532, 200, 532, 229},  // downward line
    {532, 231, 532, 265},
    {532, 200, 588, 103},  // Rk: radius line
    {593, 93, 605, 73},    // Rk: leader from the arrowhead's base
    {532, 200, 565, 170},  // Rkm: radius line
    {573, 163, 643, 99},   // Rkm: leader from the arrowhead's base
    {422, 202, 422, 297},  // B1: extension lines
    {643, 202, 643, 297},
    {433, 291, 632, 291},  // B1: dimension line
    {530, 88, 383, 88},    // B2: extension lines
    {434, 255, 383, 255},
    {389, 99, 389, 244},   // B2: dimension line
};
constexpr SketchDot kRazv2Dots[] = {
    {532, 168},  // vertical axis
    {532, 111},
    {565, 200},  // horizontal centre line
    {621, 200},
    {500, 200},
    {444, 200},
};
constexpr SketchArc kRazv2Arcs[] = {
    {532, 200, 111, 112, -30, 210},  // outer arc, over the top
    {532, 200, 44, 45, -30, 210},    // inner arc, over the top
    {532, 200, 59, 60, 220, 259},    // A_dop: dimension arc
};
constexpr SketchArrow kRazv2Arrows[] = {
    {588, 103, 605, 73},         // Rk, outside the outer arc, pointing inward
    {565, 170, 643, 99},         // Rkm, outside the inner arc, pointing inward
    {481, 229, 486.8, 238.6},    // A_dop, on the left edge, towards the arc's end at 220°
    {532, 259, 520.7, 258.9},    // A_dop, on the downward line, towards the end at 259°
    {422, 291, 433, 291},        // B1
    {643, 291, 632, 291},
    {389, 88, 389, 99},          // B2
    {389, 255, 389, 244},
};

}  // namespace

constinit const Sketch kTransitionSketch{kTransitionLines, kTransitionDots, kTransitionArcs,
                               kTransitionArrows, 10, 3.4};
constinit const Sketch kRazv1Sketch{kRazv1Lines, kRazv1Dots, kRazv1Arcs, kRazv1Arrows, 15, 5};
constinit const Sketch kRazv2Sketch{kRazv2Lines, kRazv2Dots, kRazv2Arcs, kRazv2Arrows, 11, 3.7};

}  // namespace perekhod
