/*
 * Formats calculation results into ready texts, so that those who show them need no rounding or
 * unit rules of their own. BuildRezultTexts fills one struct from the calculated data, choosing
 * the angle and the number of decimals by the transition's type. SegmentsLine and EccentricLine
 * work from a pattern instead and pick a wording from the texts table by the kind of split or the
 * seam's place.
 */
#include "output/rezult_texts.h"

#include "core/fp.h"
#include "core/geometry.h"
#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

using notation::F0;
using notation::F2;

RezultTexts BuildRezultTexts(const RaschetData& data) {
  RezultTexts t;
  t.type1 = IsType1(data);
  const long double angle = t.type1 ? data.A : data.A_dop;
  t.angle = F2(angle * fp::kRadToDeg) + "°";
  t.angleHint = F0(data.AngleDeg) + "°" + F0(data.AngleMin) + "'";
  t.rk = F2(data.Rk);
  t.rkm = F2(data.Rkm);
  t.b1 = F2(data.B1);
  t.b2 = F2(data.B2);

  // Three decimals for a narrow development, two for a wide one.
  const auto F = t.type1 ? notation::F3 : notation::F2;
  // The report file keeps three decimals for both types, so for type 2 the two can differ: 1234567
  // mm² reads 1.23 here and 1.235 there.
  t.blankArea = F(data.BlankArea / 1000000.0L);
  t.blankSteel = F(data.BlankMassSteel);
  t.blankAluminium = F(data.BlankMassAluminium);
  t.blankCopper = F(data.BlankMassCopper);
  t.razvArea = F(data.RazvArea / 1000000.0L);
  t.razvSteel = F(data.RazvMassSteel);
  t.razvAluminium = F(data.RazvMassAluminium);
  t.razvCopper = F(data.RazvMassCopper);
  // Built from the strings above, so it has to come after them and agrees with them digit for
  // digit. The order of the arguments must match the places in Text::Summary.
  t.summary = Tr(Text::Summary, {t.blankArea, t.blankSteel, t.blankAluminium, t.blankCopper, t.razvArea,
                                  t.razvSteel, t.razvAluminium, t.razvCopper});
  return t;
}

std::string SegmentsLine(const ShapePattern& pattern) {
  const GoreSplit split = SplitOf(pattern);
  const Box extent = LargestGoreExtent(pattern);
  const std::string segments = F0(split.segments);
  const std::string width = F2(extent.width());
  const std::string height = F2(extent.height());
  // The cases are tested in order. One segment with a seam of 10 names the allowance; four
  // eccentric segments take the wording for the largest; what remains, such as one segment without
  // a seam, falls through to the plain line.
  if (split.segments == 1 && split.seam > 0) {
    return Tr(Text::SegmentsLineWithSeam, {segments, width, height, FormatGeneral(split.seam)});
  }
  if (split.segments > 1 && std::holds_alternative<EccentricPattern>(pattern)) {
    return Tr(Text::SegmentsLineLargest, {segments, width, height});
  }
  return Tr(Text::SegmentsLine, {segments, width, height});
}

std::string EccentricLine(const EccentricPattern& pattern) {
  const EccentricFigures& f = pattern.figures;
  // Both wordings take the same six values in the same order, so a change to one text's places
  // must be made in the other too.
  const Text line = pattern.shape.seam == SeamAt::Shortest ? Text::EccentricLineShortest : Text::EccentricLineLongest;
  return Tr(line, {FormatGeneral(f.offset), F2(f.shortest), F2(f.longest), F2(f.angle * fp::kRadToDeg),
                   F2(f.width), F2(f.height)});
}

}  // namespace perekhod
