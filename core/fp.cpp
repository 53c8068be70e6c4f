#include "core/fp.h"

#include <cfloat>
#include <cmath>

#include "core/errors.h"
#include "core/messages.h"

namespace perekhod::fp {

double Store(long double value) {
  if (std::isnan(value)) throw PlatformError(msg::kInvalidOperation);
  if (std::isinf(value)) throw PlatformError(msg::kOverflow);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) throw PlatformError(msg::kOverflow);
  return stored;
}

long double Div(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) throw PlatformError(msg::kInvalidOperation);
  if (b == 0) throw PlatformError(a == 0 ? msg::kInvalidOperation : msg::kDivisionByZero);
  return a / b;
}

}  // namespace perekhod::fp
