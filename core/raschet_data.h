#pragma once
// The one calculation record: the admitted inputs and every computed value of the
// current development. Lengths in mm, areas in mm², masses in kg, angles in radians.
// Every field is a double; extended intermediates are rounded when they are stored.

#include <iterator>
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

// Every field of the record by its name, in the record's order, for the outputs
// and checks that walk the whole record.
struct RecordField {
  const char* name;
  double RaschetData::*member;
};

inline constexpr RecordField kRecordFields[] = {
    {"S", &RaschetData::S},
    {"H", &RaschetData::H},
    {"Dv", &RaschetData::Dv},
    {"Dn", &RaschetData::Dn},
    {"Rk", &RaschetData::Rk},
    {"Rkm", &RaschetData::Rkm},
    {"Alpha", &RaschetData::Alpha},
    {"DvNeutral", &RaschetData::DvNeutral},
    {"DnNeutral", &RaschetData::DnNeutral},
    {"A", &RaschetData::A},
    {"BlankArea", &RaschetData::BlankArea},
    {"BlankMassSteel", &RaschetData::BlankMassSteel},
    {"BlankMassAluminium", &RaschetData::BlankMassAluminium},
    {"BlankMassCopper", &RaschetData::BlankMassCopper},
    {"AngleDeg", &RaschetData::AngleDeg},
    {"AngleMin", &RaschetData::AngleMin},
    {"B1", &RaschetData::B1},
    {"B2", &RaschetData::B2},
    {"RazvArea", &RaschetData::RazvArea},
    {"RazvMassSteel", &RaschetData::RazvMassSteel},
    {"RazvMassAluminium", &RaschetData::RazvMassAluminium},
    {"RazvMassCopper", &RaschetData::RazvMassCopper},
    {"A_dop", &RaschetData::A_dop},
};
static_assert(sizeof(RaschetData) == std::size(kRecordFields) * sizeof(double), "every field is in the table");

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
