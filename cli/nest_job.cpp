/*
 * Turns a nesting's texts into a NestRequest, one parser after another, and returns at the first
 * failure, so later texts are then not looked at.
 */
#include "cli/nest_job.h"

#include "core/nest_choice.h"

namespace perekhod {

std::variant<NestRequest, NestFailure> ReadNestTexts(const NestTexts& texts) {
  NestRequest request;
  // A missing sheet is parsed as an empty text, leaving the verdict to ParseNestSheet.
  const auto sheet = ParseNestSheet(texts.sheet.value_or(""));
  if (const auto* failure = std::get_if<NestFailure>(&sheet)) return *failure;
  // The get cannot throw, since the failure alternative has already returned.
  request.settings.sheet = std::get<Sheet>(sheet);
  const auto quantity = ParseQuantity(texts.quantity);
  if (const auto* failure = std::get_if<NestFailure>(&quantity)) return *failure;
  request.quantity = std::get<int>(quantity);
  const auto gap = ParseGap(texts.gap);
  if (const auto* failure = std::get_if<NestFailure>(&gap)) return *failure;
  request.settings.gap = std::get<long double>(gap);
  const auto margin = ParseMargin(texts.margin);
  if (const auto* failure = std::get_if<NestFailure>(&margin)) return *failure;
  request.settings.margin = std::get<long double>(margin);
  return request;
}

}  // namespace perekhod
