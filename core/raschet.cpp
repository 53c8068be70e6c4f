#include "core/raschet.h"

#include "core/geometry.h"

CheckResult Raschet(RaschetData& data, const FieldTexts& texts) {
  if (CheckResult failure = RunChecks(data, texts)) return failure;
  OpredTipaRazv(data);
  return std::nullopt;
}
