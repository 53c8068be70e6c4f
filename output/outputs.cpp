#include "output/outputs.h"

#include <iterator>
#include <stdexcept>

#include "core/layouts/one_part.h"
#include "core/utf8.h"
#include "output/dxf.h"
#include "output/format.h"
#include "output/pattern_svg.h"
#include "output/report.h"
#include "output/script.h"
#include "output/template_pdf.h"

namespace perekhod {

namespace {

void WriteScript(const std::string& name, const OutputSource& source) {
  // The script draws the whole development: the source's own gore when it is unsplit.
  const bool whole = source.gore && source.gore->sector.gore.segments == 1 && !(source.gore->sector.gore.seam > 0);
  WriteScriptFile(name, OnePartLayout(whole ? source.gore->part : BuildConcentricPattern(source.data).part),
                  source.texts.objectSnap);
}

void WriteReport(const std::string& name, const OutputSource& source) { WriteReportFile(name, source.data); }

void WriteDxf(const std::string& name, const OutputSource& source) {
  WriteDxfFile(name, OnePartLayout(source.gore->part));
}

void WritePdf(const std::string& name, const OutputSource& source) {
  WriteTemplatePdf(name, LayOutOnPaper(OnePartLayout(source.gore->part), source.paper),
                   TemplateInfo{FileStem(name), TemplateFigures(source.data, *source.gore)});
}

void WriteSvgOutput(const std::string& name, const OutputSource& source) {
  WriteSvg(name, OnePartLayout(source.gore->part));
}

constexpr OutputRow kOutputs[] = {
    {OutputKind::Script, "", ".scr", 50, false, "--scr", "scr", WriteScript},
    {OutputKind::Report, "Расчет перехода ", ".txt", 100, false, "--report", "report", WriteReport},
    {OutputKind::Dxf, "", ".dxf", 50, true, "--dxf", "dxf", WriteDxf},
    {OutputKind::Pdf, "", ".pdf", 50, true, "--pdf", "pdf", WritePdf},
    {OutputKind::Svg, "", ".svg", 50, true, "--svg", "svg", WriteSvgOutput},
};

constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kOutputs); ++i) {
    if (kOutputs[i].kind != static_cast<OutputKind>(i)) return false;
  }
  return std::size(kOutputs) == kOutputCount;
}
static_assert(InKindOrder(), "every kind has its row, in the order of the kinds");

std::string JoinDimensions(const FieldTexts& t) { return t.dn + "x" + t.dv + "x" + t.h + "x" + t.s; }

std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::span<const OutputRow> Outputs() { return kOutputs; }

const OutputRow& OutputOf(OutputKind kind) { return kOutputs[static_cast<std::size_t>(kind)]; }

namespace {

// The name by the row's rule, with `lastTag` after the split's tags.
std::string NameOf(const OutputRow& row, const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                   std::string_view lastTag) {
  std::string tags;
  if (row.drawing) {
    if (split.segments > 1) tags = "_" + WholeNumberText(split.segments) + "seg";
    if (split.seam > 0) tags += "_seam" + std::string(WithoutBlanksAround(seamText));
  }
  tags += lastTag;
  // Tags that alone would pass the limit lose their end, never the extension.
  const std::size_t extensionLength = CountCharacters(row.extension);
  tags = CutToCharacters(tags, row.limit > extensionLength ? row.limit - extensionLength : 0);
  const std::string tail = tags + std::string(row.extension);
  const std::size_t tailLength = CountCharacters(tail);
  const std::size_t room = row.limit > tailLength ? row.limit - tailLength : 0;
  return CutToCharacters(std::string(row.prefix) + JoinDimensions(texts), room) + tail;
}

}  // namespace

std::string OutputFileName(OutputKind kind, const FieldTexts& texts, const GoreSplit& split,
                           std::string_view seamText) {
  return NameOf(OutputOf(kind), texts, split, seamText, {});
}

std::string NestSheetFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                              int sheet) {
  return NameOf(OutputOf(OutputKind::Dxf), texts, split, seamText, "_sheet" + WholeNumberText(sheet));
}

std::string NestOverviewFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText) {
  return NameOf(OutputOf(OutputKind::Pdf), texts, split, seamText, "_nest");
}

std::string ScriptFileName(const FieldTexts& texts) { return OutputFileName(OutputKind::Script, texts); }

std::string ReportFileName(const FieldTexts& texts) { return OutputFileName(OutputKind::Report, texts); }

std::string WriteOutput(OutputKind kind, const OutputSource& source) {
  if (OutputOf(kind).drawing && !source.gore) throw std::invalid_argument("a drawing needs the gore it draws");
  const GoreSplit split = source.gore ? source.gore->sector.gore : GoreSplit{};
  const std::string name = OutputFileName(kind, source.texts, split, source.seamText);
  OutputOf(kind).write(name, source);
  return name;
}

std::string FileStem(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

}  // namespace perekhod
