#include "output/self_check_text.h"

#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

std::string SelfCheckText(const SelfCheckReport& report) {
  const std::string arc = notation::F2(report.outerArcLength);
  const std::string diameter = notation::F2(report.dnNeutral);
  if (report.segments > 1) return Tr(Text::SelfCheckPassedGores, {arc, diameter, notation::F0(report.segments)});
  return Tr(Text::SelfCheckPassed, {arc, diameter});
}

}  // namespace perekhod
