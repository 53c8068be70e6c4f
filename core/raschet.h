#pragma once
// The one calculation entry point of the window, the command line and the tools.

#include "core/checks.h"
#include "core/raschet_data.h"

namespace perekhod {

// The five input checks in their order, then the development (OpredTipaRazv).
// A failed check returns its failure and computes nothing; a text that cannot be
// converted or an arithmetic fault throws PlatformError, leaving what was stored.
CheckResult Raschet(RaschetData& data, const FieldTexts& texts);

}  // namespace perekhod
