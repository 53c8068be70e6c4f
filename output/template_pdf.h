#pragma once
// The printable template of a drawing at 1:1, as PDF. On office paper (A4 or A3)
// a cover page - the data, the instruction to print at 100 %, a 100 mm test
// square and a map of the numbered tiles - comes before one page per tile; on
// plotter paper one page holds the whole drawing. Bend lines are numbered just
// beyond their outer ends, and each copy of a part that says where its number
// goes (the eccentric gores) carries its number there.

#include <string>
#include <vector>

#include "core/layouts/paper_tiles.h"
#include "core/raschet_data.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"

namespace perekhod {

struct TemplateInfo {
  std::string stem;                  // the file's name without its extension, shown on every page
  std::vector<std::string> figures;  // the cover's lines of figures, before the count of sheets
};

// The cover's figures of a calculated transition and its gore: the inputs, the
// results, and the split (with one gore's extent when there are several).
std::vector<std::string> TemplateFigures(const RaschetData& data, const ConcentricPattern& pattern);
// The same for the eccentric transition: the inputs, the offset with the seam's
// generator and both generators, the development's extent and angle, and the
// split (the largest gore's extent when there are several).
std::vector<std::string> EccentricTemplateFigures(const RaschetData& data, const EccentricPattern& pattern);

// The PDF document's bytes; equal inputs give equal bytes. Throws PlatformError
// for a plotter page with a side over kMaxPdfPageSide.
std::string TemplatePdfBytes(const PaperLayout& laid, const TemplateInfo& info);

// Writes the PDF whole or not at all. Throws PlatformError with the user's message.
void WriteTemplatePdf(const std::string& fileName, const PaperLayout& laid, const TemplateInfo& info);

}  // namespace perekhod
