// perekhod-cli: the calculation without a window. Five field texts in (as if
// typed into the window), the results on standard output (as lines, or as one
// JSON object), and on request the drawing script and the report, byte for byte
// as the window's buttons write them, and the drawings of the flat pattern.

#include <string>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/job.h"
#include "cli/json_output.h"
#include "cli/standard_streams.h"
#include "cli/terminal_text.h"
#include "core/errors.h"
#include "core/texts.h"
#include "output/nest_texts.h"
#include "output/platform.h"
#include "output/program_entry.h"
#include "output/rezult_texts.h"

namespace perekhod {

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

// Checks, calculates, prints the results and writes the requested files, adding
// each name to `files` once its file is written and setting `entered` to the
// folder the files go into once it is entered. Returns the exit status; a
// platform failure throws PlatformError.
int Run(const CliOptions& o, ResultsOutput& out, std::vector<std::string>& files, std::string& entered) {
  const auto calculated = CalculateJob(o.texts, o.shape, o.gores, o.nest, o.outputs.AnyDrawing());
  if (const auto* refusal = std::get_if<Refusal>(&calculated)) {
    if (o.json) {
      out.Write(CheckFailureJson(refusal->input, refusal->message));
    } else {
      WriteToStandardError(MessageLines(refusal->message) + "\n");
    }
    return kExitCheck;
  }
  const CalculatedJob& job = std::get<CalculatedJob>(calculated);
  if (!o.json) {
    // Shown before any file is written, so that a failed write does not hide them.
    PrintResults(job.texts, out);
    if (const EccentricPattern* eccentric = job.eccentric()) out.Write(EccentricLine(*eccentric) + "\n");
    if (job.gores.shown) out.Write(SegmentsLine(*job.pattern) + "\n");
    if (job.nest) out.Write(NestSummaryLine(job.nest->nest, job.nest->request.settings.sheet) + "\n");
    out.Flush();
  }
  if ((o.outputs.Any() || job.nest) && !o.dir.empty()) {
    platform::ChangeCurrentFolder(o.dir);
    entered = o.dir;
  }
  WriteOutputs(job, o.texts, o.outputs, [&](const std::string& name) {
    files.push_back(name);
    if (!o.json) out.Write(name + "\n");
  });
  if (o.json) {
    std::vector<std::string> sheets;
    if (job.nest) {
      sheets = NestFileNames(job, o.texts, o.outputs);
      sheets.resize(job.nest->nest.layouts.size());
    }
    out.Write(ResultsJson(job.data, job.texts, job.gores.shown ? &*job.pattern : nullptr, job.eccentric(),
                          job.nest ? &*job.nest : nullptr, sheets, files));
  }
  return 0;
}

}  // namespace

int Utf8Main(int argc, char** argv) {
  ResultsOutput out(PrepareStandardStreams());
  platform::EndCleanlyOnInterrupt();
  SetLanguage(platform::UserLanguage());
  const ParsedArguments parsed = ParseArguments(argc, argv);
  if (parsed.options.language) SetLanguage(*parsed.options.language);
  int status = 0;
  switch (parsed.action) {
    case CliAction::kUsageError:
      WriteToStandardError(kProgram + parsed.problem + "\n" + Tr(Text::Usage));
      return kExitUsage;
    case CliAction::kHelp:
      out.Write(Tr(Text::Usage));
      break;
    case CliAction::kVersion:
      out.Write("perekhod-cli " PEREKHOD_VERSION "\n");
      break;
    case CliAction::kRun: {
      if (parsed.options.batch) {
        status = RunBatch({*parsed.options.batch, parsed.options.out, parsed.options.outputs, parsed.options.dir},
                          out);
        break;
      }
      std::vector<std::string> files;
      std::string entered;
      try {
        status = Run(parsed.options, out, files, entered);
      } catch (const PlatformError& error) {
        if (parsed.options.json) {
          out.Write(PlatformFailureJson(ErrorBoxText(error.message()), FailedPath(error, entered), files));
        } else {
          out.Flush();
          WriteToStandardError(PlatformFailureText(error, entered) + "\n");
        }
        status = kExitPlatform;
      }
      break;
    }
  }
  out.Flush();
  if (out.error() != 0) {
    WriteToStandardError(kProgram + Tr(Text::CannotWriteResults, {StreamErrorText(out.error())}) + "\n");
    return kExitPlatform;
  }
  return status;
}

}  // namespace perekhod
