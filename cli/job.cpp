#include "cli/job.h"

#include "cli/json_output.h"
#include "core/nest_choice.h"
#include "core/raschet.h"
#include "output/dxf.h"
#include "output/nest_pdf.h"
#include "output/nest_texts.h"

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

bool OutputRequest::AnyDrawing() const {
  for (const OutputRow& row : Outputs()) {
    if (row.drawing && Wants(row.kind)) return true;
  }
  return false;
}

bool OutputRequest::Any() const {
  for (const OutputRow& row : Outputs()) {
    if (Wants(row.kind)) return true;
  }
  return false;
}

void WriteOutputs(const CalculatedJob& job, const FieldTexts& texts, const OutputRequest& request,
                  const std::function<void(const std::string&)>& written) {
  // The drawings show one gore (the whole pattern without a split), checked when built.
  const OutputSource source{job.data, texts, job.pattern ? &*job.pattern : nullptr, job.gores.seamText,
                            request.paper};
  for (const OutputRow& row : Outputs()) {
    if (request.Wants(row.kind)) written(WriteOutput(row.kind, source));
  }
  if (job.nest) {
    const Nest& nest = job.nest->nest;
    const std::vector<std::string> names = NestFileNames(job, texts, request);
    for (std::size_t k = 0; k < nest.layouts.size(); ++k) {
      WriteSheetDxfFile(names[k], nest.layouts[k].layout);
      written(names[k]);
    }
    // With the template, the overview of the sheets.
    if (names.size() > nest.layouts.size()) {
      WriteNestPdf(names.back(), nest, FileStem(names.back()));
      written(names.back());
    }
  }
}

std::vector<std::string> NestFileNames(const CalculatedJob& job, const FieldTexts& texts,
                                       const OutputRequest& request) {
  std::vector<std::string> names;
  for (std::size_t k = 1; k <= job.nest->nest.layouts.size(); ++k) {
    names.push_back(NestSheetFileName(texts, job.gores.split, job.gores.seamText, static_cast<int>(k)));
  }
  if (request.Wants(OutputKind::Pdf)) names.push_back(NestOverviewFileName(texts, job.gores.split, job.gores.seamText));
  return names;
}

}  // namespace perekhod
