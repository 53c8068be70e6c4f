#pragma once
// The printable template of the flat pattern at 1:1, as PDF. On office paper (A4
// or A3) a cover page - the data, the instruction to print at 100 %, a 100 mm
// test square and a map of the numbered tiles - comes before one page per tile;
// on plotter paper one page holds the whole pattern.

#include <string>

#include "core/flat_pattern.h"
#include "core/raschet_data.h"
#include "output/template_layout.h"

namespace perekhod {

struct TemplateInfo {
  RaschetData data;  // the calculation the pattern was built from
  std::string stem;  // the file's name without its extension, shown on every page
};

// The PDF document's bytes; equal inputs give equal bytes. Throws PlatformError
// for a plotter page with a side over kMaxPdfPageSide, or for office paper when
// more than kMaxTemplatePages tiles hold a line.
std::string TemplatePdfBytes(const FlatPattern& pattern, const TemplateInfo& info, Paper paper);

// Runs the pattern's self-check, then writes the PDF whole or not at all.
// Throws PlatformError with the user's message.
void WriteTemplatePdf(const std::string& fileName, const FlatPattern& pattern,
                      const TemplateInfo& info, Paper paper);

}  // namespace perekhod
