#pragma once
// The one calculation record: the admitted inputs and every computed value of the
// current development. Lengths in mm, areas in mm², masses in kg, angles in radians.
// Every field is a double; extended intermediates are rounded when they are stored.

#include <string>

namespace perekhod {

struct RaschetData {
  double S = 0;                   // material thickness
  double H = 0;                   // height of the transition
  double Dv = 0;                  // smaller diameter, as entered
  double Dn = 0;                  // larger diameter, as entered
  double Rk = 0;                  // outer radius of the development
  double Rkm = 0;                 // inner radius of the development
  double Alpha = 0;               // half apex angle of the cone
  double DvNeutral = 0;           // neutral-layer diameter of the small end
  double DnNeutral = 0;           // neutral-layer diameter of the large end
  double A = 0;                   // half angle of the development sector
  double BlankArea = 0;           // area of the rectangular blank B1 × B2
  double BlankMassSteel = 0;
  double BlankMassAluminium = 0;
  double BlankMassCopper = 0;
  double AngleDeg = 0;            // whole degrees of the displayed angle
  double AngleMin = 0;            // whole minutes of the displayed angle
  double B1 = 0;                  // width of the blank
  double B2 = 0;                  // height of the blank
  double RazvArea = 0;            // area of the development (annular sector)
  double RazvMassSteel = 0;
  double RazvMassAluminium = 0;
  double RazvMassCopper = 0;
  double A_dop = 0;               // π − A, written by type-2 calculations only
};

// The texts the five input fields hold at the start.
namespace initial_text {
inline constexpr const char* kDv = "200";
inline constexpr const char* kDn = "400";
inline constexpr const char* kH = "300";
inline constexpr const char* kS = "0.5";
inline constexpr const char* kObjectSnap = "15359";
}  // namespace initial_text

// The raw texts of the five input fields, UTF-8, exactly as typed; by default
// those of the start.
struct FieldTexts {
  std::string dv = initial_text::kDv;
  std::string dn = initial_text::kDn;
  std::string h = initial_text::kH;
  std::string s = initial_text::kS;
  std::string objectSnap = initial_text::kObjectSnap;
};

}  // namespace perekhod
