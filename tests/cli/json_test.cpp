// The JSON numbers: the shortest text that reads back to the same double, in
// every locale.

#include <gtest/gtest.h>

#include <limits>

#include "cli/json_output.h"

using namespace perekhod;

namespace {

TEST(JsonNumber, IsTheShortestTextOfTheDouble) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {631.6649626186338, "631.6649626186338"},
      {0.1 + 0.2, "0.30000000000000004"},
      {300, "300"},
      {-0.0, "-0"},
      {1e300, "1e+300"},
      {5e-324, "5e-324"},
      {4.1752050594835e+78, "4.1752050594835e+78"},  // nlohmann's own writer adds "004"
      {std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNumber(c.value), c.text);
}

}  // namespace
