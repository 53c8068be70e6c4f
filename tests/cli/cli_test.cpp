// Runs the command-line program as other tools call it and checks what it
// prints, writes and returns.

#include <gtest/gtest.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "output/cp1251.h"
#include "output/script.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out, err;
};

// Whether PEREKHOD_CLI runs the Windows program (under Wine). Its file system
// has no permission bits, links, FIFOs or file-size limits to arrange, so those
// cases skip there, and Windows has its own cases instead.
bool OnWindows() {
  const char* platform = std::getenv("PEREKHOD_CLI_PLATFORM");
  return platform != nullptr && std::string(platform) == "windows";
}

constexpr const char* kNoPosixFiles = "the Windows program: no POSIX file system to arrange";

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("perekhod-cli-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program in the test's folder; `prefix` is a shell command line
  // put before it (to change the user, or the folder under its feet).
  Outcome Run(const std::vector<std::string>& args, const std::string& prefix = "") {
    const char* cli = std::getenv("PEREKHOD_CLI");
    EXPECT_NE(cli, nullptr);
    std::string command = "cd " + Quote(dir_.string()) + " && " + prefix + Quote(cli);
    for (const auto& a : args) command += " " + Quote(a);
    const fs::path out = dir_.string() + ".out";
    const fs::path err = dir_.string() + ".err";
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int raw = std::system(command.c_str());
    Outcome o{WEXITSTATUS(raw), Slurp(out), Slurp(err)};
    fs::remove(out);
    fs::remove(err);
    return o;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_)) {
      names.push_back(e.path().lexically_relative(dir_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(Cli, PrintsTheResultsOfTheInitialValues) {
  const Outcome o = Run({});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out,
            "A= 56.92° (56°55')\nRk= 631.66\nRkm= 315.44\nB1= 1058.57\nB2= 459.50\n"
            "Заготовка: площадь 0.486 кв. м;\nвес (кг): стальная - 1.909; алюминиевая - 0.659;\n"
            "медная - 2.140.\nРазвертка: площадь 0.298 кв. м;\n"
            "вес (кг): стальная - 1.168; алюминиевая - 0.403;\nмедная - 1.309.\n");
  EXPECT_TRUE(Files().empty());
}

TEST_F(Cli, WritesTheFilesTheWindowWrites) {
  fs::create_directory(dir_ / "sub");
  const Outcome o = Run({"--dv", "100", "--dn", "1000", "--h", "50", "--s", "1.0", "--osnap", "0",
                         "--scr", "--report", "--dir", "sub"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.substr(0, 7), "A_dop= ");
  EXPECT_NE(o.out.find("\n1000x100x50x1.0.scr\nРасчет перехода 1000x100x50x1.0.txt\n"),
            std::string::npos);
  EXPECT_EQ(Files(), (std::vector<std::string>{"sub", "sub/1000x100x50x1.0.scr",
                                               "sub/Расчет перехода 1000x100x50x1.0.txt"}));
  RaschetData d;
  d.S = 1;
  d.Dv = 100;
  d.Dn = 1000;
  d.H = 50;
  OpredTipaRazv(d);
  std::string expected;
  for (const auto& line : ScriptLines(d, "0")) expected += ToCp1251(line) + "\r\n";
  EXPECT_EQ(Slurp(dir_ / "sub/1000x100x50x1.0.scr"), expected);
}

struct FailureCase {
  std::vector<std::string> args;
  int status;
  std::string err;  // the whole of standard error, or its start for usage
};

TEST_F(Cli, FailuresExitWithTheirStatusAndMessage) {
  const FailureCase cases[] = {
      {{"--s", "0.09"}, 1, "Толщина материала \nдолжна быть не менее 0.1 мм!\n"},
      {{"--dn", "100", "--scr"}, 1, "Необходимо увеличить \nбольший из диаметров!\n"},
      {{"--osnap", "1 _erase"}, 1,
       "Число, определяющее набор привязок, должно состоять только из цифр!\n"},
      {{"--dv", "1,5"}, 2, "'1,5' is not a valid floating point value.\n"},
      // An argument reaches the program as its UTF-8 bytes (on Windows through
      // the wide-character entry point) and comes back unchanged.
      {{"--dv", "5ё中"}, 2, "'5ё中' is not a valid floating point value.\n"},
      {{"--h", "1E500"}, 2, "Floating point overflow.\n"},
      {{"--dv", "1", "--dn", "2", "--h", "1E308", "--s", "0.1"}, 2, "Floating point overflow.\n"},
      {{"--scr", "--dir", "missing"}, 2, "File not found.\n"},
      {{"--bogus"}, 64, "usage: perekhod-cli"},
      {{"--dv"}, 64, "usage: perekhod-cli"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err.substr(0, c.status == 64 ? c.err.size() : std::string::npos), c.err);
    EXPECT_TRUE(Files().empty());
  }
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: perekhod-cli", 0), 0u);
}

struct FileFault {
  const char* name;
  std::function<void(const fs::path&)> arrange;
  std::string prefix;
  std::string err;
  std::vector<std::string> files;  // what the folder holds afterwards
  const char* keptScript;          // the bytes the script's file keeps, if checked
};

// A shell prefix that makes every file beyond 512 bytes fail to grow, as on a
// full disk: the results on standard output fit, the 842-byte script does not.
constexpr const char* kFullDisk = "trap '' XFSZ; ulimit -f 1; ";

// Runs a command line as the unprivileged user "nobody" when the tests run as
// root (who may write any file), else as the user himself.
std::string AsUnprivileged() {
  return ::geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
}

// As root, the suite runs a copy of the program in a fresh folder that nobody can
// enter, since the build folder may lie where other users cannot (a home folder of
// mode 0700): the probe and the run as nobody then take the same path.
class ProgramWithinReach : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* program = std::getenv("PEREKHOD_CLI");
    if (::geteuid() != 0 || program == nullptr) return;
    std::string name = (fs::temp_directory_path() / "perekhod-cli.XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) return;
    folder_ = name;
    const auto reachable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder_, reachable);
    const fs::path copy = folder_ / "perekhod-cli";
    fs::copy_file(program, copy);
    fs::permissions(copy, reachable);
    ::setenv("PEREKHOD_CLI", copy.c_str(), 1);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

 private:
  fs::path folder_;
};

[[maybe_unused]] ::testing::Environment* const kProgramWithinReach =
    ::testing::AddGlobalTestEnvironment(new ProgramWithinReach);

TEST_F(Cli, FileFaultsReachTheUserAsTheirMessage) {
  const std::string script = "400x200x300x0.5.scr";
  const std::string report = "Расчет перехода 400x200x300x0.5.txt";
  std::vector<FileFault> cases = {
      {"a folder of the script's name", [&](const fs::path& d) { fs::create_directory(d / script); },
       "", "File access denied.\n", {script}, nullptr},
  };
  if (OnWindows()) {
    // Wine shows a file without write bits as read-only, to its owner too. A
    // removed current folder is not tried: Wine would then write into "/".
    cases.push_back({"a read-only file of the script's name",
                     [&](const fs::path& d) {
                       std::ofstream(d / script) << "old";
                       fs::permissions(d / script, fs::perms::owner_read);
                     },
                     "", "File access denied.\n", {script}, "old"});
  } else {
    cases.push_back({"a full disk, with the previous script kept",
                     [&](const fs::path& d) { std::ofstream(d / script) << "old"; }, kFullDisk,
                     "I/O error 27.\n", {script}, "old"});
    cases.push_back({"a current folder that was removed", [](const fs::path&) {}, "rmdir \"$PWD\" && ",
                     "File not found.\n", {}, nullptr});
    // A read-only file stops only a user without the right to override it.
    if (::geteuid() != 0 ||
        std::system((AsUnprivileged() + Quote(std::getenv("PEREKHOD_CLI")) + " --help >/dev/null 2>&1").c_str()) == 0) {
      cases.push_back({"a read-only file of the script's name",
                       [&](const fs::path& d) {
                         std::ofstream(d / script) << "old";
                         fs::permissions(d / script, fs::perms::owner_read | fs::perms::group_read |
                                                         fs::perms::others_read);
                         fs::permissions(d, fs::perms::all);
                       },
                       AsUnprivileged(), "File access denied.\n", {script}, "old"});
    } else {
      std::cout << "[ SKIPPED  ] the read-only file: the program cannot run as nobody here "
                   "(setpriv missing, or the temporary folder closed to programs)\n";
    }
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.arrange(dir_);
    const Outcome o = Run({"--scr", "--report"}, c.prefix);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, c.err);
    if (fs::exists(dir_)) {
      std::vector<std::string> expected = c.files;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(Files(), expected);
    }
    if (c.keptScript != nullptr) {
      EXPECT_EQ(Slurp(dir_ / script), c.keptScript);
    }
  }
}

TEST_F(Cli, AFullDiskKeepsThePreviousReport) {
  if (OnWindows()) GTEST_SKIP() << kNoPosixFiles;
  const std::string report = "Расчет перехода 400x200x300x0.5.txt";
  std::ofstream(dir_ / report) << "old";
  const Outcome o = Run({"--report"}, kFullDisk);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "I/O error 27.\n");
  EXPECT_EQ(Files(), std::vector<std::string>{report});
  EXPECT_EQ(Slurp(dir_ / report), "old");
}

// A link or a FIFO at an output's name is replaced by the file, never opened:
// nothing hangs, and what the link pointed to stays as it was.
TEST_F(Cli, LinksAndFifosAtTheNamesAreReplaced) {
  if (OnWindows()) GTEST_SKIP() << kNoPosixFiles;
  const std::string script = "400x200x300x0.5.scr";
  const std::string report = "Расчет перехода 400x200x300x0.5.txt";
  fs::create_directory(dir_ / "elsewhere");
  std::ofstream(dir_ / "elsewhere/target") << "kept";
  ASSERT_EQ(::mkfifo((dir_ / script).c_str(), 0666), 0);
  fs::create_symlink("elsewhere/target", dir_ / report);
  const Outcome o = Run({"--scr", "--report"}, "timeout 10 ");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / script)));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / report)));
  EXPECT_EQ(Slurp(dir_ / script).substr(0, 9), "_osmode\r\n");
  EXPECT_EQ(Slurp(dir_ / "elsewhere/target"), "kept");
  EXPECT_EQ(Files(), (std::vector<std::string>{script, "elsewhere", "elsewhere/target", report}));
}

// Twenty runs writing one name at once, each with another object-snap text of
// 60000 digits and more (so another length, and more than one write): the file
// is one run's whole script.
TEST_F(Cli, ParallelRunsLeaveOneRunsWholeScript) {
  if (OnWindows()) GTEST_SKIP() << "a Windows command line holds at most 32767 characters";
  RaschetData d;
  d.S = 0.5L;
  d.Dv = 200;
  d.Dn = 400;
  d.H = 300;
  OpredTipaRazv(d);
  std::vector<std::string> wholeScripts;
  for (int i = 1; i <= 20; ++i) {
    std::string snap = std::to_string(i);
    snap.insert(0, static_cast<std::size_t>(60000 + 3000 * i) - snap.size(), '0');
    std::string bytes;
    for (const auto& line : ScriptLines(d, snap)) bytes += ToCp1251(line) + "\r\n";
    wholeScripts.push_back(bytes);
  }
  const std::string command = "cd " + Quote(dir_.string()) + " && for i in $(seq 1 20); do " +
                              Quote(std::getenv("PEREKHOD_CLI")) +
                              " --scr --osnap \"$(printf %0$((60000 + 3000 * i))d $i)\" >/dev/null & "
                              "done; wait";
  for (int round = 0; round < 5; ++round) {  // a mix shows in most rounds, not in every one
    SCOPED_TRACE(round);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string written = Slurp(dir_ / "400x200x300x0.5.scr");
    EXPECT_NE(std::find(wholeScripts.begin(), wholeScripts.end(), written), wholeScripts.end())
        << written.size() << " bytes";
    EXPECT_EQ(Files(), std::vector<std::string>{"400x200x300x0.5.scr"});
  }
}

// The report's stamp keeps the locale's formats, unless the locale writes a
// character that Windows-1251 lacks (Persian digits): then dd.mm.yyyy HH:MM:SS.
TEST_F(Cli, TheReportsStampIsAlwaysReadable) {
  struct Case {
    const char* locale;
    const char* date;
    const char* time;
  };
  const Case posixCases[] = {
      {"C", R"(\d\d/\d\d/\d\d)", R"(\d\d:\d\d:\d\d)"},
      {"ru_RU.UTF-8", R"(\d\d\.\d\d\.\d{4})", R"(\d\d:\d\d:\d\d)"},
      {"fa_IR.UTF-8", R"(\d\d\.\d\d\.\d{4})", R"(\d\d:\d\d:\d\d)"},
  };
  // On Windows the user's locale (set by Wine from the environment) formats
  // the stamp itself, with Latin digits.
  const Case windowsCases[] = {
      {"C.UTF-8", R"(\d\d?/\d\d?/\d{4})", R"(\d\d?:\d\d:\d\d [AP]M)"},
      {"ru_RU.UTF-8", R"(\d\d\.\d\d\.\d{4})", R"(\d\d:\d\d:\d\d)"},
      {"fa_IR.UTF-8", R"(\d{4}/\d\d/\d\d)", R"(\d\d?:\d\d:\d\d)"},
  };
  for (const auto& c : OnWindows() ? std::span<const Case>(windowsCases) : std::span<const Case>(posixCases)) {
    SCOPED_TRACE(c.locale);
    const locale_t installed = ::newlocale(LC_TIME_MASK, c.locale, static_cast<locale_t>(nullptr));
    if (installed == static_cast<locale_t>(nullptr)) {
      std::cout << "[ SKIPPED  ] the locale " << c.locale << " is not installed\n";
      continue;
    }
    ::freelocale(installed);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const Outcome o = Run({"--report"}, std::string("LC_ALL=") + c.locale + " ");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string report = Slurp(dir_ / "Расчет перехода 400x200x300x0.5.txt");
    const std::size_t start = report.find("\r\n", report.find("\r\n") + 2) + 2;
    const std::string line3 = report.substr(start, report.find("\r\n", start) - start);
    const std::regex expected(ToCp1251("\\(расчет проведен ") + c.date + ToCp1251(" в ") + c.time);
    EXPECT_TRUE(std::regex_match(line3, expected)) << line3;
  }
}

// The Windows system's own rules for names: a folder name's trailing dots and
// blanks are dropped, a device name is no folder, and a file's path may pass
// MAX_PATH (260 characters) when its folder's does not.
TEST_F(Cli, WindowsNamesFollowTheSystemsRules) {
  if (!OnWindows()) GTEST_SKIP() << "Windows names only";
  const std::vector<std::string> written = {"sub", "sub/400x200x300x0.5.scr",
                                            "sub/Расчет перехода 400x200x300x0.5.txt"};
  for (const char* folder : {"sub.", "sub ", "sub. ."}) {
    SCOPED_TRACE(folder);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    const Outcome o = Run({"--scr", "--report", "--dir", folder});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Files(), written);
  }

  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const Outcome device = Run({"--scr", "--dir", "CON"});
  EXPECT_EQ(device.status, 2);
  EXPECT_EQ(device.err.rfind("I/O error ", 0), 0u) << device.err;  // the system's own code
  EXPECT_TRUE(Files().empty());

  // The folder's Windows path (Z: and the Linux path) stays below MAX_PATH; the
  // report's full name passes it.
  std::string deep = "d";
  while (3 + (dir_ / deep).string().size() < 230) deep += "/" + std::string(20, 'd');
  fs::create_directories(dir_ / deep);
  const Outcome o = Run({"--scr", "--report", "--dir", deep});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_GT(3 + (dir_ / deep / "Расчет перехода 400x200x300x0.5.txt").string().size(), 260u);
  EXPECT_EQ(Slurp(dir_ / deep / "400x200x300x0.5.scr").substr(0, 9), "_osmode\r\n");
  EXPECT_TRUE(fs::exists(dir_ / deep / "Расчет перехода 400x200x300x0.5.txt"));
}

}  // namespace
