// One QApplication for the whole test program, on the platform the environment
// names (offscreen under ctest), in Russian, with Qt's texts in Russian, as the
// program starts it in the C locale; settings go to a folder of the tests' own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cairo.h>
#include <memory>

#include "ui/window_language.h"

using namespace perekhod;

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    application_ = std::make_unique<QApplication>(argc_, argv_);
    UseLanguage(Language::Russian);
  }
  void TearDown() override {
    application_.reset();
    // cairo keeps the font faces of the PDF writes for the life of the process;
    // the leak checker of the sanitizer build is given them back here.
    cairo_debug_reset_static_data();
  }

 private:
  int argc_ = 1;
  char name_[9] = "ui_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
