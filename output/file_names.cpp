/*
 * Builds output file names by one path: each public function picks a row of kOutputNamings and
 * hands it to NameOf, which joins prefix, dimensions, tags and extension within the row's limit.
 * Nothing is kept between calls, so equal inputs give equal names. A kind or extension with no
 * fitting row ends in std::invalid_argument.
 */
#include "output/file_names.h"

#include <stdexcept>

#include "core/utf8.h"
#include "output/format.h"

namespace perekhod {

namespace {

std::string JoinDimensions(const FieldTexts& t) { return t.dn + "x" + t.dv + "x" + t.h + "x" + t.s; }

// Strips spaces only, not tabs. The result views the caller's text, so it must not outlive it; a
// blank or empty text gives an empty view.
std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const OutputNaming& NamingOf(OutputKind kind) {
  for (const auto& naming : kOutputNamings) {
    if (naming.kind == kind) return naming;
  }
  throw std::invalid_argument("no naming for this output");
}

// The name by the naming's rule, with `lastTag` after the split's tags.
std::string NameOf(const OutputNaming& naming, const FieldTexts& texts, const GoreSplit& split,
                   std::string_view seamText, std::string_view lastTag) {
  std::string tags = split.segments > 1 ? "_" + WholeNumberText(split.segments) + "seg" : std::string();
  // The number decides whether the tag appears, the text only how it reads.
  if (split.seam > 0) tags += "_seam" + std::string(WithoutBlanksAround(seamText));
  tags += lastTag;
  // Tags that alone would pass the limit lose their end, never the extension.
  const std::size_t extensionLength = CountCharacters(naming.extension);
  tags = CutToCharacters(tags, naming.limit > extensionLength ? naming.limit - extensionLength : 0);
  const std::string tail = tags + std::string(naming.extension);
  const std::size_t tailLength = CountCharacters(tail);
  // Lengths are unsigned, so the comparison keeps the subtraction from wrapping. With limit 50,
  // "_4seg_seam10.dxf" takes 16 characters and leaves 34 for prefix and dimensions.
  const std::size_t room = naming.limit > tailLength ? naming.limit - tailLength : 0;
  return CutToCharacters(std::string(naming.prefix) + JoinDimensions(texts), room) + tail;
}

}  // namespace

// Cuts at the last dot because dimensions may hold dots too: "400x200x300x0.5" without an
// extension would become "400x200x300x0". A name with no dot is returned whole.
std::string FileStem(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

std::string OutputFileName(OutputKind kind, const FieldTexts& texts, const GoreSplit& split,
                           std::string_view seamText) {
  return NameOf(NamingOf(kind), texts, split, seamText, {});
}

std::string NestSheetFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                              int sheet) {
  return NameOf(NamingOf(OutputKind::Dxf), texts, split, seamText, "_sheet" + WholeNumberText(sheet));
}

std::string NestOverviewFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText) {
  return NameOf(NamingOf(OutputKind::Pdf), texts, split, seamText, "_nest");
}

std::string ScriptFileName(const FieldTexts& texts) { return OutputFileName(OutputKind::Script, texts); }

std::string ReportFileName(const FieldTexts& texts) { return OutputFileName(OutputKind::Report, texts); }

std::string DrawingFileName(const FieldTexts& texts, const GoreSplit& split, std::string_view seamText,
                            std::string_view extension) {
  for (const auto& naming : kOutputNamings) {
    // The kinds are tested as well, so ".scr" and ".txt" reach the throw below.
    if (naming.extension == extension && naming.kind != OutputKind::Script &&
        naming.kind != OutputKind::Report) {
      return OutputFileName(naming.kind, texts, split, seamText);
    }
  }
  throw std::invalid_argument("no drawing output has this extension");
}

}  // namespace perekhod
