/*
 * Checks the path from a calculated record through the built pattern to a DXF file, plus the
 * number format and the self-check line on their own. The file tests share a per-process folder
 * and one valid record, which each case copies before altering it. A refused case must throw with
 * its exact message and leave no file.
 */
#include "output/dxf.h"
#include "output/self_check_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/errors.h"
#include "core/layouts/one_part.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/texts.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

TEST(DxfNumber, ShortestRoundTripInPlainDecimals) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0L, "0"},
      {-12.5L, "-12.5"},
      {631.6649626186338, "631.6649626186338"},
      {0.1L, "0.1"},                      // the double nearest 0.1, not its 55 digits
      {1e-6L, "0.000001"},                // no exponent
      {-1.5e-14L, "-0.000000000000015"},
      {1e20L, "100000000000000000000"},
      {2.0L / 3, "0.6666666666666666"},   // rounded to the double first
  };
  for (const auto& c : cases) EXPECT_EQ(DxfNumber(c.value), c.text);
  // 1e400 fits a wide long double but exceeds the double range, about 1.8e308, so the rounding
  // step has no finite result to print.
  EXPECT_THROW(DxfNumber(1e400L), PlatformError);
}

TEST(SelfCheckText, TheOuterArcBesideItsCircumference) {
  RaschetData d;
  ASSERT_FALSE(Raschet(d, FieldTexts{}));
  EXPECT_EQ(SelfCheckText(BuildConcentricPattern(d).check), "Контроль: дуга 1255.07 мм = π × 399.50 ✓");
  // A quarter of 1255.066 is 313.767, shown as 313.77; the allowance of 5 does not lengthen the
  // checked arc.
  EXPECT_EQ(SelfCheckText(BuildConcentricPattern(d, {4, 5}).check),
            "Контроль: дуга 313.77 мм = π × 399.50 / 4 ✓");
}

class DxfFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("perekhod-dxf-" + std::to_string(::getpid()));
    // Clears leftovers of an earlier process with the same id, since the test relies on the file
    // being absent at first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_FALSE(Raschet(data_, FieldTexts{}));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File() const { return (dir_ / "400x200x300x0.5.dxf").string(); }

  fs::path dir_;
  RaschetData data_;
};

// The self-check and the split's checks run when the part is built, before any file.
TEST_F(DxfFile, NothingIsWrittenForARefusedSplitOrABrokenInvariant) {
  const struct {
    const char* what;
    GoreSplit gore;
    double b1Error;
    std::string message;
  } cases[] = {
      {"no room for the allowance", {100, 50}, 0, Tr(Text::SeamReachesEdge)},
      {"a record whose blank is not the pattern's extent", {}, 0.5,
       Tr(Text::SelfCheckFailed, {Tr(Text::SelfCheckExtent)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RaschetData d = data_;
    // Shifting B1 by 0.5 makes the record disagree with the pattern's extent; a shift of 0 leaves
    // the split as the only cause of refusal.
    d.B1 += c.b1Error;
    try {
      WriteDxfFile(File(), OnePartLayout(BuildConcentricPattern(d, c.gore).part));
      ADD_FAILURE() << "written";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_FALSE(fs::exists(File()));
  }
  // The same path accepts a valid split, so the missing file above comes from the refusal and not
  // from an unwritable folder.
  WriteDxfFile(File(), OnePartLayout(BuildConcentricPattern(data_, {4, 5}).part));
  EXPECT_TRUE(fs::exists(File()));
}

}  // namespace
