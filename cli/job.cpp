/*
 * Carries one calculation from its typed texts to a finished job, then writes or names the files
 * of that job. CalculateJob parses and checks the inputs in a fixed order and returns the first
 * refusal, so two bad inputs yield one message. The split, the pattern and the nesting follow,
 * each built from the one before. WriteOutputs and NestFileNames both describe the job through
 * SourceOf, so they work from the same data, seam text and offset text.
 */
#include "cli/job.h"

#include "cli/json_output.h"
#include "core/nest_choice.h"
#include "core/raschet.h"
#include "output/nest_texts.h"

namespace perekhod {

std::variant<CalculatedJob, Refusal> CalculateJob(const FieldTexts& texts, const ShapeTexts& shape,
                                                  const GoreTexts& gores, const NestTexts& nest,
                                                  bool withPattern) {
  CalculatedJob job;
  // Fills job.data, which the offset check, the split and the patterns all read, so it has to
  // succeed first.
  if (const auto failure = Raschet(job.data, texts)) return Refusal{InputName(failure->field), failure->message};
  const auto offset = ParseOffset(shape.offset);
  if (const auto* failure = std::get_if<ShapeInputFailure>(&offset)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  const long double e = std::get<long double>(offset);
  // Parsing judges the text alone; this second check needs the calculated data as well.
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
  const GoreRequest& goreRequest = std::get<GoreRequest>(request);
  const auto refused = [](const NestFailure& f) { return Refusal{InputName(f.input), NestFailureText(f)}; };
  std::optional<NestRequest> nesting;
  if (nest.sheet) {
    auto read = ReadNestTexts(nest);
    if (const auto* failure = std::get_if<NestFailure>(&read)) return refused(*failure);
    nesting = std::get<NestRequest>(read);
  }
  const EccentricShape eccentric{e, std::get<SeamAt>(seamAt)};
  std::variant<GoreSplit, GoreInputFailure> split = GoreSplit{};
  // The nesting picks the count only when neither a count nor a gore sheet was given. With a seam
  // of 10 and no count, the split becomes the count found here with seam 10; a given count goes
  // through ChooseShapeSplit instead.
  if (nesting && !gores.segments && !gores.sheet) {
    // The split that needs the fewest sheets, for the allowance asked.
    const auto segments =
        SegmentsForNest(job.data, eccentric, goreRequest.seam, nesting->quantity, nesting->settings);
    if (const auto* failure = std::get_if<NestFailure>(&segments)) return refused(*failure);
    split = GoreSplit{std::get<int>(segments), goreRequest.seam};
  } else {
    split = ChooseShapeSplit(job.data, eccentric, goreRequest);
  }
  if (const auto* failure = std::get_if<GoreInputFailure>(&split)) {
    return Refusal{InputName(failure->input), failure->message};
  }
  job.gores = ChoiceOf(gores, goreRequest, std::get<GoreSplit>(split));
  // A nesting forces shown to true, which makes the concentric branch below build a pattern even
  // when withPattern is false. NestTransitions relies on that, as it dereferences job.pattern.
  job.gores.shown = job.gores.shown || nesting.has_value();
  // An offset above 0 builds its pattern whatever withPattern says. With an offset of 0,
  // offsetText is left as it was and a pattern is built only on demand.
  if (e > 0) {
    job.offsetText = shape.offset;
    job.pattern = BuildEccentricPattern(job.data, eccentric, job.gores.split, bendLines);
  } else if (job.gores.shown || withPattern) {
    job.pattern = BuildConcentricPattern(job.data, job.gores.split, bendLines);
  }
  if (nesting) {
    auto nested = NestTransitions(*job.pattern, nesting->quantity, nesting->settings);
    if (const auto* failure = std::get_if<NestFailure>(&nested)) return refused(*failure);
    job.nest = NestJob{*nesting, std::move(std::get<Nest>(nested))};
  }
  job.texts = BuildRezultTexts(job.data);
  return job;
}

namespace {

OutputSource SourceOf(const CalculatedJob& job, const FieldTexts& texts, const OutputRequest& request) {
  // The source holds a pointer to the pattern inside job, or null without one, so job must outlive
  // it.
  return {job.data, texts, job.pattern ? &*job.pattern : nullptr, job.gores.seamText, request.paper, job.offsetText};
}

}  // namespace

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
  const OutputSource source = SourceOf(job, texts, request);
  // Files come in the order of Outputs(), and each name is passed to the callback once its
  // WriteOutput call has returned.
  for (const OutputRow& row : Outputs()) {
    if (request.Wants(row.kind)) written(WriteOutput(row.kind, source));
  }
  // With the template, the sheets' overview after their DXF.
  if (job.nest) WriteNestFiles(source, job.nest->nest, request.Wants(OutputKind::Pdf), {}, written);
}

// Requires a job with a nesting, since job.nest is dereferenced. It passes the same Pdf choice as
// WriteOutputs, so that the overview is treated alike in both.
std::vector<std::string> NestFileNames(const CalculatedJob& job, const FieldTexts& texts,
                                       const OutputRequest& request) {
  return NestFileNames(SourceOf(job, texts, request), job.nest->nest, request.Wants(OutputKind::Pdf));
}

}  // namespace perekhod
