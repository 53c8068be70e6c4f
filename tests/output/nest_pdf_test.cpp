// The nesting's PDF overview, read back by poppler: a page per distinct sheet
// layout, its texts, the sheet fitted to the page and each copy's number where
// the copy lies on the drawn sheet.

#include "output/nest_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/errors.h"
#include "core/raschet.h"
#include "core/shapes/eccentric_cone.h"
#include "output/cairo_canvas.h"
#include "tests/output/in_temp_dir.h"
#include "tests/output/poppler.h"

using namespace perekhod;

namespace {

class NestOverview : public InTempDir {};

Part RectanglePart(long double width, long double height, int quantity = 1) {
  PartDraft p;
  const Point a{0, 0}, b{width, 0}, c{width, height}, d{0, height};
  p.cut.edges = {Line{a, b}, Line{b, c}, Line{c, d}, Line{d, a}};
  p.quantity = quantity;
  return MakePart(p, 1e-9L);
}

Nest Nested(const std::variant<Nest, NestFailure>& result) {
  EXPECT_TRUE(std::holds_alternative<Nest>(result));
  return std::get<Nest>(result);
}

// The drawn sheet's outer edges on a page rendered at 200 dpi, in mm from the
// page's top-left corner: the first and last dark pixels across and down the
// drawing area, 60 mm from the page's top and left edges, clear of the texts.
struct Drawn {
  double left, top, right, bottom;
};

Drawn DrawnSheet(const std::string& pdf, int page) {
  constexpr int kDpi = 200;
  const double pxPerMm = kDpi / 25.4;
  const Grey g = Render(pdf, page, kDpi);
  const int row = static_cast<int>(60 * pxPerMm), column = static_cast<int>(60 * pxPerMm);
  const int top = static_cast<int>(26 * pxPerMm), bottom = static_cast<int>(196 * pxPerMm);
  const auto dark = [&](int x, int y) { return g.At(x, y) < 128; };
  Drawn d{};
  int x = 0;
  while (x < g.width && !dark(x, row)) ++x;
  d.left = x / pxPerMm;
  x = g.width - 1;
  while (x > 0 && !dark(x, row)) --x;
  d.right = (x + 1) / pxPerMm;
  int y = top;
  while (y < bottom && !dark(column, y)) ++y;
  d.top = y / pxPerMm;
  y = bottom;
  while (y > top && !dark(column, y)) --y;
  d.bottom = (y + 1) / pxPerMm;
  return d;
}

// Rectangles of 290 × 190 on a sheet taken either way: the portrait sheet is
// drawn turned (its corner (0, 0) at the top left, W running down), the
// landscape one as it is. A page per layout, A4 landscape; the titles count
// the sheets in Russian; each copy's number lies where the copy's
// label falls on the drawn sheet, within 0.5 mm; no text is smaller than 2.5 mm.
TEST_F(NestOverview, APagePerLayoutWithTheSheetFittedAndThePartsNumbered) {
  const struct {
    Sheet sheet;
    int quantity;
    std::vector<std::string> titles;
    std::vector<std::string> figures;
    std::string summary;
  } cases[] = {
      {{1250, 2500},
       100,
       {"Раскладка 1 из 2: 2 листа 1250 × 2500 мм", "Раскладка 2 из 2: 1 лист 1250 × 2500 мм"},
       {"Деталей на листе: 48, использование листа 85 %", "Деталей на листе: 4, использование листа 7 %"},
       "Раскрой: 3 листа 1250 x 2500 мм (раскладка 1 × 2, раскладка 2 × 1), деталей 100, использование 59 %"},
      {{2500, 1250},
       240,
       {"Раскладка 1 из 1: 5 листов 2500 × 1250 мм"},
       {"Деталей на листе: 48, использование листа 85 %"},
       "Раскрой: 5 листов 2500 x 1250 мм (раскладка 1 × 5), деталей 240, использование 85 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titles.front());
    const Nest nest = Nested(NestEqualParts(RectanglePart(290, 190), c.quantity, {c.sheet, 10, 10}));
    ASSERT_EQ(nest.layouts.size(), c.titles.size());
    WriteNestPdf("n.pdf", nest, "400x200x300x0.5_nest");
    const std::string pdf = (dir_ / "n.pdf").string();
    EXPECT_EQ(NestPdfBytes(nest, "400x200x300x0.5_nest"), Read("n.pdf"));

    const auto sizes = PageSizes(pdf);
    ASSERT_EQ(sizes.size(), nest.layouts.size());
    for (const auto& [w, h] : sizes) {
      EXPECT_NEAR(w, 841.89, 0.01);
      EXPECT_NEAR(h, 595.276, 0.01);
    }
    const std::vector<Word> words = Words(pdf);
    for (const Word& w : words) {
      const double size = (w.upright ? w.width : w.height) / kBoxPerEm / kPointsPerMm;
      EXPECT_GE(size, 2.5 - 1e-3) << "page " << w.page << ": " << w.text;
    }
    const bool turned = c.sheet.length > c.sheet.width;
    for (std::size_t k = 0; k < nest.layouts.size(); ++k) {
      const int page = static_cast<int>(k) + 1;
      const std::string text = PageText(pdf, page);
      for (const std::string& expected : {c.titles[k], c.figures[k], c.summary, std::string("400x200x300x0.5_nest"),
                                          std::string("1250 мм"), std::string("2500 мм")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
      }
      // The sheet drawn in its proportions, turned when portrait, as large as
      // the page's width between its margins allows.
      const Drawn d = DrawnSheet(pdf, page);
      EXPECT_NEAR((d.right - d.left) / (d.bottom - d.top), 2500.0 / 1250, 0.01);
      EXPECT_GE(d.left, 9.8);
      EXPECT_LE(d.right, 287.2);
      EXPECT_GT(d.right - d.left, 250);
      // Each copy's number at its middle, mapped by the drawn sheet.
      const Layout& sheet = nest.layouts[k].layout;
      std::vector<const Word*> numbers;
      for (const Word& w : words) {
        if (w.page == page && !w.text.empty() && std::all_of(w.text.begin(), w.text.end(), ::isdigit) &&
            w.height / kBoxPerEm / kPointsPerMm < 7) {
          numbers.push_back(&w);
        }
      }
      for (const Placement& p : sheet.placements) {
        SCOPED_TRACE(p.number);
        const Point middle = p.transform.Apply(sheet.parts.at(p.part).label()->at);
        const double sx = static_cast<double>(middle.x), sy = static_cast<double>(middle.y);
        const double x = turned ? d.left + sy / 2500 * (d.right - d.left) : d.left + sx / 2500 * (d.right - d.left);
        const double y = turned ? d.top + sx / 1250 * (d.bottom - d.top) : d.bottom - sy / 1250 * (d.bottom - d.top);
        const auto found = std::find_if(numbers.begin(), numbers.end(), [&](const Word* w) {
          return w->text == std::to_string(p.number) &&
                 std::hypot(w->centreX / kPointsPerMm - x, w->centreY / kPointsPerMm - y) < 0.5;
        });
        EXPECT_NE(found, numbers.end()) << "at " << x << ", " << y << " mm";
      }
    }
  }
}

// The eccentric transition's gores, which differ, on sheets: every page
// numbers its copies from 1, and nothing is written into a missing folder.
TEST_F(NestOverview, DifferingPartsAreNumberedOnEveryPage) {
  RaschetData data;
  ASSERT_FALSE(Raschet(data, FieldTexts{"200.5", "400.5", "300", "0.5", "0"}).has_value());
  const std::vector<Part> gores = BuildEccentricPattern(data, {100, SeamAt::Shortest}, {4, 0}).gores;
  const Nest nest = Nested(NestParts(gores, {{700, 500}, 10, 10}));
  ASSERT_GE(nest.layouts.size(), 2u);
  WriteNestPdf("e.pdf", nest, "e");
  const std::string pdf = (dir_ / "e.pdf").string();
  ASSERT_EQ(PageSizes(pdf).size(), nest.layouts.size());
  const std::vector<Word> words = Words(pdf);
  for (std::size_t k = 0; k < nest.layouts.size(); ++k) {
    SCOPED_TRACE(k);
    std::vector<std::string> seen;
    for (const Word& w : words) {
      if (w.page == static_cast<int>(k) + 1) seen.push_back(w.text);
    }
    for (const Placement& p : nest.layouts[k].layout.placements) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), std::to_string(p.number)), seen.end()) << p.number;
    }
  }
  EXPECT_THROW(WriteNestPdf("missing/e.pdf", nest, "e"), PlatformError);
  EXPECT_EQ(Entries(), std::vector<std::string>{"e.pdf"});
}

}  // namespace
