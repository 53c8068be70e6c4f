#pragma once
// What the eccentric transition's tests share: a calculated record, the worked
// case (neutral diameters 400 and 200, H 300; with the offset 100 one side is
// straight) and the oblique cone of a record.

#include <gtest/gtest.h>

#include <optional>

#include "core/raschet.h"
#include "core/shapes/oblique_cone.h"

namespace perekhod::eccentric_cases {

inline RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

inline const FieldTexts kWorked{"200.5", "400.5", "300", "0.5", "0"};

inline ObliqueCone Cone(const RaschetData& d, long double offset) {
  const std::optional<ObliqueCone> cone = ObliqueCone::Make(d.DnNeutral, d.DvNeutral, d.H, offset);
  EXPECT_TRUE(cone.has_value());
  return *cone;
}

}  // namespace perekhod::eccentric_cases
