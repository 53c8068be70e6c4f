#pragma once
// Output file names, built from the raw field texts: a prefix, Dn x Dv x H x S,
// the tags of the split and the extension. A name longer than its output's
// limit (in characters, not bytes) is cut in the part before the tags and the
// extension, so every name keeps its extension (and its tags, unless they alone
// pass the limit).

#include <cstddef>
#include <string>
#include <string_view>

#include "core/gore_split.h"
#include "core/raschet_data.h"

namespace perekhod {

enum class OutputKind { Script, Report, Dxf, Pdf, Svg };

struct OutputNaming {
  OutputKind kind;
  std::string_view prefix;
  std::string_view extension;
  std::size_t limit;  // characters of the whole name
};

inline constexpr OutputNaming kOutputNamings[] = {
    {OutputKind::Script, "", ".scr", 50},
    {OutputKind::Report, "Расчет перехода ", ".txt", 100},
    {OutputKind::Dxf, "", ".dxf", 50},
    {OutputKind::Pdf, "", ".pdf", 50},
    {OutputKind::Svg, "", ".svg", 50},
};

// The name of an output of `kind`. Every input that changes the drawing shows:
// n > 1 adds "_<n>seg", then an allowance a > 0 adds "_seam<a>" with a as typed
// (`seamText` without the blanks around it), before the extension:
// "400x200x300x0.5_4seg.dxf", "400x200x300x0.5_4seg_seam10.dxf", "400x200x300x0.5_seam2.5.pdf".
std::string OutputFileName(OutputKind kind, const FieldTexts& texts, const GoreSplit& split = {},
                           std::string_view seamText = {});

// "400x200x300x0.5.scr".
std::string ScriptFileName(const FieldTexts& texts);
// "Расчет перехода 400x200x300x0.5.txt".
std::string ReportFileName(const FieldTexts& texts);
// The drawing of the output whose extension is `extension` (".dxf", ".pdf",
// ".svg"), as OutputFileName; throws std::invalid_argument for an extension
// no drawing output has.
std::string DrawingFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                            std::string_view extension);

// A nesting's outputs, named as the split's DXF and PDF with a last tag: each
// distinct sheet's DXF "_sheet<k>", and the PDF overview of the sheets "_nest":
// "400x200x300x0.5_4seg_sheet1.dxf", "400x200x300x0.5_4seg_seam10_nest.pdf".
std::string NestSheetFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                              int sheet);
std::string NestOverviewFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText);

inline constexpr const char* kOpisanieFileName =
    "Описание Qir_KVELMANTOR Переход прямой с круглого сечения на круглое.txt";

// The name without its extension: "400x200x300x0.5_4seg.pdf" -> "400x200x300x0.5_4seg".
std::string FileStem(std::string_view name);

}  // namespace perekhod
