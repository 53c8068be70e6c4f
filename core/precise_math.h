#pragma once
// The elementary functions of the calculation and the drawings, the same bits on
// every platform: each is computed in binary128 (GCC's libquadmath) and rounded
// once to long double, which gives the correctly rounded result in practice.
// The platforms' own long double routines differ in their last bits.

namespace perekhod::fp {

long double Sin(long double x);
long double Cos(long double x);
long double Tan(long double x);
long double Atan(long double x);
long double Asin(long double x);
long double Hypot(long double x, long double y);  // sqrt(x² + y²) without overflow
long double Ln(long double x);  // natural logarithm

// 10^n for 0 <= n, correctly rounded to long double (exact up to 10^27), infinity
// beyond the extended range.
long double PowerOfTen(int n);

}  // namespace perekhod::fp
