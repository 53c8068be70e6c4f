// The file layer on a POSIX file system: faults, links, FIFOs, races and
// permissions.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "output/platform.h"
#include "output/text_file.h"
#include "tests/file_size_limit.h"
#include "tests/output/in_temp_dir.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

// Each fault ends the write with the platform's message, leaves whatever was at
// the name as it was, and leaves no temporary file behind.
TEST_F(InTempDir, FileFailuresCarryThePlatformMessage) {
  fs::create_directory("folder.scr");
  std::ofstream("plain") << "x";
  struct Case {
    std::string name;
    const char* message;
  };
  const Case cases[] = {
      {"folder.scr", "File access denied"},
      {"missing/a.scr", "File not found"},
      {"plain/a.scr", "Invalid filename"},
      {std::string(300, 'n'), "Invalid filename"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    try {
      WriteTextFile(c.name, {"x"});
      ADD_FAILURE() << "written";
    } catch (const PlatformError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_TRUE(fs::is_empty("folder.scr"));
  EXPECT_EQ(Read("plain"), "x");
}

TEST_F(InTempDir, AFullDiskKeepsThePreviousFile) {
  const std::string old = "the previous script\r\n";
  std::ofstream("full.scr", std::ios::binary) << old;
  const std::string bytes(100000, 'z');
  for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}}) {  // nothing, or a part, goes to disk
    SCOPED_TRACE(limit);
    try {
      const FileSizeLimit full(limit);
      WriteWholeFile("full.scr", bytes);
      ADD_FAILURE() << "written";
    } catch (const PlatformError& e) {
      EXPECT_STREQ(e.what(), "I/O error 27");
      EXPECT_EQ(ErrorBoxText(e.what()), "I/O error 27.");
    }
    EXPECT_EQ(Read("full.scr"), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"full.scr"});
  }
}

// A real full file system: a 16 KiB tmpfs, filled up, mounted in a mount
// namespace of a child process (so nothing stays mounted whatever happens).
// Needs root; skipped otherwise.
TEST_F(InTempDir, AFullFileSystemKeepsThePreviousFile) {
  enum Outcome { kKept = 0, kWritten, kOtherMessage, kChanged, kLeftOver, kNoMount = 77 };
  fs::create_directory("small");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "small", "tmpfs", 0, "size=16k") != 0 || ::chdir("small") != 0) {
      ::_exit(kNoMount);
    }
    const std::string old = "the previous script\r\n";
    WriteWholeFile("a.scr", old);
    {
      std::ofstream filler("filler", std::ios::binary);
      const std::string block(512, 'f');
      while (filler.write(block.data(), block.size())) filler.flush();
    }
    int outcome = kWritten;
    try {
      WriteWholeFile("a.scr", std::string(8192, 'z'));
    } catch (const PlatformError& e) {
      outcome = std::string(e.what()) != "I/O error 28" ? kOtherMessage
                : Read("a.scr") != old                 ? kChanged
                : Entries() != std::vector<std::string>{"a.scr", "filler"} ? kLeftOver
                                                                          : kKept;
    }
    ::_exit(outcome);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  EXPECT_EQ(WEXITSTATUS(status), kKept)
      << "1: written, 2: another message, 3: the previous file changed, 4: a file left over";
}

TEST_F(InTempDir, ARemovedCurrentFolderIsFileNotFound) {
  fs::create_directory("gone");
  fs::current_path("gone");
  fs::remove(dir_ / "gone");
  try {
    WriteTextFile("a.scr", {"x"});
    ADD_FAILURE() << "written";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  fs::current_path(dir_);
  EXPECT_TRUE(Entries().empty());
}

// What sits at the name is never opened: the rename replaces the link or FIFO
// itself, and what a link points to stays as it was.
TEST_F(InTempDir, LinksAndFifosAreReplacedNotOpened) {
  fs::create_directory("outside");
  std::ofstream("outside/target", std::ios::binary) << "kept";
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"a link to a file", [] { fs::create_symlink("outside/target", "a.scr"); }},
      {"a link to a missing file", [] { fs::create_symlink("outside/missing", "a.scr"); }},
      {"a link to a device", [] { fs::create_symlink("/dev/full", "a.scr"); }},
      {"a FIFO", [] { ASSERT_EQ(::mkfifo("a.scr", 0666), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("a.scr");
    c.arrange();
    ::alarm(10);  // opening a FIFO without a reader would never return
    WriteWholeFile("a.scr", "new");
    ::alarm(0);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("a.scr")));
    EXPECT_EQ(Read("a.scr"), "new");
    EXPECT_EQ(Read("outside/target"), "kept");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.scr", "outside"}));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator("outside"), {}),
              std::vector<fs::path>{"outside/target"});
  }
}

// Writers racing for one name leave exactly one writer's complete bytes.
TEST_F(InTempDir, ParallelWritersLeaveOneWholeFile) {
  constexpr int kWriters = 20;
  std::vector<std::string> contents;
  for (int i = 0; i < kWriters; ++i) contents.emplace_back(200000 + 4096 * i, static_cast<char>('a' + i));
  std::latch start(kWriters);
  std::vector<std::thread> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      start.arrive_and_wait();
      WriteWholeFile("race.scr", contents[i]);
    });
  }
  for (auto& w : writers) w.join();
  const std::string bytes = Read("race.scr");
  EXPECT_NE(std::find(contents.begin(), contents.end(), bytes), contents.end())
      << bytes.size() << " bytes starting with " << bytes.substr(0, 1);
  EXPECT_EQ(Entries(), std::vector<std::string>{"race.scr"});
}

// A new file gets 0666 less the umask, as a plain create gives; a replaced
// file keeps its own permission bits.
TEST_F(InTempDir, PermissionsFollowTheUmaskOrThePreviousFile) {
  struct Case {
    ::mode_t umask;
    fs::perms previous;  // fs::perms::unknown: no previous file
    fs::perms expected;
  };
  using P = fs::perms;
  const Case cases[] = {
      {022, P::unknown, P::owner_read | P::owner_write | P::group_read | P::others_read},
      {077, P::unknown, P::owner_read | P::owner_write},
      {002, P::unknown, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read},
      {022, P::owner_read | P::owner_write | P::group_write, P::owner_read | P::owner_write | P::group_write},
      {077, P::owner_all | P::group_read, P::owner_all | P::group_read},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("umask " + std::to_string(c.umask) + ", previous " + std::to_string(static_cast<int>(c.previous)));
    fs::remove("a.scr");
    if (c.previous != P::unknown) {
      std::ofstream("a.scr") << "old";
      fs::permissions("a.scr", c.previous);
    }
    const ::mode_t before = ::umask(c.umask);
    WriteWholeFile("a.scr", "new");
    ::umask(before);
    EXPECT_EQ(fs::status("a.scr").permissions(), c.expected);
    EXPECT_EQ(Read("a.scr"), "new");
  }
}

// A file the user may not write is refused and stays as it was. Root may write
// any file, so as root the write runs in a child process as "nobody".
TEST_F(InTempDir, AReadOnlyFileIsRefusedAndKept) {
  std::ofstream("a.scr") << "old";
  fs::permissions("a.scr", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(".", fs::perms::all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0) {
      const passwd* nobody = ::getpwnam("nobody");
      if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
          ::setuid(nobody->pw_uid) != 0) {
        ::_exit(3);
      }
    }
    int status = 1;
    try {
      WriteWholeFile("a.scr", "new");
    } catch (const PlatformError& e) {
      status = std::string(e.what()) == "File access denied" ? 0 : 2;
    }
    ::_exit(status);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: another message, 3: no user nobody";
  EXPECT_EQ(Read("a.scr"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.scr"});
}

TEST(FileErrorMessage, MapsErrorNumbers) {
  EXPECT_EQ(FileErrorMessage(EROFS), "File access denied");
  EXPECT_EQ(FileErrorMessage(EMFILE), "Too many open files");
  EXPECT_EQ(FileErrorMessage(EIO), "I/O error 5");
  EXPECT_EQ(FileErrorMessage(122), "I/O error 122");
}

}  // namespace
