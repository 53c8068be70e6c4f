#pragma once
// The self-check's line for the window and the reports: the finished outer arc
// of one gore beside the circumference it must equal.
//   n = 1: "Контроль: дуга 1255.07 мм = π × 399.50 ✓"
//   n = 4: "Контроль: дуга 313.77 мм = π × 399.50 / 4 ✓"
// For the eccentric transition the arc is the first gore's finished large curve.

#include <string>

#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"

namespace perekhod {

std::string SelfCheckText(const SelfCheckReport& report);
std::string SelfCheckText(const EccentricCheck& check);

}  // namespace perekhod
