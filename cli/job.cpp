#include "cli/job.h"

#include "cli/json_output.h"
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
  if (job.gores.shown || withPattern) job.pattern = BuildFlatPattern(job.data, job.gores.split);
  job.texts = BuildRezultTexts(job.data);
  return job;
}

void WriteOutputs(const CalculatedJob& job, const FieldTexts& texts, const OutputRequest& request,
                  const std::function<void(const std::string&)>& written) {
  const GoreSplit& split = job.gores.split;
  const std::string& seam = job.gores.seamText;
  if (request.script) {
    const std::string name = ScriptFileName(texts);
    WriteScriptFile(name, job.data, texts.objectSnap);
    written(name);
  }
  if (request.report) {
    const std::string name = ReportFileName(texts);
    WriteReportFile(name, job.data);
    written(name);
  }
  // The drawings show one gore (the whole pattern without a split); each writer
  // runs the pattern's self-check first.
  if (request.dxf) {
    const std::string name = DrawingFileName(texts, split, seam, ".dxf");
    WriteDxfFile(name, *job.pattern, job.data);
    written(name);
  }
  if (request.pdf) {
    const std::string name = DrawingFileName(texts, split, seam, ".pdf");
    WriteTemplatePdf(name, *job.pattern, TemplateInfo{job.data, FileStem(name)}, request.paper);
    written(name);
  }
  if (request.svg) {
    const std::string name = DrawingFileName(texts, split, seam, ".svg");
    WriteSvg(name, *job.pattern, job.data);
    written(name);
  }
}

}  // namespace perekhod
