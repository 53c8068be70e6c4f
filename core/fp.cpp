/*
 * Stops NaN, infinity and a zero divisor with a PlatformError before they can spread into later
 * results.
 */
#include "core/fp.h"

#include <cfloat>
#include <cmath>

#include "core/errors.h"
#include "core/texts.h"

namespace perekhod::fp {

double Store(long double value) {
  if (std::isnan(value)) throw PlatformError(Tr(Text::InvalidOperation));
  if (std::isinf(value)) throw PlatformError(Tr(Text::Overflow));
  const double stored = static_cast<double>(value);
  // A finite value can still overflow here: 1e400 fits a long double but turns infinite in the
  // cast.
  if (std::isinf(stored)) throw PlatformError(Tr(Text::Overflow));
  return stored;
}

long double Div(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) throw PlatformError(Tr(Text::InvalidOperation));
  if (b == 0) throw PlatformError(a == 0 ? Tr(Text::InvalidOperation) : Tr(Text::DivisionByZero));
  return a / b;
}

}  // namespace perekhod::fp
