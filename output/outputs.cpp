/*
 * Names the program's files and passes each kind of output to its writer through one constant
 * table indexed by kind. WriteOutput checks that a drawing has its gore, builds the name from the
 * row's rule and the source's tags, then calls the row's writer. The nesting's files take their
 * names from the same rule, with a last tag that keeps them apart, but are written by their own
 * loop. Nothing here keeps state between calls.
 */
#include "output/outputs.h"

#include <iterator>
#include <stdexcept>

#include "core/layouts/one_part.h"
#include "core/utf8.h"
#include "output/dxf.h"
#include "output/format.h"
#include "output/nest_pdf.h"
#include "output/pattern_svg.h"
#include "output/platform.h"
#include "output/report.h"
#include "output/script.h"
#include "output/template_pdf.h"

namespace perekhod {

namespace {

// The one writer that looks at whether the gore is null: without it the concentric pattern is
// built here from the data. Its row is therefore not marked as a drawing, and WriteOutput lets a
// source without a gore through.
void WriteScript(const std::string& name, const OutputSource& source) {
  // The script draws the whole development of the source's shape.
  WriteScriptFile(name,
                  source.gore ? ScriptLayout(source.data, *source.gore)
                              : OnePartLayout(BuildConcentricPattern(source.data).part),
                  source.texts.objectSnap);
}

void WriteReport(const std::string& name, const OutputSource& source) { WriteReportFile(name, source.data); }

// The gore is dereferenced unchecked, here and in the PDF and SVG writers. WriteOutput refuses a
// null gore for rows marked as drawings, so call these writers through it.
void WriteDxf(const std::string& name, const OutputSource& source) {
  WriteDxfFile(name, DrawingLayout(*source.gore));
}

// The figures depend on which pattern the gore holds, so the visit picks the matching function; a
// new pattern type will not compile until it has a case here.
void WritePdf(const std::string& name, const OutputSource& source) {
  const std::vector<std::string> figures =
      std::visit(Overloaded{[&](const ConcentricPattern& p) { return TemplateFigures(source.data, p); },
                            [&](const EccentricPattern& p) { return EccentricTemplateFigures(source.data, p); }},
                 *source.gore);
  WriteTemplatePdf(name, LayOutOnPaper(DrawingLayout(*source.gore), source.paper),
                   TemplateInfo{FileStem(name), figures});
}

void WriteSvgOutput(const std::string& name, const OutputSource& source) {
  WriteSvg(name, DrawingLayout(*source.gore));
}

// How many bend lines divide each part: one more than a part has.
int BendLines(const Part& part) { return part.bends().empty() ? 0 : static_cast<int>(part.bends().size()) + 1; }

// The offset in the result is a view of the source's text, so the tags must not outlive that text.
// For an eccentric pattern the first gore gives the number of bend lines: 11 bends, for example,
// give 12.
ShapeTags TagsOf(const OutputSource& source) {
  if (!source.gore) return {};
  return std::visit(Overloaded{[](const ConcentricPattern& p) { return ShapeTags{{}, false, BendLines(p.part)}; },
                               [&](const EccentricPattern& p) {
                                 return ShapeTags{source.offsetText, p.shape.seam == SeamAt::Longest,
                                                  BendLines(p.gores.front())};
                               }},
                    *source.gore);
}

// The columns follow OutputRow: kind, prefix, extension, limit, shaped, drawing, flag, column,
// writer. The script is shaped but no drawing, so its name can carry the offset but no split or
// bend tags; the report carries neither.
constexpr OutputRow kOutputs[] = {
    {OutputKind::Script, "", ".scr", 50, true, false, "--scr", "scr", WriteScript},
    {OutputKind::Report, "Расчет перехода ", ".txt", 100, false, false, "--report", "report", WriteReport},
    {OutputKind::Dxf, "", ".dxf", 50, true, true, "--dxf", "dxf", WriteDxf},
    {OutputKind::Pdf, "", ".pdf", 50, true, true, "--pdf", "pdf", WritePdf},
    {OutputKind::Svg, "", ".svg", 50, true, true, "--svg", "svg", WriteSvgOutput},
};

// Checked at compile time, because OutputOf uses the kind as an index. The loop finds rows out of
// order; the final count finds a kind added to the enum without a row.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kOutputs); ++i) {
    if (kOutputs[i].kind != static_cast<OutputKind>(i)) return false;
  }
  return std::size(kOutputs) == kOutputCount;
}
static_assert(InKindOrder(), "every kind has its row, in the order of the kinds");

// The dimensions go in exactly as typed, blanks included, unlike the offset and the allowance,
// which are trimmed.
std::string JoinDimensions(const FieldTexts& t) { return t.dn + "x" + t.dv + "x" + t.h + "x" + t.s; }

// Only spaces are trimmed, not tabs. Text of nothing but spaces gives an empty view, and that
// early return keeps npos out of the length: " 10 " has its first character at 1 and its last at
// 2, so 2 characters are taken.
std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::span<const OutputRow> Outputs() { return kOutputs; }

// Valid for real kinds only: kCount would index one past the last row.
const OutputRow& OutputOf(OutputKind kind) { return kOutputs[static_cast<std::size_t>(kind)]; }

namespace {

// The name by the row's rule, with `lastTag` after the tags of the shape and the split.
std::string NameOf(const OutputRow& row, const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                   const ShapeTags& shape, std::string_view lastTag) {
  std::string tags;
  // An empty offset also suppresses "_longest", so the seam's place shows only in the names of
  // eccentric shapes.
  if (row.shaped && !shape.offset.empty()) {
    tags = "_e" + std::string(WithoutBlanksAround(shape.offset));
    if (shape.longest) tags += "_longest";
  }
  if (row.drawing) {
    if (split.segments > 1) tags += "_" + WholeNumberText(split.segments) + "seg";
    if (split.seam > 0) tags += "_seam" + std::string(WithoutBlanksAround(seamText));
    if (shape.bendLines > 1) tags += "_bend" + WholeNumberText(shape.bendLines);
  }
  tags += lastTag;
  // Tags that alone would pass the limit lose their end, never the extension.
  const std::size_t extensionLength = CountCharacters(row.extension);
  // With a limit of 50 and ".dxf", the tags may take up to 46 characters. The comparison comes
  // first because the lengths are unsigned and a negative difference would wrap to a huge number.
  tags = CutToCharacters(tags, row.limit > extensionLength ? row.limit - extensionLength : 0);
  const std::string tail = tags + std::string(row.extension);
  const std::size_t tailLength = CountCharacters(tail);
  // What the tail leaves goes to the prefix and dimensions together. "_4seg.dxf" takes 9 of 50
  // characters and leaves 41; the report's ".txt" leaves 96 of 100, of which its prefix uses 16.
  // Lengths are in characters, as the Cyrillic prefix takes more bytes than characters.
  const std::size_t room = row.limit > tailLength ? row.limit - tailLength : 0;
  return CutToCharacters(std::string(row.prefix) + JoinDimensions(texts), room) + tail;
}

// The name of the source's output of `kind`, with `lastTag`.
std::string NameOf(OutputKind kind, const OutputSource& source, std::string_view lastTag) {
  const GoreSplit split = source.gore ? SplitOf(*source.gore) : GoreSplit{};
  return NameOf(OutputOf(kind), source.texts, split, source.seamText, TagsOf(source), lastTag);
}

}  // namespace

std::string OutputFileName(OutputKind kind, const FieldTexts& texts, const GoreSplit& split,
                           std::string_view seamText, const ShapeTags& shape) {
  return NameOf(OutputOf(kind), texts, split, seamText, shape, {});
}

std::string NestSheetFileName(const OutputSource& source, int sheet) {
  return NameOf(OutputKind::Dxf, source, "_sheet" + WholeNumberText(sheet));
}

std::string NestOverviewFileName(const OutputSource& source) { return NameOf(OutputKind::Pdf, source, "_nest"); }

std::vector<std::string> NestFileNames(const OutputSource& source, const Nest& nest, bool overview) {
  std::vector<std::string> names;
  // Counted from 1, since k becomes the number in the file's name; layout 0 is written to
  // "_sheet1".
  for (std::size_t k = 1; k <= nest.layouts.size(); ++k) {
    names.push_back(NestSheetFileName(source, static_cast<int>(k)));
  }
  if (overview) names.push_back(NestOverviewFileName(source));
  return names;
}

void WriteNestFiles(const OutputSource& source, const Nest& nest, bool overview, const std::string& folder,
                    const std::function<void(const std::string&)>& written) {
  const std::vector<std::string> names = NestFileNames(source, nest, overview);
  // Names and layouts share the index k, and the overview's name, when asked for, is the last one.
  // A failed write throws past the rest of the loop: files already written stay, and `written` has
  // been told of exactly those.
  for (std::size_t k = 0; k < nest.layouts.size(); ++k) {
    WriteSheetDxfFile(platform::NameInFolder(folder, names[k]), nest.layouts[k].layout);
    // The callback gets the bare name, without the folder.
    written(names[k]);
  }
  if (overview) {
    WriteNestPdf(platform::NameInFolder(folder, names.back()), nest, FileStem(names.back()));
    written(names.back());
  }
}

std::string ScriptFileName(const FieldTexts& texts) { return OutputFileName(OutputKind::Script, texts); }

std::string ReportFileName(const FieldTexts& texts) { return OutputFileName(OutputKind::Report, texts); }

std::string WriteOutput(OutputKind kind, const OutputSource& source) {
  // A missing gore is the caller's mistake, so it throws invalid_argument rather than
  // PlatformError, before any file is touched.
  if (OutputOf(kind).drawing && !source.gore) throw std::invalid_argument("a drawing needs the gore it draws");
  const std::string name = NameOf(kind, source, {});
  OutputOf(kind).write(name, source);
  return name;
}

// Cuts at the last dot, as the dimensions may hold dots of their own. The name must still have its
// extension: "400x200x300x0.5" alone would lose ".5". A name without a dot comes back whole.
std::string FileStem(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

}  // namespace perekhod
