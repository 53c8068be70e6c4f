/*
 * Computes the flat pattern of a truncated cone in one RaschetData record passed from step to
 * step. OpredTipaRazv comes first, storing the neutral diameters, angles and radii, then Razv1 or
 * Razv2 adds the blank's sides. Both end in RaschetAreasAndMasses, which needs all of these
 * already stored.
 */
#include "core/geometry.h"

#include <cmath>

#include "core/fp.h"
#include "core/precise_math.h"

namespace perekhod {

using fp::Div;
using fp::Store;

namespace {

// Densities in grams per cubic millimetre.
constexpr long double kSteel = 0.00785L;
constexpr long double kAluminium = 0.00271L;
constexpr long double kCopper = 0.0088L;

// Whole degrees and whole minutes of an angle in degrees, both cut toward zero.
void StoreDegreesAndMinutes(RaschetData& data, long double degrees) {
  const long double whole = std::trunc(degrees);
  data.AngleDeg = Store(whole);
  data.AngleMin = Store(std::trunc((degrees - whole) * 60));
}

}  // namespace

double NeutralDiameter(const RaschetData& data, double D) {
  const double S = data.S;
  const double r = Store(static_cast<long double>(D) / 2 - S);
  const long double e = Div(r, S);
  // The bands do not overlap, so at most one formula applies, and an e below 0.1 keeps 0.5. With S
  // = 10 and D = 60, r = 20 and e = 2, so k = 0.4528 and the result is 49.056.
  double k = 0.5;
  if (0.1L <= e && e <= 0.8L) k = Store(0.1239L * e + 0.3151L);
  if (0.8L < e && e <= 4) k = Store(0.0024L * e * e * e - 0.025L * e * e + 0.0903L * e + 0.353L);
  if (4 < e && e <= 10) k = Store(0.0329L * fp::Ln(e) + 0.4235L);
  if (e > 10) k = 0.5;
  return Store((k * static_cast<long double>(S) + r) * 2);
}

bool IsType1(const RaschetData& data) { return 2 * static_cast<long double>(data.A) < fp::kPi; }

void OpredTipaRazv(RaschetData& data) {
  data.DvNeutral = NeutralDiameter(data, data.Dv);
  data.DnNeutral = NeutralDiameter(data, data.Dn);
  const long double dvN = data.DvNeutral;
  const long double dnN = data.DnNeutral;
  data.Alpha = Store(fp::Atan(Div(dnN / 2 - dvN / 2, data.H)));
  const long double sinAlpha = fp::Sin(static_cast<long double>(data.Alpha));
  data.Rk = Store(Div(dnN, sinAlpha * 2));
  data.Rkm = Store(Div(dvN, sinAlpha * 2));
  // The outer arc π × dnN over its radius is the whole sector angle, and A is half of it. This
  // equals π × sin Alpha, so Alpha = 30° gives A = 90°, the border between the types.
  data.A = Store(Div(fp::kPi * dnN, data.Rk) * 0.5L);
  if (IsType1(data)) {
    Razv1(data);
  } else {
    Razv2(data);
  }
}

void Razv1(RaschetData& data) {
  const long double A = data.A;
  StoreDegreesAndMinutes(data, A * fp::kRadToDeg);
  data.B1 = Store(fp::Sin(A) * (2 * static_cast<long double>(data.Rk)));
  data.B2 = Store(data.Rk - fp::Cos(A) * data.Rkm);
  RaschetAreasAndMasses(data);
}

void Razv2(RaschetData& data) {
  const long double A = data.A;
  const long double dnN = data.DnNeutral;
  data.A_dop = Store(fp::kPi - Div(fp::kPi * dnN, data.Rk) * 0.5L);
  StoreDegreesAndMinutes(data, data.A_dop * fp::kRadToDeg);
  const long double Rk = data.Rk;
  data.B1 = Store(2 * Rk);
  // The sine equals cos A, which is negative past 90°, so the term adds height: A = 120° gives B2
  // = 1.5 × Rk.
  data.B2 = Store(Rk + (-fp::Sin(fp::kHalfPi - A)) * Rk);
  RaschetAreasAndMasses(data);
}

void RaschetAreasAndMasses(RaschetData& data) {
  const long double S = data.S;
  data.BlankArea = Store(static_cast<long double>(data.B1) * data.B2);
  const long double blank = data.BlankArea;
  data.BlankMassSteel = Store(blank * S * kSteel / 1000);
  data.BlankMassAluminium = Store(blank * S * kAluminium / 1000);
  data.BlankMassCopper = Store(blank * S * kCopper / 1000);
  const long double Rk = data.Rk;
  const long double Rkm = data.Rkm;
  // A is half the sector angle, so the usual factor of one half is already in it.
  data.RazvArea = Store((Rk * Rk - Rkm * Rkm) * data.A);
  const long double razv = data.RazvArea;
  data.RazvMassSteel = Store(razv * S * kSteel / 1000);
  data.RazvMassAluminium = Store(razv * S * kAluminium / 1000);
  data.RazvMassCopper = Store(razv * S * kCopper / 1000);
}

}  // namespace perekhod
