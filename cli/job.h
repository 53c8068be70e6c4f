#pragma once
// One calculation of the command line, as a single run and every row of a batch
// do it: the checks of the field texts, the calculation, the checks of the gore
// texts, then the requested files.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/nest_job.h"
#include "core/gore_choice.h"
#include "core/layouts/paper_tiles.h"
#include "core/raschet_data.h"
#include "core/shapes/shape.h"
#include "output/outputs.h"
#include "output/rezult_texts.h"

namespace perekhod {

// The files a run asks for.
struct OutputRequest {
  std::array<bool, kOutputCount> wanted{};  // by OutputKind
  Paper paper = Paper::A4;                   // of the PDF
  bool Wants(OutputKind kind) const { return wanted[static_cast<std::size_t>(kind)]; }
  // The drawings all draw the one gore's pattern, built beforehand.
  bool AnyDrawing() const;
  bool Any() const;
};

// The shape texts of the command line: the offset of the axes (--offset E, 0:
// the concentric transition), the generator the seam lies on (--seam-at) and the
// bend lines (--bend-lines N).
struct ShapeTexts {
  std::string offset = "0";
  std::string seamAt = "shortest";
  std::optional<std::string> bendLines;  // given or not
};

struct CalculatedJob {
  RaschetData data;
  RezultTexts texts;
  GoreChoice gores;
  std::string offsetText;              // as typed, for the names
  // The concentric transition's gore, built when shown or drawn; the eccentric
  // transition's gores, always built.
  std::optional<ShapePattern> pattern;
  const EccentricPattern* eccentric() const {
    return pattern ? std::get_if<EccentricPattern>(&*pattern) : nullptr;
  }
  std::optional<NestJob> nest;         // with a nesting asked for
};

// A refused input: its name (as InputName gives it) and the message.
struct Refusal {
  std::string input;
  std::string message;
};

// Checks and calculates: the field texts, the shape texts, the gore texts, then
// the pattern of the shape (the concentric one at an offset of 0), and nests
// when `nest` names a sheet: then, unless a count or a sheet chooses the split,
// the split is the count of gores that needs the fewest sheets. A refused nesting input, or a gore too large for the
// nesting's sheet, is a refusal like any failed check. `withPattern` builds the
// concentric gore's pattern even when the split is not shown (for the
// drawings). A platform failure throws PlatformError.
std::variant<CalculatedJob, Refusal> CalculateJob(const FieldTexts& texts, const ShapeTexts& shape,
                                                  const GoreTexts& gores, const NestTexts& nest,
                                                  bool withPattern);

// Writes the requested files into the current folder in the order of the
// outputs' table, each whole or not at all, then for a nesting the DXF of each
// distinct sheet and, with the PDF, the sheets' overview; calls `written` with
// each name once its file is written. The first failure throws PlatformError.
void WriteOutputs(const CalculatedJob& job, const FieldTexts& texts, const OutputRequest& request,
                  const std::function<void(const std::string&)>& written);

// The names of the job's nesting files, as output's NestFileNames gives them
// for the request: with the PDF asked for, the sheets' overview last.
std::vector<std::string> NestFileNames(const CalculatedJob& job, const FieldTexts& texts,
                                       const OutputRequest& request);

}  // namespace perekhod
