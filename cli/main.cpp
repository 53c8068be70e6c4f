// perekhod-cli: the calculation without a window. Five field texts in (as if
// typed into the window), the results on standard output (as lines, or as one
// JSON object), and on request the drawing script and the report, byte for byte
// as the window's buttons write them.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/gore_choice.h"
#include "cli/json_output.h"
#include "cli/standard_streams.h"
#include "cli/terminal_text.h"
#include "core/checks.h"
#include "core/errors.h"
#include "core/flat_pattern.h"
#include "core/geometry.h"
#include "output/dxf.h"
#include "output/file_names.h"
#include "output/platform.h"
#include "output/report.h"
#include "output/rezult_texts.h"
#include "output/pattern_svg.h"
#include "output/script.h"
#include "output/template_pdf.h"

namespace {

constexpr int kExitCheck = 1;
constexpr int kExitPlatform = 2;
constexpr int kExitUsage = 64;

constexpr const char* kProgram = "perekhod-cli: ";

void PrintResults(const RezultTexts& t, ResultsOutput& out) {
  const auto line = [&](const std::string& text) { out.Write(text + "\n"); };
  line((t.type1 ? "A= " : "A_dop= ") + t.angle + " (" + t.angleHint + ")");
  line("Rk= " + t.rk);
  line("Rkm= " + t.rkm);
  line("B1= " + t.b1);
  line("B2= " + t.b2);
  line(MessageLines(t.summary));
}

// The file's name without its extension.
std::string Stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

// Checks, calculates, prints the results and writes the requested files, adding
// each name to `files` once its file is written. Returns the exit status; a
// platform failure throws PlatformError.
int Run(const CliOptions& o, ResultsOutput& out, std::vector<std::string>& files) {
  const auto refuse = [&](const char* input, const std::string& message) {
    if (o.json) {
      out.Write(CheckFailureJson(input, message));
    } else {
      WriteToStandardError(MessageLines(message) + "\n");
    }
    return kExitCheck;
  };
  RaschetData data;
  if (const auto failure = RunChecks(data, o.texts)) return refuse(InputName(failure->field), failure->message);
  OpredTipaRazv(data);
  const auto choice = ChooseGores(data, o.gores);
  if (const auto* failure = std::get_if<GoreInputFailure>(&choice)) {
    return refuse(InputName(failure->input), failure->message);
  }
  const GoreChoice& gores = std::get<GoreChoice>(choice);
  const bool drawing = o.dxf || o.pdf || o.svg;
  std::optional<FlatPattern> pattern;
  if (gores.shown || drawing) pattern = BuildFlatPattern(data, gores.spec);

  const RezultTexts texts = BuildRezultTexts(data);
  if (!o.json) {
    // Shown before any file is written, so that a failed write does not hide them.
    PrintResults(texts, out);
    if (gores.shown) out.Write(SegmentsLine(*pattern) + "\n");
    out.Flush();
  }

  const auto written = [&](const std::string& name) {
    files.push_back(name);
    if (!o.json) out.Write(name + "\n");
  };
  if ((o.script || o.report || drawing) && !o.dir.empty()) platform::ChangeCurrentFolder(o.dir);
  if (o.script) {
    const std::string name = ScriptFileName(o.texts);
    WriteScriptFile(name, data, o.texts.objectSnap);
    written(name);
  }
  if (o.report) {
    const std::string name = ReportFileName(o.texts);
    WriteReportFile(name, data);
    written(name);
  }
  // The drawings of one gore (the whole pattern without a split); each writer
  // runs the pattern's self-check first.
  if (o.dxf) {
    const std::string name = DrawingFileName(o.texts, gores.spec.segments, ".dxf");
    WriteDxfFile(name, data, gores.spec);
    written(name);
  }
  if (o.pdf) {
    const std::string name = DrawingFileName(o.texts, gores.spec.segments, ".pdf");
    WriteTemplatePdf(name, *pattern, TemplateInfo{data, Stem(name)}, o.paper);
    written(name);
  }
  if (o.svg) {
    const std::string name = DrawingFileName(o.texts, gores.spec.segments, ".svg");
    WriteSvg(name, *pattern, data);
    written(name);
  }
  if (o.json) out.Write(ResultsJson(data, texts, gores.shown ? &*pattern : nullptr, files));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ResultsOutput out(PrepareStandardStreams());
  const ParsedArguments parsed = ParseArguments(argc, argv);
  int status = 0;
  switch (parsed.action) {
    case CliAction::kUsageError:
      WriteToStandardError(kProgram + parsed.problem + "\n" + std::string(kUsage));
      return kExitUsage;
    case CliAction::kHelp:
      out.Write(kUsage);
      break;
    case CliAction::kVersion:
      out.Write("perekhod-cli " PEREKHOD_VERSION "\n");
      break;
    case CliAction::kRun: {
      std::vector<std::string> files;
      try {
        status = Run(parsed.options, out, files);
      } catch (const PlatformError& error) {
        const std::string message = ErrorBoxText(error.what());
        if (parsed.options.json) {
          out.Write(PlatformFailureJson(message, files));
        } else {
          out.Flush();
          WriteToStandardError(EscapeControls(message) + "\n");
        }
        status = kExitPlatform;
      }
      break;
    }
  }
  out.Flush();
  if (out.error() != 0) {
    WriteToStandardError(kProgram + std::string("cannot write the results: ") +
                         StreamErrorText(out.error()) + "\n");
    return kExitPlatform;
  }
  return status;
}
