/*
 * Words the result of a self-check, with both overloads passing their figures to ArcLine so that
 * the two transitions read alike.
 */
#include "output/self_check_text.h"

#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

namespace {

// Formats without comparing: the wording is that of a passed check, so the check must have
// succeeded before.
std::string ArcLine(long double arc, long double dnNeutral, int segments) {
  const std::string length = notation::F2(arc);
  const std::string diameter = notation::F2(dnNeutral);
  if (segments > 1) return Tr(Text::SelfCheckPassedGores, {length, diameter, notation::F0(segments)});
  return Tr(Text::SelfCheckPassed, {length, diameter});
}

}  // namespace

std::string SelfCheckText(const SelfCheckReport& report) {
  return ArcLine(report.outerArcLength, report.dnNeutral, report.segments);
}

std::string SelfCheckText(const EccentricCheck& check) {
  return ArcLine(check.largeCurve, check.dnNeutral, check.segments);
}

}  // namespace perekhod
