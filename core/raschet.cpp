/*
 * Gates the development calculation behind the input checks.
 */
#include "core/raschet.h"

#include "core/geometry.h"

namespace perekhod {

CheckResult Raschet(RaschetData& data, const FieldTexts& texts) {
  // A CheckResult that holds a value means failure, not success.
  if (CheckResult failure = RunChecks(data, texts)) return failure;
  OpredTipaRazv(data);
  return std::nullopt;
}

}  // namespace perekhod
