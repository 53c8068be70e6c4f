#pragma once
// Extended-precision arithmetic with the faults the user must see. Intermediates
// are long double (64-bit significand); a value is rounded to double only where
// the record stores it, and that store, like every division, is checked.

#include <cfloat>

namespace perekhod {

static_assert(LDBL_MANT_DIG == 64, "extended precision needs the x87 80-bit long double");

namespace fp {

inline constexpr long double kPi = 3.1415926535897932385L;
inline constexpr long double kHalfPi = 1.5707963267948966193L;
inline constexpr long double kRadToDeg = 57.295779513082320877L;

// Rounds to the nearest double. Throws PlatformError "Invalid floating point
// operation" for a NAN and "Floating point overflow" for an infinite value or one
// too large for a double; a tiny value becomes a subnormal or zero silently.
double Store(long double value);

// a / b in extended precision. Throws "Floating point division by zero" when b is
// zero and a is not, "Invalid floating point operation" for 0 / 0.
long double Div(long double a, long double b);

}  // namespace fp

}  // namespace perekhod
