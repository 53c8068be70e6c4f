#pragma once
// The texts a calculation shows: the angle label and its hint, the radii, the
// blank sizes, the six-line summary of areas and masses, and the line of a
// split. The window and the command line take them from here.

#include <string>

#include "core/raschet_data.h"
#include "core/shapes/shape.h"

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

// "Сегментов: 4 (каждый 310.55 x 325.91 мм)": the count and one gore's extent,
// its allowance included, with two decimals. A single gore with an allowance
// also says the allowance: "Сегментов: 1 (каждый 1068.57 x 459.50 мм), припуск на шов 10 мм".
// Eccentric gores, which differ, give the largest one's extent:
// "Сегментов: 4 (наибольший 310.55 x 325.91 мм)".
std::string SegmentsLine(const ShapePattern& pattern);

// The eccentric transition's line: "Смещение осей 100 мм, шов по кратчайшей
// образующей: образующие 300.00 и 360.56 мм, угол развертки 106.68°, развертка
// 962.62 x 541.99 мм", two decimals.
std::string EccentricLine(const EccentricPattern& pattern);

}  // namespace perekhod
