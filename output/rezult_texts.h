#pragma once
// The texts a calculation shows: the angle label and its hint, the radii, the
// blank sizes and the six-line summary of areas and masses. The window and the
// command line both take them from here.

#include <string>

#include "core/raschet_data.h"

namespace perekhod {

struct RezultTexts {
  bool type1 = true;      // which sketch and angle labels are shown
  std::string angle;      // Label1Grad (type 1) or Label2Grad (type 2): "56.92°"
  std::string angleHint;  // whole degrees and minutes: "56°55'"
  std::string rk, rkm, b1, b2;
  // The areas in m² and the masses in kg of the blank and the development, as
  // the summary shows them.
  std::string blankArea, blankSteel, blankAluminium, blankCopper;
  std::string razvArea, razvSteel, razvAluminium, razvCopper;
  std::string summary;    // six lines joined by "\r"
};

RezultTexts BuildRezultTexts(const RaschetData& data);

}  // namespace perekhod
