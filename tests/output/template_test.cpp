// The template PDF and the SVG, read back with tools somebody else wrote:
// poppler's pdfinfo, pdftotext, pdffonts and pdftoppm for the PDF, Python's XML
// reader and librsvg for the SVG. The page layout's pure functions are checked
// on small hand-made outlines where the exact answer is plain.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "core/fp.h"
#include "core/geom/hit_test.h"
#include "core/layouts/one_part.h"
#include "core/layouts/paper_tiles.h"
#include "core/layouts/part_row.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/texts.h"
#include "output/cairo_canvas.h"
#include "output/dxf.h"
#include "output/line_styles.h"
#include "output/pattern_svg.h"
#include "output/template_pdf.h"
#include "tests/output/poppler.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

constexpr double kPxPerMm254 = 10;  // 254 dpi: tile steps and margins fall on whole pixels

RaschetData Calculated(const FieldTexts& texts) {
  RaschetData data;
  EXPECT_FALSE(Raschet(data, texts).has_value());
  return data;
}

const FieldTexts kInitial;                              // 400 x 200 x 300 x 0.5, type 1
const FieldTexts kWide{"100", "2000", "50", "1.5", "15359"};  // type 2, a ring with a hole
const FieldTexts kEccentric{"200.5", "400.5", "300", "0.5", "0"};

// A closed rectangle of lines with the given corners: an outline whose tiles
// are known by heart.
Layout Rectangle(long double minX, long double minY, long double maxX, long double maxY) {
  PartDraft p;
  const Point a{minX, minY}, b{maxX, minY}, c{maxX, maxY}, d{minX, maxY};
  p.cut.edges = {Line{a, b}, Line{b, c}, Line{c, d}, Line{d, a}};
  return OnePartLayout(MakePart(p, 1e-9L));
}

// The eccentric transition of neutral diameters 400 and 200 and H 300, e = 100:
// its gores in a row.
EccentricPattern Eccentric(SeamAt seam, const GoreSplit& split, int bendLines) {
  return BuildEccentricPattern(Calculated(kEccentric), {100, seam}, split, bendLines);
}
Layout EccentricRow(SeamAt seam, const GoreSplit& split, int bendLines) {
  return PartRow(Eccentric(seam, split, bendLines).gores);
}

// The gore of the record's split, checked, as the one part of the drawing.
ConcentricPattern Gore(const RaschetData& data, const GoreSplit& gore = {}) {
  return BuildConcentricPattern(data, gore);
}

// Runs each test in a fresh empty current directory.
class TemplateFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("perekhod-template-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  // Writes the template of the texts split by `gore` and gives its path.
  std::string Pdf(const FieldTexts& texts, const GoreSplit& gore, Paper paper,
                  const std::string& name = "t.pdf", const std::string& stem = "400x200x300x0.5",
                  int bendLines = 0) {
    const RaschetData data = Calculated(texts);
    const ConcentricPattern pattern = BuildConcentricPattern(data, gore, bendLines);
    WriteTemplatePdf(name, LayOutOnPaper(OnePartLayout(pattern.part), paper), {stem, TemplateFigures(data, pattern)});
    return (dir_ / name).string();
  }

  fs::path dir_;

 private:
  fs::path previous_;
};

// ---- Page layout ----------------------------------------------------------

TEST(TemplateLayout, TilesCoverTheBoxWithTheFewestRowsAndColumns) {
  // The box is the extent plus 5 mm each side; an A4 tile is 190 × 277 mm with
  // steps of 180 and 267 mm, an A3 tile 277 × 400 with steps of 267 and 390.
  struct Case {
    Paper paper;
    long double width, height;
    int columns, rows;
  } const cases[] = {
      {Paper::A4, 180, 267, 1, 1},       {Paper::A4, 180.001L, 267, 2, 1},
      {Paper::A4, 180, 267.001L, 1, 2},  {Paper::A4, 360, 534, 2, 2},
      {Paper::A4, 360.001L, 534.001L, 3, 3}, {Paper::A4, 10, 10, 1, 1},
      {Paper::A3, 267, 390, 1, 1},       {Paper::A3, 267.001L, 780.001L, 2, 3},
  };
  for (const Case& c : cases) {
    const TileGrid grid = LayOutTiles(Rectangle(-c.width / 2, 0, c.width / 2, c.height), c.paper);
    EXPECT_EQ(grid.columns, c.columns) << static_cast<double>(c.width);
    EXPECT_EQ(grid.rows, c.rows) << static_cast<double>(c.height);
    // The grid starts at the box's top-left corner.
    EXPECT_EQ(grid.area.minX, -c.width / 2 - 5);
    EXPECT_EQ(grid.area.maxY, c.height + 5);
  }
}

TEST(TemplateLayout, PaperByName) {
  const std::pair<const char*, std::optional<Paper>> cases[] = {
      {"A4", Paper::A4},      {"a4", Paper::A4},           {"A3", Paper::A3},
      {"plotter", Paper::Plotter}, {"Plotter", Paper::Plotter}, {"A5", std::nullopt},
      {"A4 ", std::nullopt},  {"", std::nullopt},          {"plot", std::nullopt},
  };
  for (const auto& [name, paper] : cases) EXPECT_EQ(PaperByName(name), paper) << name;
}

TEST(TemplateLayout, TilesHoldingNoLineAreLeftOut) {
  // A 1000 × 1000 square outline on A4: 6 × 4 tiles, of which the inner ones
  // see only the empty middle. Row 1 and the last row hold the top and bottom
  // edges, column 1 and the last column the sides.
  const TileGrid grid = LayOutTiles(Rectangle(0, 0, 1000, 1000), Paper::A4);
  ASSERT_EQ(grid.columns, 6);
  ASSERT_EQ(grid.rows, 4);
  std::vector<std::pair<int, int>> kept;
  for (const Tile& t : grid.pages) kept.emplace_back(t.row, t.column);
  std::vector<std::pair<int, int>> expected;
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 6; ++c) {
      if (r == 1 || r == 4 || c == 1 || c == 6) expected.emplace_back(r, c);
    }
  }
  EXPECT_EQ(kept, expected);
}

// One template holds at most 2000 tile pages. A rectangle 180 n - 10 mm wide
// takes n columns of A4 tiles, one 267 n - 10 mm high n rows; its outline
// passes every tile of the first and last row and column.
TEST(TemplateLayout, MoreThan2000PagesAreRefused) {
  const auto wide = [](int columns) { return 180.0L * columns - 10; };
  const auto high = [](int rows) { return 267.0L * rows - 10; };
  struct Case {
    const char* what;
    Paper paper;
    Layout drawing;
    std::size_t pages;  // 0: refused
  } const cases[] = {
      {"one row of 2000", Paper::A4, Rectangle(0, 0, wide(2000), 10), 2000},
      {"one row of 2001", Paper::A4, Rectangle(0, 0, wide(2001), 10), 0},
      {"one column of 2001", Paper::A4, Rectangle(0, 0, 10, high(2001)), 0},
      {"two rows of 1000", Paper::A4, Rectangle(0, 0, wide(1000), high(2)), 2000},
      {"the outline of 1000 × 1000 tiles: 3996 pages", Paper::A4, Rectangle(0, 0, wide(1000), high(1000)), 0},
      {"on A3: one row of 2001", Paper::A3, Rectangle(0, 0, 267.0L * 2001 - 10, 10), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      EXPECT_EQ(LayOutTiles(c.drawing, c.paper).pages.size(), c.pages);
    } catch (const PlatformError& e) {
      EXPECT_EQ(c.pages, 0u);
      EXPECT_EQ(e.what(), Tr(Text::TemplateTooManyPages, {c.paper == Paper::A3 ? "A3" : "A4", "2000"}));
    }
  }
}

TEST(TemplateLayout, ALineIsJudgedByTheTrueArcNotItsBox) {
  // The top quarter of a circle of radius 100 about the origin, drawn either way.
  const Arc ccw{{0, 0}, 100, fp::kPi / 4, fp::kPi / 2};
  const Arc cw{{0, 0}, 100, 3 * fp::kPi / 4, -fp::kPi / 2};
  struct Case {
    const char* what;
    Box area;
    bool holds;
  } const cases[] = {
      {"across the top of the arc", {-1, 99, 1, 101}, true},
      {"around the whole arc", {-200, -200, 200, 200}, true},
      {"crossing an end of the arc", {69, 69, 72, 72}, true},
      {"on the circle, off the arc", {-1, -101, 1, -99}, false},
      {"inside the circle", {-1, 90, 1, 95}, false},
      {"in the arc's box, outside the circle", {60, 90, 65, 95}, false},
      {"in the arc's box, inside the circle", {-20, 71, 20, 90}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Meets(ccw, c.area), c.holds) << c.what;
    EXPECT_EQ(Meets(cw, c.area), c.holds) << c.what << ", clockwise";
  }
  // A line through a box whose corners it misses, and one passing by a corner.
  const Line diagonal{{-10, 0}, {10, 20}};
  EXPECT_TRUE(Meets(diagonal, {-1, 8, 1, 12}));
  EXPECT_FALSE(Meets(diagonal, {1, 0, 5, 9}));
  EXPECT_TRUE(Meets(Line{{0, 0}, {0, 0}}, {-1, -1, 1, 1}));
}

TEST(TemplateLayout, KeptTilesAreThoseTheOutlinePasses) {
  // Every cut and mark line sampled densely, the cubics of the eccentric gores
  // included: a kept tile holds a sample, a tile left out holds none. The
  // initial pattern passes through each of its tiles; the wide ring leaves tiles
  // in its hole and its corners empty. Bend lines keep no tile of their own,
  // though they cross the ring's empty ones: both ends of each lie on kept tiles.
  struct Case {
    const char* what;
    Layout drawing;
    bool leavesOut;
  } const cases[] = {
      {"initial", OnePartLayout(Gore(Calculated(kInitial)).part), false},
      {"wide", OnePartLayout(Gore(Calculated(kWide)).part), true},
      {"wide, 3 gores", OnePartLayout(Gore(Calculated(kWide), {3, 25}).part), true},
      {"wide, 36 bend lines", OnePartLayout(BuildConcentricPattern(Calculated(kWide), {}, 36).part), true},
      {"eccentric gores", EccentricRow(SeamAt::Longest, {4, 10}, 12), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point> samples;
    auto sampleLine = [&](const Line& l) {
      const int n = static_cast<int>(Length(l) / 0.05L) + 1;
      for (int i = 0; i <= n; ++i) {
        samples.push_back({l.from.x + (l.to.x - l.from.x) * i / n, l.from.y + (l.to.y - l.from.y) * i / n});
      }
    };
    auto sampleArc = [&](const Arc& arc) {
      const int n = static_cast<int>(Length(arc) / 0.05L) + 1;
      for (int i = 0; i <= n; ++i) samples.push_back(ArcPoint(arc, arc.start + arc.sweep * i / n));
    };
    auto sampleCubic = [&](const Cubic& cubic) {
      const int n = static_cast<int>(Length(cubic) / 0.05L) + 1;
      for (int i = 0; i <= n; ++i) samples.push_back(CubicPoint(cubic, static_cast<long double>(i) / n));
    };
    std::vector<Point> bendEnds;
    for (const Placement& placement : c.drawing.placements) {
      const Part& part = c.drawing.parts.at(placement.part);
      std::vector<std::vector<Edge>> lines{Placed(part.cut().edges, placement.transform)};
      for (const Path& mark : part.marks()) lines.push_back(Placed(mark.edges, placement.transform));
      for (const std::vector<Edge>& edges : lines) {
        for (const Edge& edge : edges) std::visit(Overloaded{sampleLine, sampleArc, sampleCubic}, edge);
      }
      for (const Path& bend : part.bends()) {
        const std::vector<Edge> placed = Placed(bend.edges, placement.transform);
        bendEnds.insert(bendEnds.end(), {EdgeStart(placed.front()), EdgeEnd(placed.back())});
      }
    }
    const auto inside = [](const Point& p, const Box& a) {
      return p.x >= a.minX && p.x <= a.maxX && p.y >= a.minY && p.y <= a.maxY;
    };
    const TileGrid grid = LayOutTiles(c.drawing, Paper::A4);
    std::size_t next = 0;
    for (int r = 1; r <= grid.rows; ++r) {
      for (int col = 1; col <= grid.columns; ++col) {
        const Box a = grid.TileArea(r, col);
        bool holds = false;
        for (const Point& p : samples) holds = holds || inside(p, a);
        const bool kept = next < grid.pages.size() && grid.pages[next].row == r && grid.pages[next].column == col;
        EXPECT_EQ(kept, holds) << "row " << r << ", column " << col;
        next += kept;
      }
    }
    EXPECT_EQ(next, grid.pages.size());
    EXPECT_EQ(grid.pages.size() < static_cast<std::size_t>(grid.rows * grid.columns), c.leavesOut);
    for (const Point& end : bendEnds) {
      EXPECT_TRUE(std::any_of(grid.pages.begin(), grid.pages.end(), [&](const Tile& t) { return inside(end, t.area); }))
          << static_cast<double>(end.x) << ", " << static_cast<double>(end.y);
    }
  }
}

// ---- The template PDF, read by poppler ----------------------------------

TEST_F(TemplateFiles, EveryPageIsTheChosenPaperAndTheCountIsCoverPlusTiles) {
  // Initial inputs: 6 × 2 tiles, all passed by the outline. Four gores with
  // 5 mm: 2 × 2. The wide ring: 12 × 8, of which 42 hold a line. On A3: 4 × 2.
  struct Case {
    FieldTexts texts;
    GoreSplit gore;
    Paper paper;
    double width, height;  // pt
    std::size_t pages;
  } const cases[] = {
      {kInitial, {}, Paper::A4, 595.276, 841.89, 13},
      {kInitial, {4, 5}, Paper::A4, 595.276, 841.89, 5},
      {kWide, {}, Paper::A4, 595.276, 841.89, 43},
      {kInitial, {}, Paper::A3, 841.89, 1190.55, 9},
  };
  for (const Case& c : cases) {
    const auto sizes = PageSizes(Pdf(c.texts, c.gore, c.paper));
    EXPECT_EQ(sizes.size(), c.pages);
    for (const auto& [w, h] : sizes) {
      EXPECT_NEAR(w, c.width, 0.01);
      EXPECT_NEAR(h, c.height, 0.01);
    }
  }
}

TEST_F(TemplateFiles, PagesCarryTheirTextsInDejaVuSans) {
  const std::string pdf = Pdf(kInitial, {4, 5}, Paper::A4);
  const std::size_t tiles = PageSizes(pdf).size() - 1;
  const std::string cover = PageText(pdf, 1);
  for (const char* expected :
       {"Печатайте в масштабе 100 % (без подгонки по размеру страницы)", "Dn = 400 мм",
        "Dv = 200 мм", "H = 300 мм", "S = 0.5 мм", "Rk = 631.66 мм", "Rkm = 315.44 мм",
        "Сегментов: 4", "припуск на шов 5 мм", "вырезать 4 шт.", "100 × 100 мм"}) {
    EXPECT_NE(cover.find(expected), std::string::npos) << expected << " in\n" << cover;
  }
  const TileGrid grid = LayOutTiles(OnePartLayout(Gore(Calculated(kInitial), {4, 5}).part), Paper::A4);
  ASSERT_EQ(grid.pages.size(), tiles);
  for (std::size_t k = 0; k < tiles; ++k) {
    const std::string page = PageText(pdf, static_cast<int>(k) + 2);
    const std::string label = "Лист " + std::to_string(k + 1) + " из " + std::to_string(tiles) +
                              " · ряд " + std::to_string(grid.pages[k].row) + ", колонка " +
                              std::to_string(grid.pages[k].column);
    for (const std::string& expected : {label, std::string("400x200x300x0.5"),
                                        std::string("вырезать 4 шт."), std::string("100 мм")}) {
      EXPECT_NE(page.find(expected), std::string::npos) << expected << " in\n" << page;
    }
  }
  // Every font is a DejaVu Sans subset and embedded: on each line below the
  // header, the name comes first and "emb" is the fifth word from the end.
  const std::string fonts = Shell("pdffonts '" + pdf + "'");
  int fontLines = 0;
  for (std::size_t at = fonts.find("\n---") + 1, end; at < fonts.size(); at = end + 1) {
    end = fonts.find('\n', at);
    if (end == std::string::npos) end = fonts.size();
    std::vector<std::string> words;
    for (std::size_t w = at; w < end;) {
      const std::size_t stop = std::min(fonts.find(' ', w), end);
      if (stop > w) words.push_back(fonts.substr(w, stop - w));
      w = stop + 1;
    }
    if (words.empty() || words[0].starts_with("---")) continue;
    ASSERT_GE(words.size(), 7u) << fonts;
    EXPECT_NE(words[0].find("+DejaVuSans"), std::string::npos) << words[0];
    EXPECT_EQ(words[words.size() - 5], "yes") << words[0];
    ++fontLines;
  }
  EXPECT_GT(fontLines, 0) << fonts;
}

// The template in English: its own texts, the same numbers, counted words in
// their plural forms, and no Russian left on any page or in its title.
TEST_F(TemplateFiles, InEnglishEveryPageSpeaksEnglish) {
  const Language previous = CurrentLanguage();
  SetLanguage(Language::English);
  const std::string gores = Pdf(kInitial, {4, 5}, Paper::A4);
  const std::string whole = Pdf(kInitial, {}, Paper::A4, "w.pdf");
  const std::string plotter = Pdf(kInitial, {4, 0}, Paper::Plotter, "p.pdf", "400x200x300x0.5_4seg");
  SetLanguage(previous);
  const std::string cover = PageText(gores, 1);
  for (const char* expected :
       {"Flat pattern template at 1:1 scale", "Straight round-to-round transition",
        "Print at 100 % scale (no fitting to the page size)", "Dn = 400 mm", "Rk = 631.66 mm",
        "Segments: 4", "seam allowance 5 mm", "cut 4 pieces", "4 pages (2 rows, 2 columns)", "100 × 100 mm",
        "check with a ruler", "Assembly", "cut line", "overlap of neighbouring pages"}) {
    EXPECT_NE(cover.find(expected), std::string::npos) << expected << " in\n" << cover;
  }
  EXPECT_NE(PageText(gores, 2).find("Page 1 of 4 · row 1, column 1"), std::string::npos) << PageText(gores, 2);
  EXPECT_NE(PageText(whole, 1).find("12 pages"), std::string::npos);
  EXPECT_NE(PageText(whole, 1).find("(2 rows, 6 columns)"), std::string::npos) << PageText(whole, 1);
  EXPECT_NE(PageText(plotter, 1).find("400x200x300x0.5_4seg · 1:1 · cut 4 pieces"), std::string::npos);
  const std::string title = Shell("pdfinfo '" + gores + "'");
  EXPECT_NE(title.find("Flat pattern template at 1:1 scale · 400x200x300x0.5"), std::string::npos) << title;
  for (const std::string& pdf : {gores, whole, plotter}) {
    const std::string text = Shell("pdftotext '" + pdf + "' -") + title;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      const auto lead = static_cast<unsigned char>(text[i]);
      EXPECT_FALSE(lead == 0xD0 || lead == 0xD1) << "Cyrillic at " << i << " of " << pdf;
    }
  }
}

TEST_F(TemplateFiles, WholePatternHasNoCountToCut) {
  const std::string pdf = Pdf(kInitial, {}, Paper::A4);
  EXPECT_EQ(PageText(pdf, 2).find("вырезать"), std::string::npos);
}

TEST_F(TemplateFiles, TestSquareMeasures100mmAt600Dpi) {
  const Grey page = Render(Pdf(kInitial, {}, Paper::A4), 1, 600);
  const double pxPerMm = 600 / 25.4;
  // The outer edges along a line through the middle, with the grey of the
  // edge pixel giving the sub-pixel position of the edge.
  auto ink = [](int v) { return (255 - v) / 255.0; };
  auto edges = [&](auto at, int from, int to) {
    int first = from;
    while (first < to && at(first) == 255) ++first;
    int last = to;
    while (last > from && at(last) == 255) --last;
    return std::pair{first + 1 - ink(at(first)), last + ink(at(last))};
  };
  const int middleRow = static_cast<int>(210 * pxPerMm);
  const int middleColumn = static_cast<int>(60 * pxPerMm);
  const auto [left, right] = edges([&](int x) { return page.At(x, middleRow); },
                                   static_cast<int>(5 * pxPerMm), static_cast<int>(115 * pxPerMm));
  const auto [top, bottom] = edges([&](int y) { return page.At(middleColumn, y); },
                                   static_cast<int>(155 * pxPerMm), static_cast<int>(265 * pxPerMm));
  EXPECT_NEAR((right - left) / pxPerMm, 100, 0.1);
  EXPECT_NEAR((bottom - top) / pxPerMm, 100, 0.1);
  EXPECT_NEAR(left / pxPerMm, 10, 0.1);
  EXPECT_NEAR(top / pxPerMm, 160, 0.1);
}

// The grey pixels of the columns [x0, x0 + w) and rows [y0, y0 + h).
std::string Strip(const Grey& g, int x0, int y0, int w, int h) {
  std::string s;
  for (int y = y0; y < y0 + h; ++y) s += g.pixels.substr(static_cast<std::size_t>(y) * g.width + x0, w);
  return s;
}

TEST_F(TemplateFiles, NeighbouringTilesAgreeInTheirOverlap) {
  // At 254 dpi a millimetre is 10 pixels, so both pages place the common strip
  // on whole pixels; the strips must then be equal pixel for pixel. The
  // initial pattern's 6 × 2 tiles have neighbours side by side and one above
  // the other, with and without the outline in their strip.
  const Layout drawing = OnePartLayout(Gore(Calculated(kInitial)).part);
  const TileGrid grid = LayOutTiles(drawing, Paper::A4);
  const std::string pdf = Pdf(kInitial, {}, Paper::A4);
  const int frameW = 190 * kPxPerMm254, frameH = 277 * kPxPerMm254, margin = 10 * kPxPerMm254;
  const int overlap = 10 * kPxPerMm254;
  std::vector<Grey> pages(grid.pages.size());
  auto page = [&](std::size_t k) -> const Grey& {
    if (pages[k].pixels.empty()) pages[k] = Render(pdf, static_cast<int>(k) + 2, 254);
    return pages[k];
  };
  int besidesWithLine = 0, belowWithLine = 0;
  for (std::size_t a = 0; a < grid.pages.size(); ++a) {
    for (std::size_t b = a + 1; b < grid.pages.size(); ++b) {
      const Tile& ta = grid.pages[a];
      const Tile& tb = grid.pages[b];
      const bool besides = ta.row == tb.row && ta.column + 1 == tb.column;
      const bool below = ta.column == tb.column && ta.row + 1 == tb.row;
      if (!besides && !below) continue;
      const std::string sa = besides ? Strip(page(a), margin + frameW - overlap, margin, overlap, frameH)
                                     : Strip(page(a), margin, margin + frameH - overlap, frameW, overlap);
      const std::string sb = besides ? Strip(page(b), margin, margin, overlap, frameH)
                                     : Strip(page(b), margin, margin, frameW, overlap);
      EXPECT_TRUE(sa == sb) << "pages " << a + 2 << " and " << b + 2;
      const Box common{std::max(ta.area.minX, tb.area.minX), std::max(ta.area.minY, tb.area.minY),
                       std::min(ta.area.maxX, tb.area.maxX), std::min(ta.area.maxY, tb.area.maxY)};
      if (HoldsLine(drawing, common)) (besides ? besidesWithLine : belowWithLine) += 1;
    }
  }
  EXPECT_GT(besidesWithLine, 0);
  EXPECT_GT(belowWithLine, 0);
}

TEST_F(TemplateFiles, TilesShowTheOutlineAtFullSize) {
  // Points of the outline, mapped to the page by the tile's own area, find ink
  // within 0.2 mm on a 254 dpi render: the scale, the offset and the y flip.
  const Part part = Gore(Calculated(kInitial), {4, 5}).part;
  const std::vector<Edge>& edges = part.cut().edges;
  const TileGrid grid = LayOutTiles(OnePartLayout(part), Paper::A4);
  const std::string pdf = Pdf(kInitial, {4, 5}, Paper::A4);
  std::vector<bool> found(edges.size());
  for (std::size_t k = 0; k < grid.pages.size(); ++k) {
    const Grey g = Render(pdf, static_cast<int>(k) + 2, 254);
    const Box& a = grid.pages[k].area;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      for (const Point& p : {EdgeStart(edges[i])}) {
        if (p.x < a.minX + 1 || p.x > a.maxX - 1 || p.y < a.minY + 1 || p.y > a.maxY - 1) continue;
        const int x = static_cast<int>(std::lround((10 + p.x - a.minX) * kPxPerMm254));
        const int y = static_cast<int>(std::lround((10 + a.maxY - p.y) * kPxPerMm254));
        int darkest = 255;
        for (int dy = -2; dy <= 2; ++dy) {
          for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, g.At(x + dx, y + dy));
        }
        EXPECT_LT(darkest, 64) << "page " << k + 2;
        found[i] = true;
      }
    }
  }
  // Each corner of the gore lies well inside some tile.
  EXPECT_EQ(found, std::vector<bool>(edges.size(), true));
}

TEST_F(TemplateFiles, EveryTileCarriesTheAlignmentCrossesOfItsFrame) {
  // A cross stands wherever two tile edges meet, the grid's outer edges
  // included, but for its four corners. Each tile whose frame holds a cross
  // shows its four arms, 1.5 mm from the centre and dark on a 254 dpi render;
  // at the frame's edge an arm reaches on into the margin.
  const TileGrid grid = LayOutTiles(OnePartLayout(Gore(Calculated(kInitial)).part), Paper::A4);
  const std::string pdf = Pdf(kInitial, {}, Paper::A4);
  std::vector<double> xs, ys;
  for (int c = 0; c < grid.columns; ++c) xs.insert(xs.end(), {c * grid.stepX, c * grid.stepX + grid.tileWidth});
  for (int r = 0; r < grid.rows; ++r) ys.insert(ys.end(), {r * grid.stepY, r * grid.stepY + grid.tileHeight});
  for (auto* edges : {&xs, &ys}) {
    std::sort(edges->begin(), edges->end());
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  const int arm = 15;  // pixels
  int outerCrossesSeen = 0;
  for (std::size_t k = 0; k < grid.pages.size(); ++k) {
    const Tile& tile = grid.pages[k];
    const double left = (tile.column - 1) * grid.stepX, top = (tile.row - 1) * grid.stepY;
    const Grey g = Render(pdf, static_cast<int>(k) + 2, 254);
    for (const double x : xs) {
      for (const double y : ys) {
        const bool outerX = x == xs.front() || x == xs.back();
        const bool outerY = y == ys.front() || y == ys.back();
        if ((outerX && outerY) || x < left || x > left + grid.tileWidth || y < top || y > top + grid.tileHeight) {
          continue;
        }
        const int px = static_cast<int>(std::lround((10 + x - left) * kPxPerMm254));
        const int py = static_cast<int>(std::lround((10 + y - top) * kPxPerMm254));
        for (const auto& [dx, dy] : {std::pair{-arm, 0}, {arm, 0}, {0, -arm}, {0, arm}}) {
          int darkest = 255;
          for (int ey = -1; ey <= 1; ++ey) {
            for (int ex = -1; ex <= 1; ++ex) darkest = std::min(darkest, g.At(px + dx + ex, py + dy + ey));
          }
          EXPECT_LT(darkest, 128) << "page " << k + 2 << ", the cross at " << x << ", " << y << " mm, arm "
                                  << dx << ", " << dy;
        }
        outerCrossesSeen += outerX || outerY;
      }
    }
  }
  EXPECT_GT(outerCrossesSeen, 0);
}

TEST_F(TemplateFiles, PlotterIsOnePageOfTheExtentWithMargins) {
  for (const GoreSplit& gore : {GoreSplit{}, GoreSplit{3, 10}}) {
    const Box extent = Gore(Calculated(kInitial), gore).part.extent();
    const auto sizes = PageSizes(Pdf(kInitial, gore, Paper::Plotter));
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].first, static_cast<double>(extent.width() + 20) * 72 / 25.4, 0.01);
    EXPECT_NEAR(sizes[0].second, static_cast<double>(extent.height() + 20) * 72 / 25.4, 0.01);
  }
}

// A tile page draws its own window of the sheet, not the whole sheet hidden
// behind a clip: a page of the 207-page template of Dn 5 m has about as many
// subpaths, as poppler reads them (pdftocairo's SVG), as one of the 13-page
// initial template, also with 359 bend lines, of which a page shows those
// that reach it. Drawing the whole sheet on every page made a template's time
// grow with the square of its pages.
TEST_F(TemplateFiles, ATilePageDrawsOnlyItsWindow) {
  const auto subpaths = [&](const std::string& pdf, int page) {
    const std::string number = std::to_string(page);
    Shell("pdftocairo -svg -f " + number + " -l " + number + " '" + pdf + "' page.svg");
    const std::string svg = ReadFile("page.svg");
    std::size_t count = 0;
    for (std::size_t at = svg.find("M "); at != std::string::npos; at = svg.find("M ", at + 1)) ++count;
    return count;
  };
  const std::size_t small = subpaths(Pdf(kInitial, {}, Paper::A4, "small.pdf"), 7);
  for (int bendLines : {0, 360}) {
    const std::string large =
        Pdf({"2500", "5000", "3750", "5", "0"}, {}, Paper::A4, "large.pdf", "5000x2500x3750x5", bendLines);
    ASSERT_EQ(PageSizes(large).size(), 208u);
    for (int page : {2, 100, 207}) EXPECT_LT(subpaths(large, page), 2 * small) << "page " << page;
  }
}

// A PDF page is at most 200 in (5080 mm) on a side, as readers take it without
// a user unit: a larger plotter page is refused, pointing to the tiles.
TEST_F(TemplateFiles, APlotterPageOver5080mmIsRefused) {
  const struct {
    long double width, height;  // the pattern's extent; the page is 20 mm more
    const char* refusedSize;    // none: written
  } cases[] = {
      {5060, 100, nullptr},
      {100, 5060, nullptr},
      {5060.01L, 100, "5080.01 × 120.00"},
      {100, 5060.01L, "120.00 × 5080.01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.width));
    const Layout drawing = Rectangle(0, 0, c.width, c.height);
    try {
      const std::string bytes = TemplatePdfBytes(LayOutOnPaper(drawing, Paper::Plotter), {"p", {}});
      EXPECT_EQ(c.refusedSize, nullptr);
      std::ofstream("p.pdf", std::ios::binary) << bytes;
      const auto sizes = PageSizes("p.pdf");
      ASSERT_EQ(sizes.size(), 1u);
      EXPECT_NEAR(std::max(sizes[0].first, sizes[0].second), 14400, 0.01);
    } catch (const PlatformError& e) {
      ASSERT_NE(c.refusedSize, nullptr);
      const std::string size = c.refusedSize;
      EXPECT_EQ(e.what(), Tr(Text::PlotterPageTooLarge, {size.substr(0, size.find(' ')),
                                                         size.substr(size.rfind(' ') + 1), "5080"}));
    }
  }
  // Dn 10 m on one page would be 26.5 m wide: nothing is written.
  const FieldTexts large{"5000", "10000", "7500", "5", "0"};
  EXPECT_THROW(Pdf(large, {}, Paper::Plotter), PlatformError);
  EXPECT_FALSE(fs::exists("t.pdf"));
}

// No text on any page is smaller than 2.5 mm, as poppler's word boxes show. The
// cases: the initial template; Dn 5 m, whose map has cells too small for page
// numbers; a stem too long for the tile pages' corner; the plotter page of 100
// narrow gores, whose label goes up the left margin.
TEST_F(TemplateFiles, NoTextIsSmallerThan2Point5mm) {
  const std::string longStem(24, '4');
  const struct {
    const char* what;
    FieldTexts texts;
    GoreSplit gore;
    Paper paper;
    std::string stem;
    const char* read;  // a text the pages must show
    Language language = Language::Russian;
  } cases[] = {
      {"initial", kInitial, {}, Paper::A4, "400x200x300x0.5", "колонка 6"},
      {"Dn 5 m", {"2500", "5000", "3750", "5", "0"}, {}, Paper::A4, "5000x2500x3750x5",
       "листов: 207 (рядов 22, колонок 74)"},
      {"a long stem", kInitial, {}, Paper::A4, longStem + "_" + longStem, "4444…4444"},
      {"100 gores on the plotter", kInitial, {100, 0}, Paper::Plotter, "400x200x300x0.5_100seg",
       "400x200x300x0.5_100seg · 1:1 · вырезать 100 шт."},
      {"Dn 5 m in English", {"2500", "5000", "3750", "5", "0"}, {}, Paper::A4, "5000x2500x3750x5",
       "207 pages (22 rows, 74 columns)", Language::English},
      {"100 gores on the plotter in English", kInitial, {100, 0}, Paper::Plotter, "400x200x300x0.5_100seg",
       "400x200x300x0.5_100seg · 1:1 · cut 100 pieces", Language::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Language previous = CurrentLanguage();
    SetLanguage(c.language);
    const std::string pdf = Pdf(c.texts, c.gore, c.paper, "t.pdf", c.stem);
    SetLanguage(previous);
    const std::vector<Word> words = Words(pdf);
    ASSERT_FALSE(words.empty());
    for (const Word& w : words) {
      const double size = (w.upright ? w.width : w.height) / kBoxPerEm / kPointsPerMm;
      EXPECT_GE(size, 2.5 - 1e-3) << "page " << w.page << ": " << w.text;
    }
    EXPECT_NE(Shell("pdftotext '" + pdf + "' -").find(c.read), std::string::npos) << c.read;
  }
}

TEST_F(TemplateFiles, EqualInputsGiveEqualBytes) {
  const std::string a = ReadFile(Pdf(kInitial, {2, 5}, Paper::A4, "a.pdf"));
  const std::string b = ReadFile(Pdf(kInitial, {2, 5}, Paper::A4, "b.pdf"));
  EXPECT_FALSE(a.empty());
  EXPECT_TRUE(a == b);
}

TEST_F(TemplateFiles, NothingIsWrittenWhenTheSelfCheckOrTheFolderFails) {
  // A broken record fails the self-check while the part is built, before any writer.
  RaschetData data = Calculated(kInitial);
  data.B1 += 1;
  EXPECT_THROW(Gore(data), PlatformError);
  data = Calculated(kInitial);
  const Layout drawing = OnePartLayout(Gore(data).part);
  EXPECT_THROW(WriteTemplatePdf("missing/t.pdf", LayOutOnPaper(drawing, Paper::A4), {"t", {}}), PlatformError);
  EXPECT_THROW(WriteSvg("missing/t.svg", drawing), PlatformError);
  EXPECT_TRUE(fs::is_empty(dir_));
}

// The mark line has one dash, in millimetres, whatever the medium: the DXF's
// DASHED line type read by ezdxf, the SVG's dash array read by Python, and the
// plotter PDF's read by poppler (pdftocairo, its SVG in points).
TEST_F(TemplateFiles, TheMarkLineHasOneDashInEveryMedium) {
  const RaschetData data = Calculated(kInitial);
  const ConcentricPattern pattern = Gore(data, {4, 5});
  const Layout drawing = OnePartLayout(pattern.part);
  WriteDxfFile("p.dxf", drawing);
  WriteSvg("p.svg", drawing);
  WriteTemplatePdf("p.pdf", LayOutOnPaper(drawing, Paper::Plotter), {"p", TemplateFigures(data, pattern)});
  Shell("pdftocairo -svg p.pdf pdf.svg");
  const std::string dashArrays = "python3 -c \"import re,sys; print(*re.findall('stroke-dasharray:([^;]+)', "
                                 "open(sys.argv[1]).read()))\" ";
  const struct {
    const char* medium;
    std::string read;
    double unitsPerMm;
  } media[] = {
      {"DXF", Shell("/usr/bin/python3 -c \"import ezdxf; print(*ezdxf.readfile('p.dxf')"
                    ".linetypes.get('DASHED').simplified_line_pattern())\""), 1},
      {"SVG", Shell(dashArrays + "p.svg"), 1},
      {"PDF", Shell(dashArrays + "pdf.svg"), kPointsPerMm},
  };
  for (const auto& m : media) {
    SCOPED_TRACE(m.medium);
    const std::vector<double> dash = Numbers(m.read);
    ASSERT_EQ(dash.size(), 2u) << m.read;
    EXPECT_NEAR(dash[0] / m.unitsPerMm, kMarkDash.stroke, 1e-4);
    EXPECT_NEAR(dash[1] / m.unitsPerMm, kMarkDash.gap, 1e-4);
  }
}

// Bend lines: dashed in their own dash in the SVG and the PDF (read back by
// Python and pdftocairo), and numbered in the PDF just beyond their outer ends
// (poppler's word boxes), on the plotter page and on the tiles alike.
TEST_F(TemplateFiles, BendLinesAreDashedAndNumberedAtTheirOuterEnds) {
  const RaschetData data = Calculated(kInitial);
  const ConcentricPattern pattern = BuildConcentricPattern(data, {}, 6);
  const Layout drawing = OnePartLayout(pattern.part);
  WriteSvg("b.svg", drawing);
  const PaperLayout plotter = LayOutOnPaper(drawing, Paper::Plotter);
  WriteTemplatePdf("b.pdf", plotter, {"b", TemplateFigures(data, pattern)});
  WriteTemplatePdf("t.pdf", LayOutOnPaper(drawing, Paper::A4), {"t", TemplateFigures(data, pattern)});
  Shell("pdftocairo -svg b.pdf pdf.svg");
  const std::string dashArrays = "python3 -c \"import re,sys; print(*re.findall('stroke-dasharray:([^;]+)', "
                                 "open(sys.argv[1]).read()))\" ";
  for (const auto& [medium, file, unitsPerMm] : {std::tuple{"SVG", "b.svg", 1.0}, {"PDF", "pdf.svg", kPointsPerMm}}) {
    SCOPED_TRACE(medium);
    const std::vector<double> dash = Numbers(Shell(dashArrays + file));
    ASSERT_EQ(dash.size(), 2u);
    EXPECT_NEAR(dash[0] / unitsPerMm, kBendDash.stroke, 1e-4);
    EXPECT_NEAR(dash[1] / unitsPerMm, kBendDash.gap, 1e-4);
  }
  // The plotter page shows the drawing's extent with its margin, y down.
  const Box extent = DrawnExtent(drawing);
  const std::string xml = Shell("pdftotext -bbox b.pdf -");
  ASSERT_EQ(pattern.part.bends().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const std::string number = ">" + std::to_string(i + 1) + "</word>";
    const std::size_t word = xml.rfind("<word ", xml.find(number));
    ASSERT_NE(xml.find(number), std::string::npos);
    const auto at = [&](const char* name) {
      const std::size_t from = xml.find(std::string(name) + "=\"", word) + std::strlen(name) + 2;
      return Number(std::string_view(xml).substr(from, xml.find('"', from) - from)) / kPointsPerMm;
    };
    const Point outer = EdgeEnd(pattern.part.bends()[i].edges.back());
    const double x = static_cast<double>(outer.x - extent.minX + kPlotterMargin);
    const double y = static_cast<double>(extent.maxY + kPlotterMargin - outer.y);
    const double cx = (at("xMin") + at("xMax")) / 2, cy = (at("yMin") + at("yMax")) / 2;
    EXPECT_LT(std::hypot(cx - x, cy - y), 6);
  }
  const std::string tiles = Shell("pdftotext t.pdf -");
  EXPECT_NE(tiles.find(Tr(Text::TemplateBendLegend)), std::string::npos);
}

// The eccentric gores in a row with 11 bend lines each, on the plotter page, on
// A4 tiles and in the SVG (read by librsvg, which writes it out as PDF),
// rendered by poppler at 127 dpi: each cubic of the cuts finds ink where the
// page's window maps it, within 0.4 mm; each bend line is dashed where it lies
// (ink along a stretch of it, with gaps) and nowhere 1.5 mm beside it; on the
// plotter page each gore's number lies at the middle its builder gave it.
TEST_F(TemplateFiles, EccentricGoresAndTheirBendLinesLieWhereTheWindowMapsThem) {
  constexpr int kDpi = 127;
  const double pxPerMm = kDpi / 25.4;
  const Layout row = EccentricRow(SeamAt::Shortest, {4, 10}, 12);
  const Box extent = DrawnExtent(row);
  enum class Medium { Plotter, Tiles, Svg };
  for (const Medium medium : {Medium::Plotter, Medium::Tiles, Medium::Svg}) {
    SCOPED_TRACE(medium == Medium::Plotter ? "plotter" : medium == Medium::Tiles ? "A4" : "SVG");
    // Each page's window of the drawing and the drawing point at its top-left corner.
    struct Window {
      int page;
      Box shown;
      Point corner;
    };
    std::vector<Window> windows;
    std::string pdf = (dir_ / "e.pdf").string();
    if (medium == Medium::Plotter) {
      WriteTemplatePdf("e.pdf", LayOutOnPaper(row, Paper::Plotter), {"e", {}});
      windows.push_back({1, extent, {extent.minX - kPlotterMargin, extent.maxY + kPlotterMargin}});
    } else if (medium == Medium::Tiles) {
      const PaperLayout laid = LayOutOnPaper(row, Paper::A4);
      WriteTemplatePdf("e.pdf", laid, {"e", {}});
      for (std::size_t k = 0; k < laid.tiles.pages.size(); ++k) {
        const Box& a = laid.tiles.pages[k].area;
        windows.push_back({static_cast<int>(k) + 2, Grown(a, -1), {a.minX - kPageMargin, a.maxY + kPageMargin}});
      }
    } else {
      WriteSvg("e.svg", row);
      Shell("rsvg-convert -f pdf -o s.pdf e.svg");
      pdf = (dir_ / "s.pdf").string();
      windows.push_back({1, extent, {extent.minX - kSvgClearance, extent.maxY + kSvgClearance}});
    }
    std::vector<int> bendSeen;
    for (const Window& w : windows) {
      const Grey g = Render(pdf, w.page, kDpi);
      // The darkest pixel within r pixels of the drawing point.
      const auto darkest = [&](const Point& p, int r) {
        const int x = static_cast<int>(std::lround(static_cast<double>(p.x - w.corner.x) * pxPerMm));
        const int y = static_cast<int>(std::lround(static_cast<double>(w.corner.y - p.y) * pxPerMm));
        int d = 255;
        for (int dy = -r; dy <= r; ++dy) {
          for (int dx = -r; dx <= r; ++dx) d = std::min(d, g.At(x + dx, y + dy));
        }
        return d;
      };
      int bend = 0;
      for (const Placement& placement : row.placements) {
        const Part& part = row.parts.at(placement.part);
        for (const Edge& edge : Placed(part.cut().edges, placement.transform)) {
          const Cubic* cubic = std::get_if<Cubic>(&edge);
          for (const long double t : {0.25L, 0.5L, 0.75L}) {
            if (cubic == nullptr || !Contains(w.shown, CubicPoint(*cubic, t))) continue;
            EXPECT_LT(darkest(CubicPoint(*cubic, t), 2), 128) << "page " << w.page;
          }
        }
        for (const Path& line : part.bends()) {
          bendSeen.resize(std::max<std::size_t>(bendSeen.size(), bend + 1));
          const std::vector<Edge> placed = Placed(line.edges, placement.transform);
          const Point inner = EdgeStart(placed.front()), outer = EdgeEnd(placed.back());
          const Point along = (inner - outer) * (1 / Distance(inner, outer));
          const Point aside{-along.y * 1.5L, along.x * 1.5L};
          // From 15 % to 35 % of the way in from the outer end, clear of the number.
          int shown = 0, inked = 0, besideInked = 0;
          for (long double at = 0.15L; at <= 0.35L; at += 0.25L / Distance(inner, outer)) {
            const Point p = outer + (inner - outer) * at;
            if (!Contains(w.shown, p)) continue;
            ++shown;
            // Black ink only: the tiles' edges are grey, 0.45 at the darkest.
            inked += darkest(p, 2) < 100;
            besideInked += darkest(p + aside, 1) < 100;
          }
          if (shown >= 60) {  // 15 mm, longer than a dash and its gap
            SCOPED_TRACE("page " + std::to_string(w.page) + ", bend line " + std::to_string(bend));
            EXPECT_GT(inked, shown / 2);
            EXPECT_LT(inked, shown * 95 / 100);
            EXPECT_EQ(besideInked, 0);
            bendSeen[bend] = 1;
          }
          ++bend;
        }
      }
    }
    EXPECT_EQ(bendSeen, std::vector<int>(44, 1));
    if (medium == Medium::Plotter) {
      const std::vector<Word> words = Words(pdf);
      for (const Placement& placement : row.placements) {
        const Point at = placement.transform.Apply(row.parts.at(placement.part).label()->at);
        const double x = static_cast<double>(at.x - windows[0].corner.x);
        const double y = static_cast<double>(windows[0].corner.y - at.y);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& word) {
          return word.text == std::to_string(placement.number) &&
                 std::hypot(word.centreX / kPointsPerMm - x, word.centreY / kPointsPerMm - y) < 2;
        })) << "gore " << placement.number;
      }
    }
  }
}

// The eccentric template's cover gives the offset, the seam's generator, both
// generators, the extent and the angle of the development, and the split into
// gores that differ; no page asks to cut a count, since each gore
// is cut once by its number; no text is smaller than 2.5 mm.
TEST_F(TemplateFiles, TheEccentricCoverShowsTheOffsetTheSeamAndTheGenerators) {
  const struct {
    SeamAt seam;
    GoreSplit split;
    std::vector<std::string> cover;
  } cases[] = {
      {SeamAt::Shortest, {4, 10},
       {"Dn = 400.5 мм", "Смещение осей e = 100 мм", "шов по кратчайшей образующей", "образующие 300.00 и 360.56 мм",
        "Развертка 962.62 × 541.99 мм", "угол развертки 106.68°", "Сегментов: 4", "припуск на шов 10 мм",
        "каждый по одному"}},
      {SeamAt::Longest, {}, {"Dv = 200.5 мм", "шов по длиннейшей образующей", "Развертка 1156.93 × 384.72 мм",
                             "Сегментов: 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cover[1]);
    const EccentricPattern pattern = Eccentric(c.seam, c.split, 12);
    const std::vector<std::string> figures = EccentricTemplateFigures(Calculated(kEccentric), pattern);
    WriteTemplatePdf("e.pdf", LayOutOnPaper(PartRow(pattern.gores), Paper::A4), {"e", figures});
    WriteTemplatePdf("p.pdf", LayOutOnPaper(PartRow(pattern.gores), Paper::Plotter), {"p", figures});
    const std::string cover = PageText("e.pdf", 1);
    for (const std::string& expected : c.cover) {
      EXPECT_NE(cover.find(expected), std::string::npos) << expected << " in\n" << cover;
    }
    for (const char* pdf : {"e.pdf", "p.pdf"}) {
      EXPECT_EQ(Shell(std::string("pdftotext ") + pdf + " -").find("вырезать"), std::string::npos) << pdf;
      for (const Word& w : Words(pdf)) {
        const double size = (w.upright ? w.width : w.height) / kBoxPerEm / kPointsPerMm;
        EXPECT_GE(size, 2.5 - 1e-3) << pdf << ", page " << w.page << ": " << w.text;
      }
    }
  }
}

// ---- The SVG, read by Python's XML reader and by librsvg -------------------

TEST_F(TemplateFiles, SvgIsTheExtentPlus5mmAtTrueSize) {
  struct Case {
    FieldTexts texts;
    GoreSplit gore;
  } const cases[] = {{kInitial, {}}, {kWide, {}}, {kInitial, {6, 12.5}}};
  for (const Case& c : cases) {
    const RaschetData data = Calculated(c.texts);
    const Part part = Gore(data, c.gore).part;
    WriteSvg("p.svg", OnePartLayout(part));
    // Width, height, the number of paths, of dashed paths and of texts.
    const std::string read = Shell(
        "python3 -c \"import xml.etree.ElementTree as E; r=E.parse('p.svg').getroot(); "
        "n='{http://www.w3.org/2000/svg}'; p=list(r.iter(n+'path')); "
        "print(r.get('width'), r.get('height'), len(p), "
        "sum('dasharray' in x.get('style','') for x in p), len(list(r.iter(n+'text'))))\"");
    std::vector<std::string> words;
    for (std::size_t at = 0, end; at < read.size(); at = end + 1) {
      end = read.find_first_of(" \n", at);
      if (end == std::string::npos) end = read.size();
      words.push_back(read.substr(at, end - at));
    }
    ASSERT_GE(words.size(), 5u) << read;
    ASSERT_EQ(words[0].substr(words[0].size() - 2), "mm");
    ASSERT_EQ(words[1].substr(words[1].size() - 2), "mm");
    const double width = static_cast<double>(part.extent().width()) + 10;
    const double height = static_cast<double>(part.extent().height()) + 10;
    EXPECT_NEAR(Number(words[0].substr(0, words[0].size() - 2)), width, 0.01);
    EXPECT_NEAR(Number(words[1].substr(0, words[1].size() - 2)), height, 0.01);
    EXPECT_EQ(words[2], part.marks().empty() ? "1" : "2");
    EXPECT_EQ(words[3], part.marks().empty() ? "0" : "1");
    EXPECT_EQ(words[4], "0");
    // librsvg opens it at its true size: 96 pixels to the inch.
    const std::string png = Shell("rsvg-convert p.svg | python3 -c \"import sys,struct; "
                                "d=sys.stdin.buffer.read(); print(*struct.unpack('>II', d[16:24]))\"");
    const std::size_t space = png.find(' ');
    EXPECT_NEAR(Number(png.substr(0, space)), width * 96 / 25.4, 1);
    EXPECT_NEAR(Number(png.substr(space + 1, png.size() - space - 2)), height * 96 / 25.4, 1);
  }
}

}  // namespace
