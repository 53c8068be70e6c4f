/*
 * Parses both diameters, refuses a larger one below the smaller, and multiplies half their
 * difference by tan 80°; equal diameters pass and give 0.
 */
#include "core/optimal_height.h"

#include <cmath>

#include "core/parse_number.h"
#include "core/precise_math.h"
#include "core/texts.h"

namespace perekhod {

namespace {

// 80° in radians.
constexpr long double kEightyDegrees = 1.3962634015954636616L;

}  // namespace

std::variant<long double, ValidationFailure> OptimalHeight(std::string_view dnText,
                                                           std::string_view dvText) {
  const long double dn = ParseNumber(dnText);
  const long double dv = ParseNumber(dvText);
  if (dn < dv) return ValidationFailure{Tr(Text::IncreaseDn), Field::EditDn};
  // For 500 and 300 this is (250 − 150) × 5.6713, about 567.1.
  const long double h = (dn / 2 - dv / 2) * fp::Tan(kEightyDegrees);
  if (std::isinf(h)) throw PlatformError(Tr(Text::Overflow));
  return h;
}

}  // namespace perekhod
