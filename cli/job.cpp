#include "cli/job.h"

#include "cli/json_output.h"
#include "core/raschet.h"

namespace perekhod {

std::variant<CalculatedJob, Refusal> CalculateJob(const FieldTexts& texts, const ShapeTexts& shape,
                                                  const GoreTexts& gores, bool withPattern) {
  CalculatedJob job;
  if (const auto failure = Raschet(job.data, texts)) return Refusal{InputName(failure->field), failure->message};
  const auto offset = ParseOffset(shape.offset);
  if (const auto* failure = std::get_if<ShapeInputFailure>(&offset)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  const long double e = std::get<long double>(offset);
  if (const auto failure = CheckOffset(job.data, e)) return Refusal{InputName(failure->input), failure->message};
  const auto seamAt = ParseSeamAt(shape.seamAt);
  if (const auto* failure = std::get_if<ShapeInputFailure>(&seamAt)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  int bendLines = 0;
  if (shape.bendLines) {
    const auto parsed = ParseBendLines(*shape.bendLines);
    if (const auto* failure = std::get_if<ShapeInputFailure>(&parsed)) {
      return Refusal{InputName(failure->input), failure->message};
    }
    bendLines = std::get<int>(parsed);
  }
  const auto request = ReadGoreRequest(gores);
  if (const auto* failure = std::get_if<GoreInputFailure>(&request)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  const EccentricShape eccentric{e, std::get<SeamAt>(seamAt)};
  const auto split = e > 0 ? ChooseEccentricSplit(job.data, eccentric, std::get<GoreRequest>(request))
                           : ChooseSplit(job.data, std::get<GoreRequest>(request));
  if (const auto* failure = std::get_if<GoreInputFailure>(&split)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  job.gores = ChoiceOf(gores, std::get<GoreRequest>(request), std::get<GoreSplit>(split));
  if (e > 0) {
    job.offsetText = shape.offset;
    job.pattern = BuildEccentricPattern(job.data, eccentric, job.gores.split, bendLines);
  } else if (job.gores.shown || withPattern) {
    job.pattern = BuildConcentricPattern(job.data, job.gores.split, bendLines);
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
                            request.paper, job.offsetText};
  for (const OutputRow& row : Outputs()) {
    if (request.Wants(row.kind)) written(WriteOutput(row.kind, source));
  }
}

}  // namespace perekhod
