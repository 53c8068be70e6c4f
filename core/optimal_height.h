#pragma once
// The height at which the wall of the cone leans 10° from its axis, from the raw
// diameter texts: h = (Dn / 2 − Dv / 2) × tan 80°, in extended precision.

#include <string_view>
#include <variant>

#include "core/errors.h"

namespace perekhod {

// A failure (focus EditDn) when Dn < Dv; throws PlatformError for a text that
// cannot be converted (Dn is converted first) and "Floating point overflow" for
// a height beyond the extended range.
std::variant<long double, ValidationFailure> OptimalHeight(std::string_view dnText,
                                                           std::string_view dvText);

}  // namespace perekhod
