#include "ui/pattern_texts.h"

#include "output/format.h"

namespace perekhod {

std::vector<std::string> PatternDimensionLines(const FlatPattern& pattern,
                                               const RaschetData& data) {
  using notation::F2;
  std::vector<std::string> lines = {
      "Rk = " + F2(data.Rk) + " мм",
      "Rkm = " + F2(data.Rkm) + " мм",
      "B1 × B2 = " + F2(data.B1) + " × " + F2(data.B2) + " мм",
  };
  if (pattern.gore.segments > 1) {
    lines.push_back("Сегмент 1 из " + notation::F0(pattern.gore.segments) + ", припуск " +
                    F2(pattern.gore.seam) + " мм");
  }
  return lines;
}

std::string SelfCheckFailedLine(const std::string& message) {
  return "Контроль: " + message + " ✗";
}

std::string WrittenFileMessage(const std::string& fileName) {
  return "Записан файл «" + fileName + "».";
}

}  // namespace perekhod
