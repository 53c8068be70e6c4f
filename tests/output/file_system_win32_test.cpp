// The file layer on Windows: the system's own rules for names, its error codes
// and their messages, and paths longer than MAX_PATH.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "output/platform.h"
#include "output/text_file.h"
#include "tests/output/in_temp_dir.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

std::string FailureOf(const std::string& name) {
  try {
    WriteWholeFile(name, "new");
  } catch (const PlatformError& e) {
    return e.what();
  }
  return "written";
}

// Each fault ends the write with the message for the system's error code and
// leaves whatever was at the name as it was, with no temporary file behind.
TEST_F(InTempDir, FileFailuresCarryTheSystemsMessage) {
  fs::create_directory("folder.scr");
  std::ofstream("plain") << "x";
  std::ofstream("read-only.scr") << "old";
  fs::permissions("read-only.scr", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  struct Case {
    std::string name;
    std::string message;
  };
  const Case cases[] = {
      {"folder.scr", "File access denied"},
      {"read-only.scr", "File access denied"},
      {"CON", "File access denied"},  // a device, never a file
      {"missing/a.scr", "Invalid filename"},  // the path is not found
      {"plain/a.scr", "Invalid filename"},
      {"a?.scr", "I/O error 123"},  // a character no name may hold
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.name), c.message);
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder.scr", "plain", "read-only.scr"}));
  EXPECT_TRUE(fs::is_empty("folder.scr"));
  EXPECT_EQ(Read("plain"), "x");
  EXPECT_EQ(Read("read-only.scr"), "old");
  fs::permissions("read-only.scr", fs::perms::owner_write, fs::perm_options::add);  // for the clean-up
}

// A file that another program holds open against writing (as AutoCAD may hold
// a script) gives the sharing violation, and keeps its bytes.
TEST_F(InTempDir, AFileHeldOpenGivesTheSharingViolation) {
  std::ofstream("held.scr") << "old";
  const HANDLE held = ::CreateFileW(L"held.scr", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(FailureOf("held.scr"), "I/O error 32");
  ::CloseHandle(held);
  EXPECT_EQ(Read("held.scr"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"held.scr"});
}

// The system drops a name's trailing dots and blanks: the file lands under the
// name without them, replacing a file of that name.
TEST_F(InTempDir, TrailingDotsAndBlanksAreDropped) {
  std::ofstream("b.scr") << "old";
  WriteWholeFile("a.scr.", "one");
  WriteWholeFile("b.scr ", "two");
  WriteWholeFile("c.scr. .", "three");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.scr", "b.scr", "c.scr"}));
  EXPECT_EQ(Read("a.scr"), "one");
  EXPECT_EQ(Read("b.scr"), "two");
}

// A path the system's plain calls refuse, past MAX_PATH (260) characters.
TEST_F(InTempDir, APathLongerThanMaxPathIsWritten) {
  // The test's own file calls reach such a path only through the "\\?\" prefix.
  const auto extended = [](const fs::path& p) { return fs::path(L"\\\\?\\" + fs::absolute(p).wstring()); };
  std::string folder = "deep";
  while (fs::absolute(folder).wstring().size() < 300) folder += "\\" + std::string(40, 'f');
  fs::create_directories(extended(folder));
  const std::string name = folder + "\\" + std::string(40, 'n') + ".scr";
  WriteWholeFile(name, "deep");
  EXPECT_EQ(Read(extended(name)), "deep");
  EXPECT_EQ(Entries(), std::vector<std::string>{"deep"});
  // Removed step by step: the library's folder walk stops at MAX_PATH.
  fs::remove(extended(name));
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) fs::remove(extended(p));
}

TEST(FileErrorMessage, MapsTheSystemsErrorCodes) {
  const struct {
    int code;
    const char* message;
  } cases[] = {{2, "File not found"},      {3, "Invalid filename"}, {4, "Too many open files"},
               {5, "File access denied"},  {32, "I/O error 32"},    {112, "I/O error 112"},
               {123, "I/O error 123"}};
  for (const auto& c : cases) EXPECT_EQ(FileErrorMessage(c.code), c.message) << c.code;
}

}  // namespace
