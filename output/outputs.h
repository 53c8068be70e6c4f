#pragma once
// The program's outputs in one table: each row holds the output's kind, the
// rule of its file's name, its command-line flag, its column in the batch's
// results table and its writer. The command line, the batch, the window and the
// dialog all name and write their files through it.
//
// A name is built from the raw field texts: a prefix, Dn x Dv x H x S, for an
// output that draws the shape the tags of the shape, for a drawing those of the
// split, and the extension. A name longer than its
// output's limit (in characters, not bytes) is cut in the part before the tags
// and the extension, so every name keeps its extension (and its tags, unless
// they alone pass the limit).

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/gore_split.h"
#include "core/layouts/nesting.h"
#include "core/layouts/paper_tiles.h"
#include "core/raschet_data.h"
#include "core/shapes/shape.h"

namespace perekhod {

enum class OutputKind { Script, Report, Dxf, Pdf, Svg, kCount };

inline constexpr std::size_t kOutputCount = static_cast<std::size_t>(OutputKind::kCount);

// What an output is written from.
struct OutputSource {
  const RaschetData& data;
  const FieldTexts& texts;             // as typed: the names' dimensions, the script's object snap
  const ShapePattern* gore;            // the pattern the drawings show; null when nothing is drawn
                                       // (the script then draws the concentric transition)
  std::string_view seamText = {};      // the allowance as typed, for the drawings' names
  Paper paper = Paper::A4;             // of the template
  std::string_view offsetText = {};    // the eccentric transition's offset as typed, for the names
};

// The tags of the shape in a name: the offset as typed (none for the concentric
// transition), the seam on the longest generator, and the number of bend lines
// (0: none).
struct ShapeTags {
  std::string_view offset;
  bool longest = false;
  int bendLines = 0;
};

struct OutputRow {
  OutputKind kind;
  std::string_view prefix;     // of the file's name
  std::string_view extension;  // ".dxf"
  std::size_t limit;           // characters of the whole name
  bool shaped;                 // draws the shape: the name carries the offset's tags
  bool drawing;                // draws the source's gore; the name carries the split's tags
  std::string_view flag;       // on the command line: "--dxf"
  std::string_view column;     // in the batch's results table: "dxf"
  // Writes the file `name` whole or not at all; throws PlatformError.
  void (*write)(const std::string& name, const OutputSource& source);
};

// Every output, in the order of the kinds, which is the order the files are written in.
std::span<const OutputRow> Outputs();
const OutputRow& OutputOf(OutputKind kind);

// The name of an output of `kind`. A drawing's name shows every input that
// changes it: after the dimensions an offset e adds "_e<e>" with e as typed
// (without the blanks around it) and the seam on the longest generator
// "_longest" (these two also in the script's name); then n > 1 adds "_<n>seg",
// an allowance a > 0 "_seam<a>" with a as typed (`seamText` without the blanks
// around it), and N bend lines "_bend<N>", before the extension:
// "400x200x300x0.5_4seg.dxf", "400x200x300x0.5_4seg_seam10.dxf", "400x200x300x0.5_seam2.5.pdf",
// "400x200x300x0.5_e100_4seg.dxf", "400x200x300x0.5_e100_longest_bend12.svg".
std::string OutputFileName(OutputKind kind, const FieldTexts& texts, const GoreSplit& split = {},
                           std::string_view seamText = {}, const ShapeTags& shape = {});

// A nesting's outputs, named as the source's DXF and PDF with a last tag: each
// distinct sheet's DXF "_sheet<k>", and the PDF overview of the sheets "_nest":
// "400x200x300x0.5_4seg_sheet1.dxf", "400x200x300x0.5_4seg_seam10_nest.pdf".
std::string NestSheetFileName(const OutputSource& source, int sheet);
std::string NestOverviewFileName(const OutputSource& source);

// The names of a nesting's files in the order they are written: the DXF of
// each distinct sheet in the nesting's order, then, with `overview`, the PDF.
std::vector<std::string> NestFileNames(const OutputSource& source, const Nest& nest, bool overview);

// Writes a nesting's files under those names into `folder` (empty: the current
// folder), each whole or not at all, and calls `written` with each name once
// its file is written. The first failure throws PlatformError.
void WriteNestFiles(const OutputSource& source, const Nest& nest, bool overview, const std::string& folder,
                    const std::function<void(const std::string&)>& written);

// "400x200x300x0.5.scr".
std::string ScriptFileName(const FieldTexts& texts);
// "Расчет перехода 400x200x300x0.5.txt".
std::string ReportFileName(const FieldTexts& texts);

// Writes the output of `kind` from the source into the current folder, named by
// its rule for the source's split, and returns the name. Throws PlatformError.
std::string WriteOutput(OutputKind kind, const OutputSource& source);

// The name without its extension: "400x200x300x0.5_4seg.pdf" -> "400x200x300x0.5_4seg".
std::string FileStem(std::string_view name);

}  // namespace perekhod
