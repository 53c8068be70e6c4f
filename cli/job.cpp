#include "cli/job.h"

#include "cli/json_output.h"
#include "core/layouts/one_part.h"
#include "core/nest_choice.h"
#include "core/raschet.h"
#include "output/dxf.h"
#include "output/file_names.h"
#include "output/nest_texts.h"
#include "output/pattern_svg.h"
#include "output/report.h"
#include "output/script.h"
#include "output/template_pdf.h"

namespace perekhod {

std::variant<CalculatedJob, Refusal> CalculateJob(const FieldTexts& texts, const GoreTexts& gores,
                                                  const NestTexts& nest, bool withPattern) {
  CalculatedJob job;
  if (const auto failure = Raschet(job.data, texts)) return Refusal{InputName(failure->field), failure->message};
  const auto refused = [](const NestFailure& f) { return Refusal{InputName(f.input), NestFailureText(f)}; };
  std::optional<NestRequest> request;
  if (nest.sheet) {
    auto read = ReadNestTexts(nest);
    if (const auto* failure = std::get_if<NestFailure>(&read)) return refused(*failure);
    request = std::get<NestRequest>(read);
  }
  if (request && !gores.segments && !gores.sheet) {
    // The split that needs the fewest sheets, for the allowance asked.
    const auto seam = ParseSeam(gores.seam);
    if (const auto* failure = std::get_if<GoreInputFailure>(&seam)) {
      return Refusal{InputName(failure->input), failure->message};
    }
    const auto segments = SegmentsForNest(job.data, std::get<long double>(seam), request->quantity, request->settings);
    if (const auto* failure = std::get_if<NestFailure>(&segments)) return refused(*failure);
    job.gores = {{std::get<int>(segments), std::get<long double>(seam)}, gores.seam, true};
  } else {
    const auto choice = ChooseGores(job.data, gores);
    if (const auto* failure = std::get_if<GoreInputFailure>(&choice)) {
      return Refusal{InputName(failure->input), failure->message};
    }
    job.gores = std::get<GoreChoice>(choice);
    job.gores.shown = job.gores.shown || request.has_value();
  }
  if (job.gores.shown || withPattern) job.pattern = BuildConcentricPattern(job.data, job.gores.split);
  if (request) {
    auto nested = NestEqualParts(job.pattern->part, request->quantity * job.gores.split.segments, request->settings);
    if (const auto* failure = std::get_if<NestFailure>(&nested)) return refused(*failure);
    job.nest = NestJob{*request, std::move(std::get<Nest>(nested))};
  }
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
  if (request.AnyDrawing()) {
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
  if (job.nest) {
    const Nest& nest = job.nest->nest;
    const std::vector<std::string> names = NestSheetFileNames(job, texts);
    for (std::size_t k = 0; k < names.size(); ++k) {
      WriteSheetDxfFile(names[k], nest.layouts[k].layout, nest.labels);
      written(names[k]);
    }
  }
}

std::vector<std::string> NestSheetFileNames(const CalculatedJob& job, const FieldTexts& texts) {
  std::vector<std::string> names;
  for (std::size_t k = 1; k <= job.nest->nest.layouts.size(); ++k) {
    names.push_back(NestSheetFileName(texts, job.gores.split, job.gores.seamText, static_cast<int>(k)));
  }
  return names;
}

}  // namespace perekhod
