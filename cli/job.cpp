#include "cli/job.h"

#include "cli/json_output.h"
#include "core/layouts/one_part.h"
#include "core/raschet.h"
#include "output/dxf.h"
#include "output/file_names.h"
#include "output/pattern_svg.h"
#include "output/report.h"
#include "output/script.h"
#include "output/template_pdf.h"

namespace perekhod {

std::variant<CalculatedJob, Refusal> CalculateJob(const FieldTexts& texts, const GoreTexts& gores,
                                                  bool withPattern) {
  CalculatedJob job;
  if (const auto failure = Raschet(job.data, texts)) return Refusal{InputName(failure->field), failure->message};
  const auto choice = ChooseGores(job.data, gores);
  if (const auto* failure = std::get_if<GoreInputFailure>(&choice)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  job.gores = std::get<GoreChoice>(choice);
  if (job.gores.shown || withPattern) job.pattern = BuildConcentricPattern(job.data, job.gores.split);
  job.texts = BuildRezultTexts(job.data);
  return job;
}

void WriteOutputs(const CalculatedJob& job, const FieldTexts& texts, const OutputRequest& request,
                  const std::function<void(const std::string&)>& written) {
  const GoreSplit& split = job.gores.split;
  const std::string& seam = job.gores.seamText;
  if (request.script) {
    const std::string name = ScriptFileName(texts);
    // The script draws the whole development: the job's own pattern when it is unsplit.
    const bool whole = job.pattern && split.segments == 1 && !(split.seam > 0);
    WriteScriptFile(name, OnePartLayout(whole ? job.pattern->part : BuildConcentricPattern(job.data).part),
                    texts.objectSnap);
    written(name);
  }
  if (request.report) {
    const std::string name = ReportFileName(texts);
    WriteReportFile(name, job.data);
    written(name);
  }
  if (!request.AnyDrawing()) return;
  // The drawings show one gore (the whole pattern without a split), checked when built.
  const Layout drawing = OnePartLayout(job.pattern->part);
  if (request.dxf) {
    const std::string name = DrawingFileName(texts, split, seam, ".dxf");
    WriteDxfFile(name, drawing);
    written(name);
  }
  if (request.pdf) {
    const std::string name = DrawingFileName(texts, split, seam, ".pdf");
    WriteTemplatePdf(name, LayOutOnPaper(drawing, request.paper),
                     TemplateInfo{FileStem(name), TemplateFigures(job.data, *job.pattern)});
    written(name);
  }
  if (request.svg) {
    const std::string name = DrawingFileName(texts, split, seam, ".svg");
    WriteSvg(name, drawing);
    written(name);
  }
}

}  // namespace perekhod
