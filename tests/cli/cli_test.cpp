// Runs the command-line program as other tools call it and checks what it
// prints, writes and returns.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/geometry.h"
#include "output/cp1251.h"
#include "output/outputs.h"
#include "output/rezult_texts.h"
#include "output/script.h"
#include "tests/whole_script.h"

using namespace perekhod;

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

// The script file's bytes for the texts, as the writer makes them.
std::string ScriptBytes(const FieldTexts& texts) {
  RaschetData d;
  EXPECT_FALSE(RunChecks(d, texts).has_value());
  OpredTipaRazv(d);
  std::string bytes;
  for (const auto& line : WholeScript(d, texts.objectSnap)) bytes += ToCp1251(line) + "\r\n";
  return bytes;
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
  // put before it (to change the user, or the folder under its feet), and
  // `stdoutRedirect` replaces the capture of standard output.
  Outcome Run(const std::vector<std::string>& args, const std::string& prefix = "",
              const std::string& stdoutRedirect = "") {
    const char* cli = std::getenv("PEREKHOD_CLI");
    EXPECT_NE(cli, nullptr);
    std::string command = "cd " + Quote(dir_.string()) + " && " + prefix + Quote(cli);
    for (const auto& a : args) command += " " + Quote(a);
    const fs::path out = dir_.string() + ".out";
    const fs::path err = dir_.string() + ".err";
    command += " " + (stdoutRedirect.empty() ? ">" + Quote(out.string()) : stdoutRedirect) + " 2>" +
               Quote(err.string());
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
  EXPECT_EQ(Slurp(dir_ / "sub/1000x100x50x1.0.scr"), ScriptBytes({"100", "1000", "50", "1.0", "0"}));
}

struct FailureCase {
  std::vector<std::string> args;
  int status;
  std::string err;  // the whole of standard error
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
      // A failure of a file or folder names it.
      {{"--scr", "--dir", "missing"}, 2, "perekhod-cli: missing: File not found.\n"},
      // Texts that look like options or are empty reach the checks as typed.
      {{"--dv", "-5"}, 1, "Необходимо увеличить \nменьший из диаметров!\n"},
      {{"--s", ""}, 1, "Введите толщину материала!\n"},
      {{"--osnap="}, 1, "Введите число, определяющее набор привязок!\n"},
      // An echoed text cannot drive the terminal; the program's own line break stays.
      {{"--dv", "\x1b[2J5\r"}, 2, "'\\x1b[2J5\\x0d' is not a valid floating point value.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, c.err);
    EXPECT_TRUE(Files().empty());
  }
}

const char* const kUsageFirstLine = "usage: perekhod-cli [--dv TEXT]";

TEST_F(Cli, UsageErrorsSayWhatIsWrongThenShowTheUsage) {
  const struct {
    std::vector<std::string> args;
    std::string firstLine;
  } cases[] = {
      {{"--dv"}, "perekhod-cli: --dv needs a value"},
      {{"--scr", "--dir"}, "perekhod-cli: --dir needs a value"},
      {{"--", "--dv="}, "perekhod-cli: unexpected argument --dv="},
      {{"--x"}, "perekhod-cli: unknown option --x"},
      {{"-x", "--dv", "5"}, "perekhod-cli: unknown option -x"},
      {{"--dv", "5", "--scr", "extra"}, "perekhod-cli: unexpected argument extra"},
      {{"--", "--scr"}, "perekhod-cli: unexpected argument --scr"},
      {{"--segments", "4", "--sheet", "1250x2500"}, "perekhod-cli: --sheet cannot be given with --segments"},
      {{"--pdf", "--paper", "B5"}, "perekhod-cli: --paper must be A4, A3 or plotter, not B5"},
      {{"--batch", "in.csv", "--scr", "--dv", "5"}, "perekhod-cli: --dv cannot be given with --batch"},
      {{"--json", "--batch", "-"}, "perekhod-cli: --json cannot be given with --batch"},
      {{"--out", "results.csv"}, "perekhod-cli: --out needs --batch"},
      {{"--quantity", "10"}, "perekhod-cli: --quantity needs --nest"},
      {{"--segments", "4", "--margin", "5"}, "perekhod-cli: --margin needs --nest"},
      {{"--batch", "in.csv", "--nest", "1250x2500"}, "perekhod-cli: --nest cannot be given with --batch"},
      {{"--scr=1"}, "perekhod-cli: --scr takes no value"},
      {{"--help=no"}, "perekhod-cli: --help takes no value"},
      {{"--help", "--bogus"}, "perekhod-cli: unknown option --bogus"},
      {{"--\x1b]0;title\a"}, "perekhod-cli: unknown option --\\x1b]0;title\\x07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, 64);
    EXPECT_EQ(o.out, "");
    const std::size_t lineEnd = o.err.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << o.err;
    EXPECT_EQ(o.err.substr(0, lineEnd), c.firstLine);
    EXPECT_EQ(o.err.substr(lineEnd + 1, std::string(kUsageFirstLine).size()), kUsageFirstLine);
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(Cli, HelpAndVersionGoToStandardOutput) {
  const Outcome help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind(kUsageFirstLine, 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  // The command line's guide shows the same text, indented as a code block.
  std::string indented;
  for (std::size_t start = 0; start < help.out.size();) {
    const std::size_t end = help.out.find('\n', start) + 1;
    indented += "    " + help.out.substr(start, end - start);
    start = end;
  }
  EXPECT_NE(Slurp(std::getenv("PEREKHOD_CLI_GUIDE")).find(indented), std::string::npos) << indented;
  const Outcome shortHelp = Run({"--dv", "5", "-h"});
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out);

  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.out, std::string("perekhod-cli ") + std::getenv("PEREKHOD_VERSION") + "\n");
  EXPECT_TRUE(Files().empty());
}

// What a shell command prints on standard output.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  return text;
}

// The split into gores: the line after the summary names the count and one
// gore's extent. The extents were worked out by hand from Rk, Rkm and A:
// a gore of n spans 2·Rk·sin(A/n) by Rk − Rkm·cos(A/n); an allowance a widens
// one gore to Rk·sin A + Rk·sin(A + asin(a/Rk)).
TEST_F(Cli, TheSplitIntoGoresIsShownAfterTheSummary) {
  const std::string plain = Run({"--scr"}).out;
  const std::string summaryEnd = "медная - 1.309.\n";
  const std::size_t cut = plain.rfind(summaryEnd) + summaryEnd.size();
  const struct {
    std::vector<std::string> args;
    std::string line;  // empty: the output is that of a plain run
  } cases[] = {
      {{"--segments", "4"}, "Сегментов: 4 (каждый 310.55 x 325.91 мм)\n"},
      {{"--segments", " 4.0 "}, "Сегментов: 4 (каждый 310.55 x 325.91 мм)\n"},
      {{"--segments", "1"}, "Сегментов: 1 (каждый 1058.57 x 459.50 мм)\n"},
      {{"--sheet", "500x600"}, "Сегментов: 3 (каждый 410.75 x 333.37 мм)\n"},
      {{"--sheet", "600 х 500"}, "Сегментов: 3 (каждый 410.75 x 333.37 мм)\n"},
      {{"--sheet", "1250x2500"}, "Сегментов: 1 (каждый 1058.57 x 459.50 мм)\n"},
      {{"--segments", "4", "--seam", "5"}, "Сегментов: 4 (каждый 315.39 x 327.17 мм)\n"},
      // A single gore with an allowance says the allowance.
      {{"--seam", "5"}, "Сегментов: 1 (каждый 1061.28 x 463.71 мм), припуск на шов 5 мм\n"},
      {{"--segments", "1", "--seam", "2.50"}, "Сегментов: 1 (каждый 1059.93 x 461.60 мм), припуск на шов 2.5 мм\n"},
      {{"--seam", "0.0"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.push_back("--scr");
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, plain.substr(0, cut) + c.line + plain.substr(cut));
  }
}

// A nesting's line after the split's, and one DXF per distinct sheet after the
// other files, each read back by ezdxf: its contours on CUT (an ARC and a LINE
// pair per gore), its numbers on LABEL and its frame on SHEET. Without a count
// or a sheet the split is the one that needs the fewest sheets; the counts of
// sheets were found by the nesting's own tests, whose placements are proved by
// the true distances.
TEST_F(Cli, TheNestingIsShownAfterTheSplitAndWritesEachSheet) {
  const struct {
    std::vector<std::string> args;
    std::string lines;  // the split's line, the nesting's line and the files' names
    std::vector<std::pair<std::string, std::string>> sheets;  // each sheet's file and entities
  } cases[] = {
      {{"--dn", "800", "--dv", "400", "--h", "400", "--nest", "1250x2500", "--quantity", "10"},
       "Сегментов: 4 (каждый 615.09 x 474.48 мм)\n"
       "Раскрой: 4 листа 1250 x 2500 мм (раскладка 1 × 4), деталей 40, использование 67 %\n"
       "800x400x400x0.5_4seg_sheet1.dxf\n",
       {{"800x400x400x0.5_4seg_sheet1.dxf", "SHEET 4 CUT 40 LABEL 1..10"}}},
      {{"--dn", "1600", "--dv", "800", "--h", "600", "--nest", "1250 x 2500", "--quantity", "10", "--segments",
        "2", "--seam", "10", "--scr"},
       "Сегментов: 2 (каждый 2212.84 x 985.49 мм)\n"
       "Раскрой: 20 листов 1250 x 2500 мм (раскладка 1 × 20), деталей 20, использование 44 %\n"
       "1600x800x600x0.5.scr\n1600x800x600x0.5_2seg_seam10_sheet1.dxf\n",
       {{"1600x800x600x0.5_2seg_seam10_sheet1.dxf", "SHEET 4 CUT 4 MARK 1 LABEL 1..1"}}},
      // One gore would need 3 sheets; two gores need 2.
      {{"--nest", "1000x2000", "--quantity", "7", "--gap", "5", "--margin", "0"},
       "Сегментов: 2 (каждый 602.04 x 354.35 мм)\n"
       "Раскрой: 2 листа 1000 x 2000 мм (раскладка 1 × 1, раскладка 2 × 1), деталей 14, использование 52 %\n"
       "400x200x300x0.5_2seg_sheet1.dxf\n400x200x300x0.5_2seg_sheet2.dxf\n",
       {{"400x200x300x0.5_2seg_sheet1.dxf", "SHEET 4 CUT 32 LABEL 1..8"},
        {"400x200x300x0.5_2seg_sheet2.dxf", "SHEET 4 CUT 24 LABEL 1..6"}}},
      // With the template, the sheets' overview: a page for each distinct sheet.
      {{"--dn", "800", "--dv", "400", "--h", "400", "--nest", "1250x2500", "--quantity", "11", "--pdf"},
       "Сегментов: 7 (каждый 356.41 x 456.18 мм)\n"
       "Раскрой: 4 листа 1250 x 2500 мм (раскладка 1 × 3, раскладка 2 × 1), деталей 77, использование 74 %\n"
       "800x400x400x0.5_7seg.pdf\n800x400x400x0.5_7seg_sheet1.dxf\n800x400x400x0.5_7seg_sheet2.dxf\n"
       "800x400x400x0.5_7seg_nest.pdf\n",
       {{"800x400x400x0.5_7seg_sheet1.dxf", "SHEET 4 CUT 80 LABEL 1..20"},
        {"800x400x400x0.5_7seg_sheet2.dxf", "SHEET 4 CUT 68 LABEL 1..17"}}},
      // The eccentric transition's gores differ: each is cut once per transition.
      {{"--dv", "200.5", "--dn", "400.5", "--h", "300", "--offset", "100", "--nest", "1250x2500", "--quantity",
        "5", "--segments", "3"},
       "Смещение осей 100 мм, шов по кратчайшей образующей: образующие 300.00 и 360.56 мм, угол развертки "
       "106.68°, развертка 962.62 x 541.99 мм\n"
       "Сегментов: 3 (наибольший 397.42 x 389.25 мм)\n"
       "Раскрой: 1 лист 1250 x 2500 мм (раскладка 1 × 1), деталей 15, использование 49 %\n"
       "400.5x200.5x300x0.5_e100_3seg_sheet1.dxf\n",
       {}},
      // Its whole development fits no sheet of 600 x 900: without a count or
      // a sheet its split too is the one that needs the fewest sheets.
      {{"--dv", "200.5", "--dn", "400.5", "--h", "300", "--offset", "100", "--nest", "600x900"},
       "Смещение осей 100 мм, шов по кратчайшей образующей: образующие 300.00 и 360.56 мм, угол развертки "
       "106.68°, развертка 962.62 x 541.99 мм\n"
       "Сегментов: 7 (наибольший 173.93 x 374.34 мм)\n"
       "Раскрой: 1 лист 600 x 900 мм (раскладка 1 × 1), деталей 7, использование 56 %\n"
       "400.5x200.5x300x0.5_e100_7seg_sheet1.dxf\n",
       {{"400.5x200.5x300x0.5_e100_7seg_sheet1.dxf", "SHEET 4 CUT 78 LABEL 1..7"}}},
      {{"--nest", "1000x2000", "--quantity", "7", "--gap", "5", "--margin", "0", "--segments", "1"},
       "Сегментов: 1 (каждый 1058.57 x 459.50 мм)\n"
       "Раскрой: 3 листа 1000 x 2000 мм (раскладка 1 × 2, раскладка 2 × 1), деталей 7, использование 35 %\n"
       "400x200x300x0.5_sheet1.dxf\n400x200x300x0.5_sheet2.dxf\n",
       {{"400x200x300x0.5_sheet1.dxf", "SHEET 4 CUT 12 LABEL 1..3"},
        {"400x200x300x0.5_sheet2.dxf", "SHEET 4 CUT 4 LABEL 1..1"}}},
  };
  const std::string python = Quote(std::getenv("PEREKHOD_PYTHON")) + " -c ";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const Outcome o = Run(c.args);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::size_t after = o.out.find('\n', o.out.rfind("медная - ")) + 1;
    EXPECT_EQ(o.out.substr(after), c.lines);
    for (const auto& [file, entities] : c.sheets) {
      EXPECT_EQ(Output(python +
                       Quote("import sys, ezdxf\n"
                             "m = list(ezdxf.readfile(sys.argv[1]).modelspace())\n"
                             "count = lambda l: sum(1 for e in m if e.dxf.layer == l)\n"
                             "n = sorted(int(e.dxf.text) for e in m if e.dxf.layer == 'LABEL')\n"
                             "marks = f' MARK {count(\"MARK\")}' if count('MARK') else ''\n"
                             "print(f'SHEET {count(\"SHEET\")} CUT {count(\"CUT\")}{marks} "
                             "LABEL {n[0]}..{n[-1]}', end='')") +
                       " " + Quote((dir_ / file).string())),
                entities);
    }
    const std::size_t overview = c.lines.find("_nest.pdf");
    if (overview != std::string::npos) {
      const std::size_t start = c.lines.rfind('\n', overview) + 1;
      const std::string info =
          Output("LC_ALL=C pdfinfo " + Quote((dir_ / c.lines.substr(start, overview + 9 - start)).string()));
      EXPECT_NE(info.find("Pages:           " + std::to_string(c.sheets.size()) + "\n"), std::string::npos) << info;
      EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
    }
  }
}

// A refused gore or nesting input: its message, exit 1, and no file, also no
// sheet's DXF.
TEST_F(Cli, RefusedGoreAndNestingInputsWriteNothing) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--segments", "0"}, "Число сегментов должно быть целым числом от 1 до 100!\n"},
      {{"--segments", "2.5"}, "Число сегментов должно быть целым числом от 1 до 100!\n"},
      {{"--segments", "101"}, "Число сегментов должно быть целым числом от 1 до 100!\n"},
      {{"--seam", "x"}, "Припуск на шов должен быть числом (мм)!\n"},
      {{"--seam", "-1"}, "Припуск на шов не может быть отрицательным!\n"},
      {{"--segments", "2", "--seam", "300"},
       "Припуск на шов доходит до другой кромки сегмента!\nУменьшите припуск или число сегментов.\n"},
      {{"--sheet", "1250"}, "Размер листа задается как ШxД в мм,\nоба числа больше нуля (например, 1250x2500)!\n"},
      {{"--sheet", "0x2500"}, "Размер листа задается как ШxД в мм,\nоба числа больше нуля (например, 1250x2500)!\n"},
      {{"--sheet", "200x300"},
       "Сегмент не помещается на лист: радиальная кромка Rk - Rkm\nдлиннее большей стороны листа!\n"},
      {{"--nest", "1250"}, "Размер листа задается как ШxД в мм,\nоба числа больше нуля (например, 1250x2500)!\n"},
      {{"--nest", "1250x2500", "--quantity", "0"}, "Число переходов должно быть целым числом от 1 до 10000!\n"},
      {{"--nest", "1250x2500", "--quantity", "10001"}, "Число переходов должно быть целым числом от 1 до 10000!\n"},
      {{"--nest", "1250x2500", "--quantity", "2.5"}, "Число переходов должно быть целым числом от 1 до 10000!\n"},
      {{"--nest", "1250x2500", "--gap", "0"}, "Зазор между деталями должен быть числом больше нуля (мм)!\n"},
      {{"--nest", "1250x2500", "--margin", "-1"}, "Поле от края листа должно быть числом не меньше нуля (мм)!\n"},
      {{"--nest", "1250x2500", "--margin", "625"},
       "Поле 625 мм не оставляет места на листе 1250 x 2500 мм!\nПоле должно быть меньше 625 мм.\n"},
      {{"--nest", "1000x1000", "--segments", "1"},
       "Деталь 1058.57 x 459.50 мм не помещается на лист 1000 x 1000 мм с полем 10 мм\nни вдоль, ни поперек! "
       "Нужен лист не менее 480 x 1079 мм.\n"},
      {{"--nest", "1000x1060", "--segments", "1"},
       "Деталь 1058.57 x 459.50 мм не помещается на лист 1000 x 1060 мм с полем 10 мм\nни вдоль, ни поперек! "
       "Поместится при поле не более 0.7 мм.\n"},
      {{"--nest", "200x300"},
       "Сегмент не помещается на лист 200 x 300 мм с полем 10 мм\nни при каком числе сегментов от 1 до 100! "
       "Нужен лист не менее 33 x 337 мм.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--scr", "--report"});
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(Files().empty());
  }
}

// The drawings draw the split that was asked for, on the paper that was asked
// for, and their names follow the script's and the report's in the order DXF,
// PDF, SVG. Read back with ezdxf, poppler's pdfinfo and Python's XML reader.
// The outer arc's sweep was worked out by hand: 2A/n plus asin(a/Rk), in degrees.
TEST_F(Cli, DrawingsFollowTheScriptAndTheReport) {
  const struct {
    std::vector<std::string> args;
    std::string stem;
    std::string dxf;       // entities per layer, the radii and the outer arc's sweep
    std::string pages;     // pdfinfo's lines
    std::string svgSize;   // the SVG's width and height less its 5 mm clearance each side
  } cases[] = {
      {{"--segments", "4", "--seam", "5", "--paper", "a3"}, "400x200x300x0.5_4seg_seam5",
       "CUT ['ARC', 'ARC', 'LINE', 'LINE'] MARK ['LINE'] R 631.66 315.44 sweep 28.9140",
       "Pages:           3\nPage size:       841.89 x 1190.55 pts (A3)\n", "315.39 x 327.17"},
      {{"--paper", "plotter"}, "400x200x300x0.5",
       "CUT ['ARC', 'ARC', 'LINE', 'LINE'] MARK [] R 631.66 315.44 sweep 113.8420",
       // B1 × B2 plus 10 mm on each side, in points
       "Pages:           1\nPage size:       3057.36 x 1359.22 pts\n", "1058.57 x 459.50"},
  };
  const std::string python = Quote(std::getenv("PEREKHOD_PYTHON")) + " -c ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stem);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::vector<std::string> args = {"--svg", "--pdf", "--dxf", "--report", "--scr"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = Run(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string names = "\n400x200x300x0.5.scr\nРасчет перехода 400x200x300x0.5.txt\n" + c.stem +
                              ".dxf\n" + c.stem + ".pdf\n" + c.stem + ".svg\n";
    EXPECT_EQ(o.out.substr(o.out.size() - std::min(o.out.size(), names.size())), names);

    const std::string dxf = Output(
        python +
        Quote("import sys, ezdxf\n"
              "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
              "cut = sorted(e.dxftype() for e in m if e.dxf.layer == 'CUT')\n"
              "mark = [e.dxftype() for e in m if e.dxf.layer == 'MARK']\n"
              "arcs = sorted((e for e in m if e.dxftype() == 'ARC'), key=lambda e: e.dxf.radius)\n"
              "sweep = (arcs[-1].dxf.end_angle - arcs[-1].dxf.start_angle) % 360\n"
              "print(f'CUT {cut} MARK {mark} R {arcs[-1].dxf.radius:.2f} {arcs[0].dxf.radius:.2f} "
              "sweep {sweep:.4f}', end='')") +
        " " + Quote((dir_ / (c.stem + ".dxf")).string()));
    EXPECT_EQ(dxf, c.dxf);

    const std::string info = Output("LC_ALL=C pdfinfo " + Quote((dir_ / (c.stem + ".pdf")).string()));
    std::string pages;
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("Pages:", 0) == 0 || line.rfind("Page size:", 0) == 0) pages += line + "\n";
    }
    EXPECT_EQ(pages, c.pages);
    const std::string size = Output(
        python +
        Quote("import sys, xml.etree.ElementTree as T\n"
              "r = T.parse(sys.argv[1]).getroot()\n"
              "w, h = (float(r.get(k).removesuffix('mm')) - 10 for k in ('width', 'height'))\n"
              "print(f'{w:.2f} x {h:.2f}', end='')") +
        " " + Quote((dir_ / (c.stem + ".svg")).string()));
    EXPECT_EQ(size, c.svgSize);
  }
}

// Standard output that cannot take the results: the files are still written,
// whole, and the loss is reported after them.
TEST_F(Cli, AFailingStandardOutputIsReportedAfterTheFiles) {
  const std::string script = "400x200x300x0.5.scr";
  const std::string report = "Расчет перехода 400x200x300x0.5.txt";
  int brokenPipe[2];
  ASSERT_EQ(::pipe(brokenPipe), 0);
  ::close(brokenPipe[0]);  // no reader: every write gets EPIPE (or SIGPIPE)
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string redirect;
    std::string reason;
    std::vector<std::string> files;
  } cases[] = {
      {"closed", {"--scr", "--report"}, ">&-", "Bad file descriptor", {script, report}},
      {"full", {"--scr"}, ">/dev/full", "No space left on device", {script}},
      {"full, help", {"--help"}, ">/dev/full", "No space left on device", {}},
      {"full, version", {"--version"}, ">/dev/full", "No space left on device", {}},
      {"a reader that went away, as in | true", {"--scr", "--report"},
       ">&" + std::to_string(brokenPipe[1]), "Broken pipe", {script, report}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const Outcome o = Run(c.args, "", c.redirect);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "perekhod-cli: cannot write the results: " + c.reason + "\n");
    std::vector<std::string> expected = c.files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(), expected);
    if (!c.files.empty()) {
      EXPECT_EQ(Slurp(dir_ / script), ScriptBytes(FieldTexts{}));
    }
  }
  ::close(brokenPipe[1]);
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
       "", "perekhod-cli: " + script + ": File access denied.\n", {script}, nullptr},
  };
  if (OnWindows()) {
    // Wine shows a file without write bits as read-only, to its owner too. A
    // removed current folder is not tried: Wine would then write into "/".
    cases.push_back({"a read-only file of the script's name",
                     [&](const fs::path& d) {
                       std::ofstream(d / script) << "old";
                       fs::permissions(d / script, fs::perms::owner_read);
                     },
                     "", "perekhod-cli: " + script + ": File access denied.\n", {script}, "old"});
  } else {
    cases.push_back({"a full disk, with the previous script kept",
                     [&](const fs::path& d) { std::ofstream(d / script) << "old"; }, kFullDisk,
                     "perekhod-cli: " + script + ": I/O error 27.\n", {script}, "old"});
    cases.push_back({"a current folder that was removed", [](const fs::path&) {}, "rmdir \"$PWD\" && ",
                     "perekhod-cli: " + script + ": File not found.\n", {}, nullptr});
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
                       AsUnprivileged(), "perekhod-cli: " + script + ": File access denied.\n", {script}, "old"});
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
  EXPECT_EQ(o.err, "perekhod-cli: " + report + ": I/O error 27.\n");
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
    for (const auto& line : WholeScript(d, snap)) bytes += ToCp1251(line) + "\r\n";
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

// The names in the folder that start with ".": the hidden files of writes in progress.
std::vector<std::string> HiddenFiles(const fs::path& folder) {
  std::vector<std::string> hidden;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.front() == '.') hidden.push_back(name);
  }
  return hidden;
}

// A real interrupt while a batch writes its drawings, sent while one of their
// hidden files is there (the program is held still in between, so that the
// file is there when the signal comes): the program removes it and exits with
// 128 + the signal's number, and the folder holds only whole files.
TEST_F(Cli, AnInterruptedBatchLeavesNoHiddenFile) {
  std::string table = "dv,dn,h,s,segments\n";
  // One name for every row, so that the folder stays small and quick to read.
  for (int i = 0; i < 3000; ++i) table += "200,3000,300,0.5,1\n";
  std::ofstream(dir_ / "in.csv", std::ios::binary) << table;
  const std::string program = std::getenv("PEREKHOD_CLI");
  const fs::path out = dir_ / "out";
  const std::string in = (dir_ / "in.csv").string(), results = (dir_ / "results.csv").string();
  std::vector<std::string> args = {program, "--batch", in, "--scr", "--report", "--dxf", "--pdf", "--svg",
                                   "--dir", out.string(), "--out", results};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::vector<int> signals = OnWindows() ? std::vector<int>{SIGINT} : std::vector<int>{SIGINT, SIGTERM, SIGHUP};
  for (const int signal : signals) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(std::string(::strsignal(signal)) + ", round " + std::to_string(round));
      fs::remove_all(out);
      fs::create_directory(out);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      pid_t pid = 0;
      ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
      posix_spawn_file_actions_destroy(&actions);
      bool caught = false;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!caught && std::chrono::steady_clock::now() < deadline) {
        if (HiddenFiles(out).empty()) continue;
        ::kill(pid, SIGSTOP);
        caught = !HiddenFiles(out).empty();
        if (!caught) ::kill(pid, SIGCONT);
      }
      EXPECT_TRUE(caught) << "no write was seen in progress";
      ::kill(pid, signal);
      ::kill(pid, SIGCONT);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal)
          << (WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                : "ended by signal " + std::to_string(WTERMSIG(status)));
      EXPECT_EQ(HiddenFiles(out), std::vector<std::string>{});
      EXPECT_EQ(HiddenFiles(dir_), std::vector<std::string>{});
      EXPECT_FALSE(fs::exists(results));  // the results table is written at the end only
    }
  }
}

// Python's float.hex() of a finite double: "0x1.2c00000000000p+8", "0x0.0p+0".
std::string PythonHex(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string text = (bits >> 63) != 0 ? "-0x" : "0x";
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0 && fraction == 0) return text + "0.0p+0";
  text += biased == 0 ? "0." : "1.";
  char digits[13];
  for (int i = 12; i >= 0; --i, fraction >>= 4) digits[i] = "0123456789abcdef"[fraction & 0xF];
  text.append(digits, 13);
  const int exponent = biased == 0 ? -1022 : biased - 1023;
  return text + (exponent < 0 ? "p-" : "p+") + std::to_string(exponent < 0 ? -exponent : exponent);
}

// A string as json_leaves.py shows it (the texts here need no other escape).
std::string Shown(const std::string& text) {
  std::string shown = "\"";
  for (char c : text) shown += c == '\r' || c == '\n' ? std::string("\\n") : std::string(1, c);
  return shown + "\"";
}

// The leaves of a JSON document as Python's own parser reads it.
std::string JsonLeaves(const fs::path& folder, const std::string& json) {
  const fs::path in = folder.string() + ".json";
  const fs::path out = folder.string() + ".leaves";
  std::ofstream(in, std::ios::binary) << json;
  const std::string command = Quote(std::getenv("PEREKHOD_PYTHON")) + " " +
                              Quote(std::getenv("PEREKHOD_JSON_LEAVES")) + " <" + Quote(in.string()) +
                              " >" + Quote(out.string());
  EXPECT_EQ(std::system(command.c_str()), 0) << json;
  std::string leaves = Slurp(out);
  fs::remove(in);
  fs::remove(out);
  return leaves;
}

TEST_F(Cli, JsonHoldsTheRecordTheTextsAndTheFiles) {
  const struct {
    FieldTexts texts;
    std::vector<std::string> goreArgs;
    std::optional<GoreSplit> gores;  // the split the arguments ask for
  } cases[] = {
      {{}, {}, std::nullopt},
      {{"100", "2000", "3.5", "1.5", "0"}, {}, std::nullopt},
      {{}, {"--segments", "3", "--seam", "5"}, GoreSplit{3, 5}},
      {{}, {"--seam", "5"}, GoreSplit{1, 5}},
  };
  for (const auto& c : cases) {
    const FieldTexts& texts = c.texts;
    SCOPED_TRACE(texts.dn + " " + testing::PrintToString(c.goreArgs));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::vector<std::string> args = {"--dv", texts.dv, "--dn", texts.dn, "--h", texts.h, "--s", texts.s,
                                     "--osnap", texts.objectSnap, "--json", "--report", "--scr"};
    args.insert(args.end(), c.goreArgs.begin(), c.goreArgs.end());
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    ASSERT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;

    RaschetData d;
    ASSERT_FALSE(RunChecks(d, texts).has_value());
    OpredTipaRazv(d);
    const RezultTexts t = BuildRezultTexts(d);
    std::string expected = std::string("type=") + (t.type1 ? PythonHex(1) : PythonHex(2)) + "\n";
    for (const auto& field : kRecordFields) {
      expected += std::string("record.") + field.name + "=" + PythonHex(d.*field.member) + "\n";
    }
    std::string segmentsText;
    if (c.gores) {
      const ConcentricPattern gore = BuildConcentricPattern(d, *c.gores);
      expected += "gores.segments=" + PythonHex(c.gores->segments) +
                  "\ngores.seam=" + PythonHex(static_cast<double>(c.gores->seam)) +
                  "\ngores.width=" + PythonHex(static_cast<double>(gore.part.extent().width())) +
                  "\ngores.height=" + PythonHex(static_cast<double>(gore.part.extent().height())) + "\n";
      segmentsText = "texts.segments=" + Shown(SegmentsLine(gore)) + "\n";
    }
    expected += std::string("texts.") + (t.type1 ? "A" : "A_dop") + "=" + Shown(t.angle) + "\n" +
                "texts.angleHint=" + Shown(t.angleHint) + "\ntexts.Rk=" + Shown(t.rk) +
                "\ntexts.Rkm=" + Shown(t.rkm) + "\ntexts.B1=" + Shown(t.b1) + "\ntexts.B2=" + Shown(t.b2) +
                "\ntexts.summary=" + Shown(t.summary) + "\n" + segmentsText +
                "files[0]=" + Shown(ScriptFileName(texts)) + "\nfiles[1]=" + Shown(ReportFileName(texts)) + "\n";
    EXPECT_EQ(JsonLeaves(dir_, o.out), expected);
  }
}

// The value of a number leaf that json_leaves.py shows as Python's float.hex().
double Leaf(const std::string& leaves, const std::string& key) {
  const std::size_t at = leaves.find("\n" + key + "=");
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return NAN;
  std::size_t from = at + key.size() + 2;
  const bool negative = leaves[from] == '-';
  from += negative ? 3 : 2;  // past "0x"
  const std::size_t end = leaves.find('\n', from);
  double value = NAN;
  std::from_chars(leaves.data() + from, leaves.data() + end, value, std::chars_format::hex);
  return negative ? -value : value;
}

// The nesting in JSON: what was asked, the split, the parts and sheets, each
// distinct sheet's count, parts and file, and the usage against the gores'
// area worked out from the record: n annular sectors of A/n, (Rk² − Rkm²)·A/n
// each, over the sheets' area.
TEST_F(Cli, JsonGivesTheNestingsSheetsAndFiles) {
  const Outcome o = Run({"--dn", "800", "--dv", "400", "--h", "400", "--nest", "1250x2500", "--quantity", "10",
                         "--json"});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::string leaves = JsonLeaves(dir_, o.out);
  std::string nest;
  std::istringstream lines(leaves);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("nest.utilisation=", 0) == 0) continue;
    if (line.rfind("nest.", 0) == 0 || line.rfind("texts.nest", 0) == 0 || line.rfind("files", 0) == 0) {
      nest += line + "\n";
    }
  }
  const std::string file = "\"800x400x400x0.5_4seg_sheet1.dxf\"";
  EXPECT_EQ(nest, "nest.sheet[0]=" + PythonHex(1250) + "\nnest.sheet[1]=" + PythonHex(2500) +
                      "\nnest.gap=" + PythonHex(10) + "\nnest.margin=" + PythonHex(10) +
                      "\nnest.quantity=" + PythonHex(10) + "\nnest.segments=" + PythonHex(4) +
                      "\nnest.parts=" + PythonHex(40) + "\nnest.sheets=" + PythonHex(4) +
                      "\nnest.layouts[0].count=" + PythonHex(4) + "\nnest.layouts[0].parts=" + PythonHex(10) +
                      "\nnest.layouts[0].file=" + file +
                      "\ntexts.nest=\"Раскрой: 4 листа 1250 x 2500 мм (раскладка 1 × 4), деталей 40, "
                      "использование 67 %\"\nfiles[0]=" + file + "\n");
  RaschetData d;
  ASSERT_FALSE(RunChecks(d, {"400", "800", "400", "0.5", "0"}).has_value());
  OpredTipaRazv(d);
  const double area = 40 * (d.Rk * d.Rk - d.Rkm * d.Rkm) * d.A / 4;
  EXPECT_NEAR(Leaf(leaves, "nest.utilisation"), area / (4 * 1250.0 * 2500.0), 1e-12);
}


// The worked case of an eccentric transition: neutral diameters 400 and 200,
// H 300, the offset 100 (one side straight). Its figures come from the exact
// development, pinned independently; the names carry the offset as typed.
TEST_F(Cli, AnOffsetDrawsTheEccentricTransition) {
  const std::vector<std::string> worked = {"--dv", "200.5", "--dn", "400.5", "--h", "300", "--s", "0.5"};
  std::vector<std::string> args = worked;
  args.insert(args.end(), {"--offset", " 100", "--segments", "4", "--bend-lines", "3", "--scr", "--dxf", "--svg"});
  const Outcome o = Run(args);
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("медная - 1.311.\nСмещение осей 100 мм, шов по кратчайшей образующей: образующие 300.00 и "
                       "360.56 мм, угол развертки 106.68°, развертка 962.62 x 541.99 мм\nСегментов: 4 (наибольший "),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("мм)\n400.5x200.5x300x0.5_e100.scr\n400.5x200.5x300x0.5_e100_4seg_bend3.dxf\n"
                       "400.5x200.5x300x0.5_e100_4seg_bend3.svg\n"),
            std::string::npos)
      << o.out;

  fs::remove_all(dir_);
  fs::create_directories(dir_);
  args = worked;
  args.insert(args.end(), {"--offset", "1E2", "--seam-at", "LONGEST", "--json", "--dxf"});
  const Outcome json = Run(args);
  ASSERT_EQ(json.status, 0) << json.err;
  const std::string leaves = "\n" + JsonLeaves(dir_, json.out);
  EXPECT_NE(leaves.find("\neccentric.seamAt=\"longest\"\n"), std::string::npos) << leaves;
  EXPECT_NE(leaves.find("\nfiles[0]=\"400.5x200.5x300x0.5_e1E2_longest.dxf\"\n"), std::string::npos) << leaves;
  const struct {
    const char* key;
    double value, tolerance;
  } figures[] = {{"offset", 100, 0},          {"angle", 106.678513, 5e-7},    {"shortest", 300, 5e-7},
                 {"longest", 360.555128, 5e-7}, {"width", 1156.9275, 5e-5}, {"height", 384.7213, 5e-5},
                 {"area", 0.304680, 5e-7}};
  for (const auto& f : figures) {
    SCOPED_TRACE(f.key);
    EXPECT_NEAR(Leaf(leaves, std::string("eccentric.") + f.key), f.value, f.tolerance);
  }
}

// An offset of 0 is the concentric transition: every output byte for byte as
// without one, whatever the seam's generator.
TEST_F(Cli, ZeroOffsetIsTheConcentricTransition) {
  const std::vector<std::string> common = {"--segments", "3", "--seam", "5", "--scr", "--report", "--dxf", "--pdf",
                                           "--svg"};
  std::vector<std::string> names;
  std::vector<std::string> outputs;
  for (const std::vector<std::string>& shape :
       {std::vector<std::string>{}, {"--offset", "0"}, {"--offset", "-0.0", "--seam-at", "longest"}}) {
    SCOPED_TRACE(testing::PrintToString(shape));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::vector<std::string> args = common;
    args.insert(args.end(), shape.begin(), shape.end());
    const Outcome o = Run(args);
    ASSERT_EQ(o.status, 0) << o.err;
    std::string all = o.out;
    const std::vector<std::string> files = Files();
    for (const std::string& f : files) {
      // The report's stamp is the time of its calculation.
      if (f.find(".txt") == std::string::npos) all += f + "\n" + Slurp(dir_ / f);
    }
    if (names.empty()) {
      names = files;
      outputs.push_back(all);
    } else {
      EXPECT_EQ(files, names);
      EXPECT_TRUE(all == outputs.front());
    }
  }
}

TEST_F(Cli, ShapeInputsAreCheckedAsTheFieldsAre) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--offset", "-1"}, 1, "Смещение осей не может быть отрицательным!\n"},
      {{"--offset", "1,5"}, 1, "Смещение осей должно быть числом (мм)!\n"},
      {{"--offset", "100.01"}, 1, "Смещение осей не может быть больше\nполовины разности диаметров (Dn - Dv) / 2!\n"},
      {{"--bend-lines", "1"}, 1, "Число линий гиба должно быть целым числом от 2 до 360!\n"},
      {{"--offset", "50", "--segments", "8", "--seam", "150"}, 1,
       "Припуск на шов доходит до другой кромки сегмента!\nУменьшите припуск или число сегментов.\n"},
      {{"--seam-at", "middle"}, 64, "perekhod-cli: --seam-at must be shortest or longest, not middle\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--dxf", "--scr"});
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err.substr(0, c.err.size()), c.err);
    EXPECT_TRUE(Files().empty());
  }
  const Outcome json = Run({"--bend-lines", "2.5", "--json"});
  EXPECT_EQ(json.out.find("{\"error\":{\"kind\":\"check\",\"field\":\"bend-lines\""), 0u) << json.out;
}

TEST_F(Cli, JsonFailuresAreObjectsOnStandardOutput) {
  const std::string script = "400x200x300x0.5.scr";
  const struct {
    std::vector<std::string> args;
    std::function<void(const fs::path&)> arrange;
    int status;
    std::string leaves;
  } cases[] = {
      {{"--dn", "100"}, [](const fs::path&) {}, 1,
       "error.kind=\"check\"\nerror.field=\"EditDn\"\n"
       "error.message=\"Необходимо увеличить \\nбольший из диаметров!\"\n"},
      {{"--seam", "-1"}, [](const fs::path&) {}, 1,
       "error.kind=\"check\"\nerror.field=\"seam\"\n"
       "error.message=\"Припуск на шов не может быть отрицательным!\"\n"},
      {{"--nest", "1250x2500", "--quantity", "0"}, [](const fs::path&) {}, 1,
       "error.kind=\"check\"\nerror.field=\"quantity\"\n"
       "error.message=\"Число переходов должно быть целым числом от 1 до 10000!\"\n"},
      {{"--nest", "1000x1000", "--segments", "1"}, [](const fs::path&) {}, 1,
       "error.kind=\"check\"\nerror.field=\"nest\"\n"
       "error.message=\"Деталь 1058.57 x 459.50 мм не помещается на лист 1000 x 1000 мм с полем 10 мм\\nни "
       "вдоль, ни поперек! Нужен лист не менее 480 x 1079 мм.\"\n"},
      {{"--osnap", ""}, [](const fs::path&) {}, 1,
       "error.kind=\"check\"\nerror.field=\"EditObjectSnap\"\n"
       "error.message=\"Введите число, определяющее набор привязок!\"\n"},
      {{"--dv", "1,5\x1b\xff"}, [](const fs::path&) {}, 2,
       "error.kind=\"platform\"\nerror.message=\"'1,5\\u001b\xef\xbf\xbd' is not a valid floating point "
       "value.\"\nfiles=[]\n"},
      {{"--scr", "--dir", "missing"}, [](const fs::path&) {}, 2,
       "error.kind=\"platform\"\nerror.path=\"missing\"\nerror.message=\"File not found.\"\nfiles=[]\n"},
      {{"--scr", "--report"},
       [](const fs::path& d) { fs::create_directory(d / "Расчет перехода 400x200x300x0.5.txt"); }, 2,
       "error.kind=\"platform\"\nerror.path=\"Расчет перехода 400x200x300x0.5.txt\"\n"
       "error.message=\"File access denied.\"\nfiles[0]=\"" + script + "\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.arrange(dir_);
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(JsonLeaves(dir_, o.out), c.leaves);
  }
}

// The rows of a CSV file as Python's csv module reads them, cells joined by "|".
std::string CsvRows(const fs::path& file, char separator) {
  return Output(Quote(std::getenv("PEREKHOD_PYTHON")) + " -c " +
                Quote("import csv, sys\n"
                      "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                      "    for row in csv.reader(f, delimiter=sys.argv[2], strict=True):\n"
                      "        print('|'.join(row))") +
                " " + Quote(file.string()) + " " + Quote(std::string(1, separator)));
}

// The columns of the results that these tests look at, by their names.
std::string Pick(const std::string& rows, const std::vector<std::string>& names) {
  std::istringstream in(rows);
  std::string line, picked;
  std::vector<std::size_t> at;
  for (bool header = true; std::getline(in, line); header = false) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
      const std::size_t bar = line.find('|', start);
      cells.push_back(line.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    if (header) {
      for (const auto& name : names) at.push_back(std::find(cells.begin(), cells.end(), name) - cells.begin());
      continue;
    }
    for (std::size_t i = 0; i < at.size(); ++i) picked += (i ? "|" : "") + (at[i] < cells.size() ? cells[at[i]] : "?");
    picked += "\n";
  }
  return picked;
}

TEST_F(Cli, BatchRowsAreRunAsSingleRuns) {
  std::ofstream(dir_ / "in.csv", std::ios::binary)
      << "name,dv,dn,h,s,osnap\n"
         "\"first, type 1\",200,400,300,0.5,15359\n"
         "type 2,100,1000,50,1.0,0\n"
         "small,200,100,300,0.5,15359\n"
         "comma,\"1,5\",400,300,0.5,15359\n"
         "again,200,400,300,0.5,0\n";
  fs::create_directory(dir_ / "out");
  const Outcome o = Run({"--batch", "in.csv", "--scr", "--report", "--dir", "out", "--out", "results.csv"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err,
            "perekhod-cli: in.csv: line 4: Необходимо увеличить больший из диаметров!\n"
            "perekhod-cli: in.csv: line 5: '1,5' is not a valid floating point value.\n");
  EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ','), {"name", "dv", "type", "angle", "B2", "razv_copper_kg", "scr", "report", "status"}),
            "first, type 1|200|1|56.92|459.50|1.309|400x200x300x0.5.scr|Расчет перехода 400x200x300x0.5.txt|ok\n"
            "type 2|100|2|1.10|1005.05|6.87|1000x100x50x1.0.scr|Расчет перехода 1000x100x50x1.0.txt|ok\n"
            "small|200|||||||Необходимо увеличить больший из диаметров!\n"
            "comma|1,5|||||||'1,5' is not a valid floating point value.\n"
            "again|200|1|56.92|459.50|1.309|400x200x300x0.5.scr|Расчет перехода 400x200x300x0.5.txt|ok\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"in.csv", "out", "out/1000x100x50x1.0.scr", "out/400x200x300x0.5.scr",
                                               "out/Расчет перехода 1000x100x50x1.0.txt",
                                               "out/Расчет перехода 400x200x300x0.5.txt", "results.csv"}));
  EXPECT_EQ(Slurp(dir_ / "out/1000x100x50x1.0.scr"), ScriptBytes({"100", "1000", "50", "1.0", "0"}));
  // Two rows with the same four texts write the same names; the later one wins.
  EXPECT_EQ(Slurp(dir_ / "out/400x200x300x0.5.scr"), ScriptBytes({"200", "400", "300", "0.5", "0"}));
}

TEST_F(Cli, BatchRowsTakeTheShapeColumns) {
  // An empty shape cell takes the default, so that one table holds both shapes.
  std::ofstream(dir_ / "in.csv", std::ios::binary) << "dv,dn,h,s,offset,seam_at,bend_lines,segments\n"
                                                      "200.5,400.5,300,0.5,100,shortest,,1\n"
                                                      "200.5,400.5,300,0.5,100,Longest,4,2\n"
                                                      "200.5,400.5,300,0.5,, ,6,1\n"
                                                      "200.5,400.5,300,0.5,100,across,,1\n";
  const Outcome o = Run({"--batch", "in.csv", "--dxf", "--out", "results.csv"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "perekhod-cli: in.csv: line 5: Шов задается словом shortest (по кратчайшей образующей) "
                   "или longest (по длиннейшей)!\n");
  EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ','), {"offset", "dxf", "status"}),
            "100|400.5x200.5x300x0.5_e100.dxf|ok\n"
            "100|400.5x200.5x300x0.5_e100_longest_2seg_bend4.dxf|ok\n"
            "|400.5x200.5x300x0.5_bend6.dxf|ok\n"
            "100||Шов задается словом shortest (по кратчайшей образующей) или longest (по длиннейшей)!\n");
}

// A failed row's message names its line whatever the line ends, and shows every
// byte of the text it quotes, a NUL too, on standard error and, on one line, in
// its status.
TEST_F(Cli, ARowsMessageNamesItsLineAndKeepsEveryByte) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    std::string table;
    std::string message;  // the row's message as standard error and the status show it
  } cases[] = {
      {"CR line ends", "dv,dn,h,s\r200,400,300,0.5\r200,100,300,0.5\r",
       "line 3: Необходимо увеличить больший из диаметров!"},
      {"a NUL in a cell", "dv,dn,h,s\n200\0,400,300,0.5\n"s,
       "line 2: '200\\x00' is not a valid floating point value."},
      {"a NUL and a control character", "dv,dn,h,s\n200,400,300,\0\x1b\n"s,
       "line 2: '\\x00\\x1b' is not a valid floating point value."},
      {"a line end in a quoted cell", "dv,dn,h,s\n200,400,\"3\n00\",0.5\n",
       "line 2: '3\\x0a00' is not a valid floating point value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "in.csv", std::ios::binary) << c.table;
    const Outcome o = Run({"--batch", "in.csv", "--out", "results.csv"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "perekhod-cli: in.csv: " + c.message + "\n");
    const std::string status = Output(
        Quote(std::getenv("PEREKHOD_PYTHON")) + " -c " +
        Quote("import csv, sys\n"
              "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), strict=True))\n"
              "print(rows[-1][rows[0].index('status')], end='')") +
        " " + Quote((dir_ / "results.csv").string()));
    EXPECT_EQ(status, c.message.substr(c.message.find(": ") + 2));
  }
}

// Rows that differ only in the allowance draw other drawings, so they write other
// files; each file holds its own row's drawing (a mark line only with an allowance).
TEST_F(Cli, BatchRowsOfOtherAllowancesWriteOtherFiles) {
  std::ofstream(dir_ / "in.csv", std::ios::binary) << "dv,dn,h,s,segments,seam\n"
                                                      "200,400,300,0.5,4,0\n"
                                                      "200,400,300,0.5,4,10\n"
                                                      "200,400,300,0.5,1,10\n"
                                                      "200,400,300,0.5,1,0\n";
  const Outcome o = Run({"--batch", "in.csv", "--dxf", "--out", "results.csv"});
  ASSERT_EQ(o.status, 0) << o.err;
  const struct {
    const char* name;
    const char* mark;  // the MARK layer's entities, as ezdxf reads them
  } rows[] = {
      {"400x200x300x0.5_4seg.dxf", "[]"},
      {"400x200x300x0.5_4seg_seam10.dxf", "['LINE']"},
      {"400x200x300x0.5_seam10.dxf", "['LINE']"},
      {"400x200x300x0.5.dxf", "[]"},
  };
  std::string names;
  for (const auto& row : rows) names += std::string(row.name) + "|ok\n";
  EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ','), {"dxf", "status"}), names);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Output(Quote(std::getenv("PEREKHOD_PYTHON")) + " -c " +
                     Quote("import sys, ezdxf\n"
                           "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                           "print([e.dxftype() for e in m if e.dxf.layer == 'MARK'], end='')") +
                     " " + Quote((dir_ / row.name).string())),
              row.mark);
  }
}

// A row with a nest cell is nested on its own, with the quantity, gap and
// margin of its row; a row with none is not.
TEST_F(Cli, BatchRowsWithANestCellAreNested) {
  std::ofstream(dir_ / "in.csv", std::ios::binary) << "dv,dn,h,s,nest,quantity,gap,margin\n"
                                                      "400,800,400,0.5,1250x2500,10,10,10\n"
                                                      "200,400,300,0.5,1000x2000,7,5,0\n"
                                                      "200,400,300,0.5,,,,\n"
                                                      "200,400,300,0.5,1250x2500,0,,\n";
  const Outcome o = Run({"--batch", "in.csv", "--scr", "--out", "results.csv"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "perekhod-cli: in.csv: line 5: Число переходов должно быть целым числом от 1 до 10000!\n");
  EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ','),
                 {"nest_segments", "nest_sheets", "nest_parts", "nest_utilisation", "nest_files", "scr", "status"}),
            "4|4|40|67|800x400x400x0.5_4seg_sheet1.dxf|800x400x400x0.5.scr|ok\n"
            "2|2|14|52|400x200x300x0.5_2seg_sheet1.dxf; 400x200x300x0.5_2seg_sheet2.dxf|400x200x300x0.5.scr|ok\n"
            "|||||400x200x300x0.5.scr|ok\n"
            "||||||Число переходов должно быть целым числом от 1 до 10000!\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"400x200x300x0.5.scr", "400x200x300x0.5_2seg_sheet1.dxf",
                                               "400x200x300x0.5_2seg_sheet2.dxf", "800x400x400x0.5.scr",
                                               "800x400x400x0.5_4seg_sheet1.dxf", "in.csv", "results.csv"}));
}

TEST_F(Cli, BatchResultsKeepTheTablesSeparatorAndByteOrderMark) {
  const Outcome o = Run({"--batch", "-"}, "printf '\\357\\273\\277dv;dn;h;s;note\\r\\n200;400;300;0.5;\"a;b\"\\r\\n' | ");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");  // no progress line where standard error is no terminal
  EXPECT_EQ(o.out.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(o.out.find(";status\r\n"), std::string::npos);
  std::ofstream(dir_ / "results.csv", std::ios::binary) << o.out;
  EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ';'), {"note", "dv", "Rk", "status"}), "a;b|200|631.66|ok\n");
}

// A standard output left non-blocking by the caller, whose reader is slower than
// the program: the results wait for room in the pipe instead of failing.
TEST_F(Cli, ANonBlockingStandardOutputIsWaitedFor) {
  std::string table = "dv,dn,h,s\n";
  for (int i = 0; i < 1000; ++i) table += "200,400,300,0.5\n";  // about 100 KB of results
  std::ofstream(dir_ / "in.csv", std::ios::binary) << table;
  const std::string shown = Output(
      "cd " + Quote(dir_.string()) + " && " + Quote(std::getenv("PEREKHOD_PYTHON")) + " -c " +
      Quote("import fcntl, os, subprocess, sys, time\n"
            "r, w = os.pipe()\n"
            "fcntl.fcntl(w, fcntl.F_SETFL, fcntl.fcntl(w, fcntl.F_GETFL) | os.O_NONBLOCK)\n"
            "p = subprocess.Popen([sys.argv[1], '--batch', 'in.csv'], stdout=w, stderr=subprocess.PIPE)\n"
            "os.close(w)\n"
            "time.sleep(0.5)\n"
            "data = b''.join(iter(lambda: os.read(r, 65536), b''))\n"
            "err = p.stderr.read()\n"
            "print(p.wait(), data.count(b'\\r\\n'), err.decode(), end='')") +
      " " + Quote(std::getenv("PEREKHOD_CLI")));
  EXPECT_EQ(shown, "0 1001 ");
}

TEST_F(Cli, ABatchTableThatCannotBeReadStopsTheRun) {
  const struct {
    const char* table;  // nullptr: no file
    std::string err;
  } cases[] = {
      {nullptr, "perekhod-cli: in.csv: File not found\n"},
      {"dv,dn,h\n1,2,3\n", "perekhod-cli: in.csv: line 1: the header lacks the required column(s) s\n"},
      {"dv,dn,h,s\n200,400,300,0.5\n200,\"400,300,0.5\n",
       "perekhod-cli: in.csv: line 3: malformed CSV: a quote out of place, or a quoted cell never closed\n"},
      {"dv,dn,h,s\n200,400,300,0.5\n200,400,300\n",
       "perekhod-cli: in.csv: line 3: malformed CSV: 3 cells where the header has 4\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.table != nullptr) std::ofstream(dir_ / "in.csv", std::ios::binary) << c.table;
    const Outcome o = Run({"--batch", "in.csv", "--scr", "--out", "results.csv"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(Files(), c.table != nullptr ? std::vector<std::string>{"in.csv"} : std::vector<std::string>{});
  }
}

// A results file that cannot be written, or that is the input table itself (by
// another path or through a link), stops the batch before its first row: no
// drawing is written and the table stays as it was.
TEST_F(Cli, ABadResultsFileStopsTheBatchBeforeAnyRow) {
  const std::string table = "dv,dn,h,s\n200,400,300,0.5\n";
  const std::string itself = ": is the input table in.csv; the results would replace it\n";
  struct Case {
    const char* name;
    std::string out;
    std::function<void(const fs::path&)> arrange;
    std::string err;  // after "perekhod-cli: " and the name
  };
  std::vector<Case> cases = {
      {"a missing folder", "missing/results.csv", [](const fs::path&) {},
       OnWindows() ? ": Invalid filename.\n" : ": File not found.\n"},
      {"a folder of that name", "results.csv", [](const fs::path& d) { fs::create_directory(d / "results.csv"); },
       ": File access denied.\n"},
      {"no name", "", [](const fs::path&) {}, OnWindows() ? ": I/O error 123.\n" : ": I/O error 22.\n"},
      {"the table", "in.csv", [](const fs::path&) {}, itself},
      {"the table by another path", "sub/../in.csv", [](const fs::path& d) { fs::create_directory(d / "sub"); },
       itself},
  };
  if (OnWindows()) {
    cases.push_back({"the table in other letters", "IN.CSV", [](const fs::path&) {}, itself});
  } else {
    cases.push_back({"a link to the table", "link.csv",
                     [](const fs::path& d) { fs::create_symlink("in.csv", d / "link.csv"); }, itself});
    cases.push_back({"a hard link to the table", "hard.csv",
                     [](const fs::path& d) { fs::create_hard_link(d / "in.csv", d / "hard.csv"); }, itself});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "in.csv", std::ios::binary) << table;
    c.arrange(dir_);
    const std::vector<std::string> before = Files();
    const Outcome o = Run({"--batch", "in.csv", "--scr", "--out", c.out});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "perekhod-cli: " + c.out + c.err);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Slurp(dir_ / "in.csv"), table);
  }
}

// "--out -" is standard output, as "--batch -" is standard input.
TEST_F(Cli, ADashForTheResultsIsStandardOutput) {
  std::ofstream(dir_ / "in.csv", std::ios::binary) << "dv,dn,h,s\n200,400,300,0.5\n";
  const Outcome o = Run({"--batch", "in.csv", "--out", "-"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out.rfind("dv,dn,h,s,type,", 0), 0u) << o.out;
  EXPECT_EQ(Files(), std::vector<std::string>{"in.csv"});
}

// A failure of a file or folder names it, as the user would type it: a folder
// for the files that cannot be entered, and a file inside it that cannot be
// written, in a single run and in a batch's row (on standard error and in its status).
TEST_F(Cli, PathFailuresNameThePath) {
  const std::string inFolder = std::string("sub") + (OnWindows() ? "\\" : "/") + "400x200x300x0.5.scr";
  const auto folderInTheWay = [](const fs::path& d) { fs::create_directories(d / "sub/400x200x300x0.5.scr"); };
  const struct {
    std::vector<std::string> args;
    std::function<void(const fs::path&)> arrange;
    int status;
    std::string err;
    std::string resultStatus;  // of the batch's row, when the run writes results.csv
  } cases[] = {
      {{"--batch", "in.csv", "--scr", "--dir", "missing"}, [](const fs::path&) {}, 2,
       "perekhod-cli: missing: File not found.\n", ""},
      {{"--scr", "--dir", "sub"}, folderInTheWay, 2, "perekhod-cli: " + inFolder + ": File access denied.\n", ""},
      {{"--batch", "in.csv", "--scr", "--dir", "sub", "--out", "results.csv"}, folderInTheWay, 1,
       "perekhod-cli: in.csv: line 2: " + inFolder + ": File access denied.\n", inFolder + ": File access denied.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "in.csv", std::ios::binary) << "dv,dn,h,s\n200,400,300,0.5\n";
    c.arrange(dir_);
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, c.err);
    if (!c.resultStatus.empty()) {
      EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ','), {"status"}), c.resultStatus);
    }
  }
}

// Names outside ASCII reach the system as typed: the table, the folder for the
// files and the results file, also one inside a folder.
TEST_F(Cli, NamesOutsideAsciiReachTheFiles) {
  const std::string inside = std::string("Папка") + (OnWindows() ? "\\" : "/") + "Итог.csv";
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> files;
    const char* results;
  } cases[] = {
      {{"--batch", "Задания.csv", "--scr", "--dir", "Папка", "--out", "Итог.csv"},
       {"Задания.csv", "Итог.csv", "Папка", "Папка/400x200x300x0.5.scr"}, "Итог.csv"},
      {{"--batch", "Задания.csv", "--out", inside}, {"Задания.csv", "Папка", "Папка/Итог.csv"}, "Папка/Итог.csv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Папка");
    std::ofstream(dir_ / "Задания.csv", std::ios::binary) << "dv,dn,h,s\n200,400,300,0.5\n";
    const Outcome o = Run(c.args);
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::string> expected = c.files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(Pick(CsvRows(dir_ / c.results, ','), {"dv", "status"}), "200|ok\n");
  }
}

TEST_F(Cli, ABatchShowsItsProgressOnATerminal) {
  std::ofstream(dir_ / "in.csv", std::ios::binary) << "dv,dn,h,s\n200,400,300,0.5\n100,1000,50,1.0\n";
  // script(1) gives the program a terminal for its standard error.
  const struct {
    const char* language;
    const char* last;  // the last progress line
  } cases[] = {{"ru", "строка 2 из 2 [####################] осталось 0:00\x1b[K"},
               {"en", "row 2 of 2 [####################] 0:00 left\x1b[K"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string command =
        "cd " + Quote(dir_.string()) + " && script -qec " +
        Quote(Quote(std::getenv("PEREKHOD_CLI")) + " --batch in.csv --out results.csv --lang " + c.language) +
        " /dev/null";
    const std::string shown = Output(command);
    const std::string last = c.last;
    ASSERT_NE(shown.find(last), std::string::npos) << testing::PrintToString(shown);
    // and cleared at the end (a Windows console adds its own cursor codes around)
    EXPECT_NE(shown.find("\r\x1b[K", shown.find(last) + last.size()), std::string::npos);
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
  EXPECT_EQ(device.err.rfind("perekhod-cli: CON: I/O error ", 0), 0u) << device.err;  // the system's own code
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

namespace {

// A shell prefix that sets the three locale variables that choose the language.
std::string Locale(const char* lcAll, const char* lcMessages, const char* lang) {
  return std::string("LC_ALL=") + lcAll + " LC_MESSAGES=" + lcMessages + " LANG=" + lang + " ";
}

// The report without its third line, the time stamp.
std::string WithoutStamp(const std::string& report) {
  const std::size_t second = report.find("\r\n") + 2;
  const std::size_t third = report.find("\r\n", second) + 2;
  return report.substr(0, second) + report.substr(report.find("\r\n", third));
}

}  // namespace

// The locale's messages language or --lang chooses the texts; the numbers, the
// files' names and the bytes of the script and the report stay as they are.
TEST_F(Cli, TheLocaleOrLangChoosesTheLanguageOfTheTexts) {
  const char* const englishSummary = "Blank: area 0.486 sq. m;\nweight (kg): steel - 1.909;";
  const char* const russianSummary = "Заготовка: площадь 0.486 кв. м;\nвес (кг): стальная - 1.909;";
  const struct {
    std::string locale;
    std::vector<std::string> args;
    const char* summary;
  } cases[] = {
      {Locale("", "", "en_US.UTF-8"), {}, englishSummary},
      {Locale("", "en_GB.UTF-8", "ru_RU.UTF-8"), {}, englishSummary},
      {Locale("C", "", "en_US.UTF-8"), {}, russianSummary},
      {Locale("", "", "C"), {}, russianSummary},
      {Locale("", "", "POSIX"), {}, russianSummary},
      {Locale("", "", "de_DE.UTF-8"), {}, russianSummary},
      {Locale("C", "", "C"), {"--lang", "en"}, englishSummary},
      {Locale("C", "", "C"), {"--lang=EN"}, englishSummary},
      {Locale("en_US.UTF-8", "", ""), {"--lang", "ru"}, russianSummary},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale + testing::PrintToString(c.args));
    const Outcome o = Run(c.args, c.locale);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find(std::string("A= 56.92° (56°55')\nRk= 631.66\nRkm= 315.44\nB1= 1058.57\nB2= 459.50\n") + c.summary),
              std::string::npos)
        << o.out;
  }

  const Outcome wrong = Run({"--lang", "fr"});
  EXPECT_EQ(wrong.status, 64);
  EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')), "perekhod-cli: --lang must be ru or en, not fr");

  // English messages over a UTF-8 character set: under Wine the character set
  // also names the files, and a Cyrillic name needs one that holds it.
  const std::string english = Locale("", "en_US.UTF-8", "C.UTF-8");
  const Outcome check = Run({"--s", "0.09"}, english);
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.err, "The material thickness\nmust be at least 0.1 mm!\n");
  EXPECT_NE(Run({"--segments", "4"}, english).out.find("\nSegments: 4 (each 310.55 x 325.91 mm)\n"),
            std::string::npos);
  EXPECT_NE(Run({"--seam", "5"}, english).out.find("\nSegments: 1 (each 1061.28 x 463.71 mm), seam allowance 5 mm\n"),
            std::string::npos);
  const Outcome json = Run({"--json", "--h", "x"}, english);
  EXPECT_EQ(json.out, "{\"error\":{\"kind\":\"platform\",\"message\":\"'x' is not a valid floating point value.\"},"
                      "\"files\":[]}\n");
  const Outcome jsonCheck = Run({"--json", "--s", ""}, english);
  EXPECT_EQ(jsonCheck.out, "{\"error\":{\"kind\":\"check\",\"field\":\"EditS\",\"message\":"
                           "\"Enter the material thickness!\"}}\n");
  EXPECT_NE(Run({"--json"}, english).out.find("\"summary\":\"Blank: area 0.486 sq. m;\\nweight (kg)"),
            std::string::npos);

  // The script and the report are the same files in every language.
  fs::create_directory(dir_ / "en");
  fs::create_directory(dir_ / "ru");
  ASSERT_EQ(Run({"--scr", "--report", "--dir", "en"}, english).status, 0);
  ASSERT_EQ(Run({"--scr", "--report", "--dir", "ru"}, Locale("C.UTF-8", "", "")).status, 0);
  for (const char* name : {"400x200x300x0.5.scr", "Расчет перехода 400x200x300x0.5.txt"}) {
    SCOPED_TRACE(name);
    const std::string russian = Slurp(dir_ / "ru" / name);
    ASSERT_FALSE(russian.empty());
    EXPECT_EQ(WithoutStamp(Slurp(dir_ / "en" / name)), WithoutStamp(russian));
  }
}

TEST_F(Cli, ABatchInEnglishKeepsItsColumnsAndTellsItsRowsInEnglish) {
  std::ofstream(dir_ / "in.csv", std::ios::binary) << "name,dv,dn,h,s\n"
                                                      "good,200,400,300,0.5\n"
                                                      "small,200,100,300,0.5\n";
  const Outcome o = Run({"--batch", "in.csv", "--out", "results.csv", "--lang", "en"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "perekhod-cli: in.csv: line 3: The larger diameter must be increased!\n");
  const std::string results = Slurp(dir_ / "results.csv");
  const std::string russian = Run({"--batch", "in.csv", "--out", "-"}, Locale("C", "", "")).out;
  EXPECT_EQ(results.substr(0, results.find('\n')), russian.substr(0, russian.find('\n')));
  EXPECT_EQ(Pick(CsvRows(dir_ / "results.csv", ','), {"name", "B2", "status"}),
            "good|459.50|ok\nsmall||The larger diameter must be increased!\n");
}
