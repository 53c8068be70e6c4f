#pragma once
// The five input checks, run in the fixed order S, Dv, Dn, H, object snap. Each
// dimension check stores its converted value in the record before it tests the
// bound, so a rejected value stays stored. A conversion failure or a value too
// large for a double throws PlatformError; a broken rule returns the failure.

#include <optional>
#include <string_view>

#include "core/errors.h"
#include "core/raschet_data.h"

namespace perekhod {

using CheckResult = std::optional<ValidationFailure>;

CheckResult ObrabS(RaschetData& data, std::string_view text);   // S >= 0.1
CheckResult ObrabDv(RaschetData& data, std::string_view text);  // Dv >= 2.2 × S
CheckResult ObrabDn(RaschetData& data, std::string_view text);  // Dn − Dv >= 2 × S
CheckResult ObrabH(RaschetData& data, std::string_view text);   // H >= 2 × S
// Not empty and digits 0-9 only: the text goes into the script unchanged.
CheckResult ObrabObjectSnap(std::string_view text);

// Runs the five checks in their order; the first failure ends the sequence.
CheckResult RunChecks(RaschetData& data, const FieldTexts& texts);

// The hidden developer credit: S + Dv + Dn + H, added in that order in extended
// precision, is exactly 9517.
bool IsHiddenCredit(const RaschetData& data);

}  // namespace perekhod
