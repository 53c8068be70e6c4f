#include "output/self_check_text.h"

#include "output/format.h"

namespace perekhod {

std::string SelfCheckText(const SelfCheckReport& report) {
  std::string text = "Контроль: дуга " + notation::F2(report.outerArcLength) + " мм = π × " +
                     notation::F2(report.dnNeutral);
  if (report.segments > 1) text += " / " + notation::F0(report.segments);
  return text + " ✓";
}

}  // namespace perekhod
