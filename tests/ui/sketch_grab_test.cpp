// The window's picture: the sketches' lines lie where their tables put them, and
// an opaque label hides the part of a line under it.

#include <QImage>

#include "tests/ui/form1_fixture.h"

using namespace perekhod;

namespace {

// A black line pixel within a pixel of (x, y); rasterisation may move a line by one.
bool LineNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (qGray(image.pixel(x + dx, y + dy)) < 96) return true;
  return false;
}

TEST_F(Form1Test, SketchLinesLieWhereTheTablesPutThem) {
  struct Point {
    const char* what;
    int x, y;
  };
  struct Row {
    const char* name;
    const char *dv, *dn, *h, *s;
    std::vector<Point> lines;
  };
  const Row rows[] = {
      {"type 1",
       "200",
       "400",
       "300",
       "0.5",
       {{"small end", 109, 200},
        {"large end", 206, 230},
        {"axis dash", 120, 178},
        {"type-1 straight edge", 620, 196},
        {"type-1 B1 dimension line", 600, 284}}},
      {"type 2",
       "100",
       "1000",
       "50",
       "1",
       {{"type-2 outer arc at 45°", 610, 121},
        {"type-2 B1 dimension line", 600, 291},
        {"type-2 left edge beside Label2Grad", 445, 250}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetTexts(row.dv, row.dn, row.h, row.s);
    Calculate();
    const QImage image = form.grab().toImage();
    for (const Point& p : row.lines) EXPECT_TRUE(LineNear(image, p.x, p.y)) << p.what;
    form.ButtonNewRaschet->click();
  }
}

TEST_F(Form1Test, LabelHidesTheLineUnderIt) {
  SetTexts("100", "1000", "50", "1");
  Calculate();
  const QImage image = form.grab().toImage();
  // The left edge of the type-2 sketch runs from (494, 222) to (436, 255), through
  // (460, 241) inside Label2Grad's box (455..524 × 240..256), left of its text.
  const QRgb background = form.palette().color(QPalette::Window).rgb();
  for (int y = 240; y <= 243; ++y) EXPECT_EQ(image.pixel(460, y), background) << y;
  form.Label2Grad->hide();
  EXPECT_TRUE(LineNear(form.grab().toImage(), 460, 241)) << "the line is there";
}

}  // namespace
