#pragma once
// Line styles shared by every medium, so that a drawing reads the same in a CAD
// program, on paper and on screen.

namespace perekhod {

// The mark line's dash at 1:1, in millimetres: a stroke, then a gap.
struct Dash {
  double stroke;
  double gap;
};
inline constexpr Dash kMarkDash{4.0, 1.5};
// The bend lines' dash: longer, to tell them from the mark line.
inline constexpr Dash kBendDash{10.0, 3.0};

}  // namespace perekhod
