#include "ui/pattern_texts.h"

#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

std::vector<std::string> PatternDimensionLines(const ConcentricPattern& pattern,
                                               const RaschetData& data) {
  using notation::F2;
  std::vector<std::string> lines = {
      Tr(Text::PatternRk, {F2(data.Rk)}),
      Tr(Text::PatternRkm, {F2(data.Rkm)}),
      Tr(Text::PatternBlank, {F2(data.B1), F2(data.B2)}),
  };
  const GoreSplit& split = pattern.sector.gore;
  if (split.segments > 1) {
    lines.push_back(Tr(Text::PatternGore, {notation::F0(split.segments), F2(split.seam)}));
  }
  return lines;
}

std::string SelfCheckFailedLine(const std::string& message) {
  return Tr(Text::SelfCheckLineFailed, {message});
}

std::string WrittenFileMessage(const std::string& fileName) {
  return Tr(Text::WrittenFile, {fileName});
}

}  // namespace perekhod
