#include "cli/job.h"

#include "cli/json_output.h"
#include "core/raschet.h"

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
}

}  // namespace perekhod
