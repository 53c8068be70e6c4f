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

#include "core/raschet.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "output/cp1251.h"
#include "output/file_names.h"
#include "output/format.h"
#include "output/opisanie.h"
#include "output/platform.h"
#include "output/report.h"
#include "output/rezult_texts.h"
#include "output/script.h"
#include "output/text_file.h"
#include "tests/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

const FieldTexts kType2{"100", "1000", "50", "1", "15359"};

// Runs each test in a fresh empty current directory.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("perekhod-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path previous_, dir_;
};

std::string Expected(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += ToCp1251(l) + "\r\n";
  return bytes;
}

TEST(FileNames, JoinTheRawTextsUnchanged) {
  FieldTexts t;
  EXPECT_EQ(ScriptFileName(t), "400x200x300x0.5.scr");
  EXPECT_EQ(ReportFileName(t), "Расчет перехода 400x200x300x0.5.txt");
  EXPECT_EQ(ScriptButtonCaption(ScriptFileName(t)), "Файл  \"400x200x300x0.5.scr\"");
  EXPECT_EQ(DrawingFileName(t, 1, ".dxf"), "400x200x300x0.5.dxf");
  EXPECT_EQ(DrawingFileName(t, 4, ".dxf"), "400x200x300x0.5_4seg.dxf");
  EXPECT_EQ(DrawingFileName(t, 12, ".pdf"), "400x200x300x0.5_12seg.pdf");
  EXPECT_EQ(DrawingFileName(t, 1, ".svg"), "400x200x300x0.5.svg");
  EXPECT_THROW(DrawingFileName(t, 1, ".scr"), std::invalid_argument);
  t.s = "0.50";
  EXPECT_EQ(ScriptFileName(t), "400x200x300x0.50.scr");
}

// A long name loses characters before its segment tag and extension, never the
// extension; the limit counts characters, so the report's Cyrillic prefix
// counts 16, not 29.
TEST(FileNames, TheCutKeepsTheExtension) {
  struct Case {
    OutputKind kind;
    std::size_t dnLength;  // Dn is that many "1"; Dv, H, S are 2, 3, 4
    int segments;
    std::string expected;
  };
  const std::string ones(200, '1');
  const Case cases[] = {
      {OutputKind::Script, 40, 1, ones.substr(0, 40) + "x2x3x4.scr"},  // 50: not reached
      {OutputKind::Script, 41, 1, ones.substr(0, 41) + "x2x3x.scr"},
      {OutputKind::Script, 44, 1, ones.substr(0, 44) + "x2.scr"},
      {OutputKind::Script, 200, 1, ones.substr(0, 46) + ".scr"},
      {OutputKind::Report, 74, 1, "Расчет перехода " + ones.substr(0, 74) + "x2x3x4.txt"},
      {OutputKind::Report, 75, 1, "Расчет перехода " + ones.substr(0, 75) + "x2x3x.txt"},
      {OutputKind::Dxf, 35, 4, ones.substr(0, 35) + "x2x3x4_4seg.dxf"},
      {OutputKind::Dxf, 36, 4, ones.substr(0, 36) + "x2x3x_4seg.dxf"},
      {OutputKind::Pdf, 41, 1, ones.substr(0, 41) + "x2x3x.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const FieldTexts t{"2", ones.substr(0, c.dnLength), "3", "4", "0"};
    EXPECT_EQ(OutputFileName(c.kind, t, c.segments), c.expected);
  }
  // A cut never splits a character.
  FieldTexts t{"2", std::string(60, '1'), "3", "4", "0"};
  t.dn.replace(45, 2, "ё");
  EXPECT_EQ(ScriptFileName(t), std::string(45, '1') + "ё.scr");
}

TEST(Script, TypeOneDrawsASymmetricSectorStandingOnItsApex) {
  const std::vector<std::string> l = ScriptLines(Calculated(FieldTexts{}), "15359");
  ASSERT_EQ(l.size(), 58u);
  const std::vector<std::pair<int, const char*>> commands = {
      {1, "_osmode"}, {2, "0"},  {3, "_spline"}, {21, ""},      {22, ""},    {23, ""},
      {24, "_spline"}, {42, ""}, {43, ""},       {44, ""},      {45, "_line"}, {48, ""},
      {49, "_line"},  {52, ""},  {53, "_zoom"},  {54, "_w"},    {57, "_osmode"}, {58, "15359"}};
  for (const auto& [line, text] : commands) EXPECT_EQ(l[line - 1], text) << "line " << line;
  EXPECT_EQ(l[3], "264.3108,0.0000");       // inner point 0 stands on y = 0
  EXPECT_EQ(l[19], "-264.3108,0.0000");     // inner point 16
  EXPECT_EQ(l[11].substr(0, 7), "0.0000,");  // inner point 8 on the axis
  EXPECT_EQ(l[45], l[3]);                    // first edge joins the first points
  EXPECT_EQ(l[46], l[24]);
  EXPECT_EQ(l[49], l[19]);                   // second edge joins the last points
  EXPECT_EQ(l[50], l[40]);
  EXPECT_EQ(l[54], "-539.2839,-10.0000");
  EXPECT_EQ(l[55], "539.2839,469.5009");
}

TEST(Script, TypeTwoPutsTheOuterEndsOnTheBottomEdge) {
  const RaschetData d = Calculated(kType2);
  ASSERT_FALSE(IsType1(d));
  const std::vector<std::string> l = ScriptLines(d, "0");
  ASSERT_EQ(l.size(), 58u);
  EXPECT_EQ(l[46].substr(l[46].find(',')), ",0.0000");  // the sines cancel
  EXPECT_EQ(l[32].substr(0, 7), "0.0000,");             // outer point 8 on the axis
  EXPECT_EQ(l[57], "0");
  const double left = -static_cast<long double>(d.Rk) - 10;
  EXPECT_EQ(l[54], FormatFixed(left, 10, 4) + ",-10.0000");
}

TEST(Report, TwentyEightLinesWithTheInputsEchoedAsValues) {
  FieldTexts t;
  t.h = "300.0";
  t.s = "0.50";
  const std::vector<std::string> l = ReportLines(Calculated(t), "22.12.2026", "14:05:09");
  const std::vector<std::string> expected = {
      "Результаты расчета перехода прямого",
      "с круглого сечения на круглое",
      "(расчет проведен 22.12.2026 в 14:05:09",
      "программой Qir_KVELMANTOR).",
      "Данные приведены в мм. Если единица измерения",
      "другая - это указывается дополнительно.",
      "",
      "Исходные данные:",
      "Dv= 200  Dn= 400  H= 300  S= 0.5",
      "",
      "Расчетные данные:",
      "",
      "- исполнительные размеры перехода:",
      "Rk= 631.66  Rkm= 315.44",
      "A= 56.92° (56°55')",
      "",
      "- заготовка:",
      "  площадь: B1(1058.57) х B2(459.50) = 0.486 кв.м;",
      "  вес (кг): стальная: 1.909; алюминиевая: 0.659;",
      "            медная: 2.140.",
      "",
      "- развертка:",
      "  площадь: 0.298 кв.м;",
      "  вес (кг): стальная: 1.168; алюминиевая: 0.403;",
      "  медная: 1.309.",
      "",
      "Надеюсь, Вы довольны результатами работы программы.",
      "Успехов!",
  };
  EXPECT_EQ(l, expected);
  const std::vector<std::string> l2 = ReportLines(Calculated(kType2), "d", "t");
  EXPECT_EQ(l2[14].rfind("A_dop= ", 0), 0u) << l2[14];
}

TEST(RezultTexts, DecimalsFollowTheType) {
  const RezultTexts one = BuildRezultTexts(Calculated(FieldTexts{}));
  EXPECT_TRUE(one.type1);
  EXPECT_EQ(one.angle, "56.92°");
  EXPECT_EQ(one.angleHint, "56°55'");
  EXPECT_EQ(one.rk, "631.66");
  EXPECT_EQ(one.rkm, "315.44");
  EXPECT_EQ(one.b1, "1058.57");
  EXPECT_EQ(one.b2, "459.50");
  EXPECT_EQ(one.summary,
            "Заготовка: площадь 0.486 кв. м;\rвес (кг): стальная - 1.909; алюминиевая - 0.659;\r"
            "медная - 2.140.\rРазвертка: площадь 0.298 кв. м;\r"
            "вес (кг): стальная - 1.168; алюминиевая - 0.403;\rмедная - 1.309.");
  const RezultTexts two = BuildRezultTexts(Calculated(kType2));
  EXPECT_FALSE(two.type1);
  const std::string first = two.summary.substr(0, two.summary.find('\r'));
  EXPECT_EQ(first.substr(first.find('.') + 3), " кв. м;") << first;  // two decimals
}

TEST(Opisanie, SeventySevenFixedLines) {
  const auto& l = OpisanieLines();
  ASSERT_EQ(l.size(), 77u);
  EXPECT_EQ(l[0], "Описание работы программы Qir_KVELMANTOR");
  EXPECT_EQ(l[27], l[31]);
  EXPECT_EQ(l[76], "Успехов!");
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].empty(), i == 2 || i == 74) << i;
}

TEST_F(InTempDir, WritersProduceCp1251WithCrLfAndNothingElse) {
  const RaschetData d = Calculated(FieldTexts{});
  WriteScriptFile("a.scr", d, "15359");
  EXPECT_EQ(Read("a.scr"), Expected(ScriptLines(d, "15359")));
  WriteScriptFile("a.scr", d, "7");  // a second press replaces the file
  EXPECT_EQ(Read("a.scr"), Expected(ScriptLines(d, "7")));

  WriteReportFile("Расчет.txt", d);
  const std::string report = Read("Расчет.txt");
  EXPECT_EQ(report.substr(report.size() - 10), ToCp1251("Успехов!") + "\r\n");
  EXPECT_EQ(report.find("\n\n"), std::string::npos);

  CreateFileOpisanie();
  EXPECT_EQ(Read(kOpisanieFileName), Expected(OpisanieLines()));
  EXPECT_EQ(Entries().size(), 3u);
}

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
