#pragma once
// The development of the truncated cone: neutral-layer diameters, the cone and
// sector angles, the radii, the type, the blank, areas and masses. Every stored
// field is rounded to double when stored; later steps read the rounded value.
// An arithmetic fault throws PlatformError and leaves the fields stored so far.

#include "core/raschet_data.h"

namespace perekhod {

// Outer diameter -> neutral-layer diameter for the thickness data.S.
//   S = 0.5, D = 200 -> 199.5 (k = 0.5, the middle of the sheet)
double NeutralDiameter(const RaschetData& data, double D);

// Type 1 (sector less than a half circle) when 2 × A < π; recomputed from A.
bool IsType1(const RaschetData& data);

// Reads S, H, Dv, Dn; writes DvNeutral, DnNeutral, Alpha, Rk, Rkm, A, then calls
// Razv1 or Razv2 by the type.
void OpredTipaRazv(RaschetData& data);

// Type 1: AngleDeg and AngleMin of A, the blank as the chord of the outer arc.
void Razv1(RaschetData& data);
// Type 2: A_dop = π − A, its degrees and minutes, the blank as wide as the circle.
void Razv2(RaschetData& data);

// Blank and development areas and their masses in steel, aluminium and copper.
void RaschetAreasAndMasses(RaschetData& data);

}  // namespace perekhod
