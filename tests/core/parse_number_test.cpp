#include "core/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/errors.h"

using namespace perekhod;

namespace {

struct Valid {
  const char* text;
  long double value;
};

TEST(ParseNumber, AcceptsWhatTheFieldsMayHold) {
  const Valid cases[] = {
      {"200", 200},   {"  200  ", 200}, {"5.", 5},      {".5", 0.5L},     {"1e3", 1000},
      {"1E+3", 1000}, {"5E", 5},        {"+5", 5},      {"007", 7},       {".", 0},
      {"-.", 0},      {"-2.5", -2.5L},  {"0.1", 0.1L},  {"1E-2", 0.01L},  {"12.5e1", 125},
      {"1E500", 1e500L},  // read whole: fits the extended range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text), c.value);
  }
}

TEST(ParseNumber, RejectsWithTheWholeTextInTheMessage) {
  const char* cases[] = {"",    "   ",   "1,5",   "1 000", "- 5",   "\t5",    "1.2.3",
                         "e5",  "5x",    "++5",   "1E5000", "1E4999", "1e3.5", "٣",
                         "5 .", "1E 5"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    try {
      ParseNumber(text);
      ADD_FAILURE() << "accepted";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(ParseNumber, LongDigitRunsKeepTheirValueOrFail) {
  // A long run of zeros after the point does not push the value out of range.
  EXPECT_EQ(ParseNumber("0." + std::string(6000, '0') + "1"), 0);
  EXPECT_NEAR(static_cast<double>(ParseNumber("0." + std::string(30, '0') + "1")), 1e-31, 1e-45);
  // An integer spelled by more digits than the extended range holds is invalid.
  EXPECT_THROW(ParseNumber(std::string(5000, '9')), PlatformError);
}

}  // namespace
