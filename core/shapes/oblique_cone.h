#pragma once
// The oblique circular cone of an eccentric transition and its development, as
// exact functions of the large circle's parameter t.
//
// The large neutral circle (radius R) lies in z = 0 about the origin, the small
// one (radius k·R, k = DvN / DnN) in z = H about (e, 0, H). The generators meet
// at the apex (a, 0, h), a = e / (1 − k), h = H / (1 − k). The large circle's
// point (R cos t, R sin t, 0) lies at ρ(t) = √(R² + a² + h² − 2aR cos t) from
// the apex, the small circle's point on the same generator at k·ρ(t). Unrolled
// about the apex, the generator through t makes the angle
//   θ(t) = ∫₀ᵗ R·√((R − a cos u)² + h²) / ρ(u)² du
// with the one through t = 0; both developed curves are then traced at the
// constant speeds R and k·R, so equal steps of t are equal lengths on them.
//
// θ is computed as the integral of the rate's pole part, 1 / ρ², in closed form
// plus the Fourier series of the smooth rest, whose coefficients come from the
// periodic trapezoid rule: its nodes are doubled until the coefficients of the
// upper half of the band have died out, which they do geometrically.

#include <optional>
#include <vector>

namespace perekhod {

// The generator through the large circle's parameter t, unrolled.
struct Generator {
  long double distance = 0;       // ρ(t): apex to the large circle
  long double distanceRate = 0;   // ρ'(t)
  long double distanceRate2 = 0;  // ρ''(t)
  long double angle = 0;          // θ(t)
  long double angleRate = 0;      // θ'(t)
  long double angleRate2 = 0;     // θ''(t)
};

class ObliqueCone {
 public:
  // The cone of the neutral diameters DnN > DvN > 0, the height H > 0 and the
  // offset e >= 0. Nothing when θ's series does not settle within 16384 nodes,
  // which happens only when the apex comes within a few thousandths of R of the
  // large circle (a nearly flat transition with e close to (DnN − DvN) / 2).
  static std::optional<ObliqueCone> Make(long double dnNeutral, long double dvNeutral, long double height,
                                         long double offset);

  long double largeRadius() const { return r_; }  // R
  long double ratio() const { return k_; }        // k
  long double apexOffset() const { return a_; }   // a
  long double apexHeight() const { return h_; }   // h

  // ρ and θ with their first two derivatives at any real t; θ(t + 2π) = θ(t) + Θ and θ(−t) = −θ(t).
  Generator At(long double t) const;
  long double FullAngle() const { return fullAngle_; }  // Θ = θ(2π)
  // The lateral area of the frustum between the two circles, mm².
  long double LateralArea() const { return area_; }
  // The trapezoid rule's nodes over one turn, and the series' terms kept.
  int nodes() const { return nodes_; }
  int terms() const { return static_cast<int>(sineTerms_.size()); }

 private:
  ObliqueCone() = default;

  long double r_ = 0, k_ = 0, a_ = 0, h_ = 0;
  long double rMinusA_ = 0;  // R − a, kept apart so that ρ near t = 0 loses nothing
  long double gap_ = 0;      // (R − a)² + h² = ρ(0)²
  long double poleWeight_ = 0, poleRatio_ = 0, poleGap_ = 0;
  long double meanRate_ = 0;                 // the smooth rest's mean
  std::vector<long double> sineTerms_;       // its coefficients / m, m = 1, 2, ...
  long double fullAngle_ = 0, area_ = 0;
  int nodes_ = 0;
};

}  // namespace perekhod
