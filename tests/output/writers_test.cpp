// The writers' lines and names, and the bytes they leave on disk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/raschet.h"
#include "core/texts.h"
#include "output/cp1251.h"
#include "output/format.h"
#include "output/opisanie.h"
#include "output/outputs.h"
#include "output/report.h"
#include "output/rezult_texts.h"
#include "output/script.h"
#include "tests/output/in_temp_dir.h"
#include "tests/whole_script.h"

using namespace perekhod;

namespace {

// A failure comes back from Raschet as a filled optional, so an empty one means success. The check
// is an EXPECT because ASSERT macros need a function returning void; after a failure the data is
// still returned and the test goes on with it.
RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

// The texts stand in the order Dv, Dn, H, S, object snap. These dimensions give a development for
// which IsType1 is false, while the default FieldTexts (200, 400, 300, 0.5) give type 1.
const FieldTexts kType2{"100", "1000", "50", "1", "15359"};

// Builds the exact bytes a writer must leave: each line is converted on its own and closed with CR
// LF, the last one too, so an unterminated last line or an extra one at the end fails the
// comparison.
std::string Expected(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += ToCp1251(l) + "\r\n";
  return bytes;
}

// Dn comes first in a name although Dv is the first field: Dv 200, Dn 400, H 300 and S 0.5 give
// 400x200x300x0.5. A single segment without allowance adds no tag.
TEST(FileNames, JoinTheRawTextsUnchanged) {
  FieldTexts t;
  EXPECT_EQ(ScriptFileName(t), "400x200x300x0.5.scr");
  EXPECT_EQ(ReportFileName(t), "Расчет перехода 400x200x300x0.5.txt");
  EXPECT_EQ(OutputFileName(OutputKind::Dxf, t, {1, 0}, "0"), "400x200x300x0.5.dxf");
  EXPECT_EQ(OutputFileName(OutputKind::Dxf, t, {4, 0}, "0"), "400x200x300x0.5_4seg.dxf");
  EXPECT_EQ(OutputFileName(OutputKind::Pdf, t, {12, 0}, "0"), "400x200x300x0.5_12seg.pdf");
  EXPECT_EQ(OutputFileName(OutputKind::Svg, t, {1, 0}, "0"), "400x200x300x0.5.svg");
  // The script and the report show the whole development, whatever the split.
  EXPECT_EQ(OutputFileName(OutputKind::Script, t, {4, 10}, "10"), "400x200x300x0.5.scr");
  EXPECT_EQ(OutputFileName(OutputKind::Report, t, {4, 10}, "10"), "Расчет перехода 400x200x300x0.5.txt");
  // The same thickness as before, typed differently. The name follows the text, so 0.50 must not
  // shrink to 0.5; the report does the opposite and prints values.
  t.s = "0.50";
  EXPECT_EQ(ScriptFileName(t), "400x200x300x0.50.scr");
}

// Every input that changes a drawing shows in its name, so that no two variants
// share a file: the count when above 1, then an allowance above 0 as typed.
TEST(FileNames, TheSplitAndTheAllowanceTagTheDrawings) {
  const FieldTexts t;
  const struct {
    GoreSplit split;
    // The number in the split decides whether the allowance tag appears, this text only how it is
    // spelled: 2.5 with the text 2.50 gives _seam2.50, while 0 with the text 0.0 gives no tag.
    const char* seamText;
    OutputKind kind;
    std::string expected;
  } cases[] = {
      {{4, 10}, "10", OutputKind::Dxf, "400x200x300x0.5_4seg_seam10.dxf"},
      {{1, 2.5L}, "2.5", OutputKind::Pdf, "400x200x300x0.5_seam2.5.pdf"},
      {{1, 2.5L}, "2.50", OutputKind::Svg, "400x200x300x0.5_seam2.50.svg"},
      {{3, 5}, " 5 ", OutputKind::Dxf, "400x200x300x0.5_3seg_seam5.dxf"},  // blanks around are no part of it
      {{1, 100}, "1E2", OutputKind::Dxf, "400x200x300x0.5_seam1E2.dxf"},
      {{4, 0}, "0.0", OutputKind::Dxf, "400x200x300x0.5_4seg.dxf"},  // no allowance, whatever its text
      {{4, 0}, "-0", OutputKind::Dxf, "400x200x300x0.5_4seg.dxf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(OutputFileName(c.kind, t, c.split, c.seamText), c.expected);
  }
}

// A nesting's sheets and overview: the drawing's name with the sheet's number
// or "_nest" last, cut like any drawing's name.
TEST(FileNames, NestingsNameEachSheetAndTheOverview) {
  const FieldTexts t;
  const RaschetData d = Calculated(t);
  const struct {
    GoreSplit split;
    const char* seamText;
    int sheet;
    std::string dxf, pdf;
  } cases[] = {
      {{1, 0}, "0", 1, "400x200x300x0.5_sheet1.dxf", "400x200x300x0.5_nest.pdf"},
      {{4, 0}, "0", 12, "400x200x300x0.5_4seg_sheet12.dxf", "400x200x300x0.5_4seg_nest.pdf"},
      {{4, 10}, "10", 2, "400x200x300x0.5_4seg_seam10_sheet2.dxf", "400x200x300x0.5_4seg_seam10_nest.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dxf);
    const ShapePattern gore = BuildConcentricPattern(d, c.split);
    // The split is not handed over separately, so the segment tag has to come from the pattern.
    // The source holds a pointer to it, and the pattern must outlive both name calls.
    const OutputSource source{d, t, &gore, c.seamText};
    EXPECT_EQ(NestSheetFileName(source, c.sheet), c.dxf);
    EXPECT_EQ(NestOverviewFileName(source), c.pdf);
  }
  // Forty digits of Dn push the name over 50 characters. The tail _4seg_sheet3.dxf takes 16 of
  // them, which leaves 34 for the dimensions, so six digits and all the other sizes are lost.
  const FieldTexts longer{"200", std::string(40, '4'), "300", "0.5", "0"};
  const ShapePattern gore = BuildConcentricPattern(Calculated(longer), {4, 0});
  EXPECT_EQ(NestSheetFileName({d, longer, &gore}, 3), std::string(34, '4') + "_4seg_sheet3.dxf");
}

// A long name loses characters before its segment tag and extension, never the
// extension; the limit counts characters, so the report's Cyrillic prefix
// counts 16, not 29.
TEST(FileNames, TheCutKeepsTheExtension) {
  struct Case {
    OutputKind kind;
    // Varying the length of Dn moves the name across the limit one character at a time. With 40
    // digits, x2x3x4 and .scr the script's name has exactly 50 characters; with 41 the final 4 is
    // dropped.
    std::size_t dnLength;  // Dn is that many "1"; Dv, H, S are 2, 3, 4
    int segments;
    std::string expected;
    std::string seamText = "0";  // an allowance of this text when it is no "0"
  };
  const std::string ones(200, '1');
  // Drawings and scripts stop at 50 characters, the report at 100: its prefix of 16, 74 digits,
  // x2x3x4 and .txt just fit. Tags count towards the limit as well: 30 digits with
  // _4seg_seam10.dxf would make 52, so x4 goes.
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
      {OutputKind::Dxf, 30, 4, ones.substr(0, 30) + "x2x3_4seg_seam10.dxf", "10"},
      // Tags longer than the limit lose their end; the extension stays.
      {OutputKind::Svg, 5, 100, "_100seg_seam1." + std::string(32, '0') + ".svg",
       "1." + std::string(60, '0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const FieldTexts t{"2", ones.substr(0, c.dnLength), "3", "4", "0"};
    // Any allowance above 0 will do here, since the name takes its wording from the text: the case
    // with the text 10 passes 1.0 and still expects _seam10.
    const GoreSplit split{c.segments, c.seamText == "0" ? 0.0L : 1.0L};
    const std::string name = OutputFileName(c.kind, t, split, c.seamText);
    EXPECT_EQ(name, c.expected);
    // size() counts bytes, which equal characters in the plain ASCII names only. The report has
    // Cyrillic letters of two bytes each and a longer limit, so it is left out.
    if (c.kind != OutputKind::Report) {
      EXPECT_LE(name.size(), 50u);
    }
  }
  // A cut never splits a character.
  FieldTexts t{"2", std::string(60, '1'), "3", "4", "0"};
  // The two-byte letter takes the place of two digits and becomes character 46, the last one that
  // fits before .scr. A cut counted in bytes would fall after byte 46, in the middle of the
  // letter.
  t.dn.replace(45, 2, "ё");
  EXPECT_EQ(ScriptFileName(t), std::string(45, '1') + "ё.scr");
}

// The layout checked here is two splines of 17 points, inner then outer, followed by two straight
// edges and a zoom, all between two _osmode settings: 0 while drawing, then the user's number.
TEST(Script, TypeOneDrawsASymmetricSectorStandingOnItsApex) {
  const std::vector<std::string> l = WholeScript(Calculated(FieldTexts{}), "15359");
  ASSERT_EQ(l.size(), 58u);
  // The numbers are script lines counted from 1, while the vector counts from 0, hence the line -
  // 1 in the loop. Coordinate lines are missing from the list and are checked separately below.
  const std::vector<std::pair<int, const char*>> commands = {
      {1, "_osmode"}, {2, "0"},  {3, "_spline"}, {21, ""},      {22, ""},    {23, ""},
      {24, "_spline"}, {42, ""}, {43, ""},       {44, ""},      {45, "_line"}, {48, ""},
      {49, "_line"},  {52, ""},  {53, "_zoom"},  {54, "_w"},    {57, "_osmode"}, {58, "15359"}};
  for (const auto& [line, text] : commands) EXPECT_EQ(l[line - 1], text) << "line " << line;
  EXPECT_EQ(l[3], "264.3108,0.0000");       // inner point 0 stands on y = 0
  EXPECT_EQ(l[19], "-264.3108,0.0000");     // inner point 16
  EXPECT_EQ(l[11].substr(0, 7), "0.0000,");  // inner point 8 on the axis
  // Inner points 0 to 16 sit at indexes 3 to 19 and outer points at 24 to 40. The edges must
  // repeat those texts exactly, or the contour would not close.
  EXPECT_EQ(l[45], l[3]);                    // first edge joins the first points
  EXPECT_EQ(l[46], l[24]);
  EXPECT_EQ(l[49], l[19]);                   // second edge joins the last points
  EXPECT_EQ(l[50], l[40]);
  // The zoom window is the drawing's box with a margin of 10 on every side. Half of B1 is about
  // 529.28, which gives 539.28 to the left and right, and B2 of 459.50 gives 469.50 at the top.
  EXPECT_EQ(l[54], "-539.2839,-10.0000");
  EXPECT_EQ(l[55], "539.2839,469.5009");
}

TEST(Script, TypeTwoPutsTheOuterEndsOnTheBottomEdge) {
  const RaschetData d = Calculated(kType2);
  // Guards the constant: should these dimensions stop giving type 2, the expectations below would
  // describe the wrong drawing.
  ASSERT_FALSE(IsType1(d));
  const std::vector<std::string> l = WholeScript(d, "0");
  ASSERT_EQ(l.size(), 58u);
  // Index 46 is the far end of the first edge, which is outer point 0. Just the part from the
  // comma on is compared, because the test concerns its height, not its abscissa.
  EXPECT_EQ(l[46].substr(l[46].find(',')), ",0.0000");  // the sines cancel
  EXPECT_EQ(l[32].substr(0, 7), "0.0000,");             // outer point 8 on the axis
  EXPECT_EQ(l[57], "0");
  // This sector opens so wide that its leftmost extent is the full outer radius, not half the
  // distance between its ends, so the window starts at -Rk less the margin of 10.
  const double left = -static_cast<long double>(d.Rk) - 10;
  EXPECT_EQ(l[54], FormatFixed(left, 10, 4) + ",-10.0000");
}

TEST(Report, TwentyEightLinesWithTheInputsEchoedAsValues) {
  FieldTexts t;
  t.h = "300.0";
  t.s = "0.50";
  // Date and time are passed in as ready texts, which makes the whole report repeatable and lets
  // the test compare it line by line.
  const std::vector<std::string> l = ReportLines(Calculated(t), "22.12.2026", "14:05:09");
  // H typed as 300.0 and S as 0.50 appear as 300 and 0.5, since the report prints numbers. The
  // blank's area can be checked by hand: 1058.57 x 459.50 is about 486413 square mm, shown as
  // 0.486.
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
  // rfind with position 0 tests the start of the line without searching further. Type 2 labels its
  // angle A_dop where type 1 has A.
  EXPECT_EQ(l2[14].rfind("A_dop= ", 0), 0u) << l2[14];
}

// These texts go to the window. Lines of the summary are parted by a bare CR, which the form turns
// into LF before showing it.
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
  // The first point in this line is the decimal one, so skipping it and two digits must land on
  // the unit. A third decimal, as type 1 has, would leave a digit in front.
  EXPECT_EQ(first.substr(first.find('.') + 3), " кв. м;") << first;  // two decimals
}

TEST(Opisanie, SeventySevenFixedLines) {
  const auto& l = OpisanieLines();
  ASSERT_EQ(l.size(), 77u);
  EXPECT_EQ(l[0], "Описание работы программы Qir_KVELMANTOR");
  EXPECT_EQ(l[27], l[31]);
  EXPECT_EQ(l[76], "Успехов!");
  // Checks both directions at once: the lines at indexes 2 and 74 must be empty and no other line
  // may be.
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].empty(), i == 2 || i == 74) << i;
}

TEST_F(InTempDir, WritersProduceCp1251WithCrLfAndNothingElse) {
  const RaschetData d = Calculated(FieldTexts{});
  const Layout whole = OnePartLayout(BuildConcentricPattern(d).part);
  WriteScriptFile("a.scr", whole, "15359");
  EXPECT_EQ(Read("a.scr"), Expected(WholeScript(d, "15359")));
  // The new object snap text is shorter than the old one, so bytes left over from the first file
  // would show at the end.
  WriteScriptFile("a.scr", whole, "7");  // a second press replaces the file
  EXPECT_EQ(Read("a.scr"), Expected(WholeScript(d, "7")));

  // The report writer is given no date or time, so its content changes from run to run; the test
  // looks at the ending and the line breaks instead of the whole.
  WriteReportFile("Расчет.txt", d);
  const std::string report = Read("Расчет.txt");
  // The last word is 8 bytes in CP1251 and CR LF adds 2, hence 10. In UTF-8 the word would be
  // longer and the comparison would fail.
  EXPECT_EQ(report.substr(report.size() - 10), ToCp1251("Успехов!") + "\r\n");
  EXPECT_EQ(report.find("\n\n"), std::string::npos);

  CreateFileOpisanie();
  EXPECT_EQ(Read(kOpisanieFileName), Expected(OpisanieLines()));
  // One script, one report and one description: a second script write adds no entry, and no
  // temporary file may stay behind.
  EXPECT_EQ(Entries().size(), 3u);
}

}  // namespace
