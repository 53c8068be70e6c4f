// The window's pure rules: where it opens on a screen, and what a value label
// shows of a number wider than its box.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "ui/screen_place.h"
#include "ui/value_label.h"

using namespace perekhod;

namespace {

// Checks two functions that need no window, each through a table of named rows. PositionOnScreen
// gets a frame, the free area and the screen's scale, and returns the top-left corner: the old one
// where it fits, otherwise the nearest that does, or the area's top-left when the frame is too
// large. FitLabelValue gets a text and a width, and returns what to show along with a tool-tip.
TEST(PositionOnScreen, KeepsAFittingPlaceAndMovesJustEnoughOtherwise) {
  struct Row {
    const char* name;
    QRect frame, available;
    double ratio;
    QPoint corner;
  };
  // Rectangles are x, y, width, height. Sticking out of 853 x 533, the frame moves to 853 - 736 =
  // 117 and 533 - 492 = 41; at a scale of 1.5 one more pixel is kept free, giving 116 and 40. The
  // whole scale of 2 needs no such pixel, so touching the edges is accepted there.
  const Row rows[] = {
      {"fits where laid out", {206, 130, 736, 492}, {0, 0, 1280, 1024}, 1, {206, 130}},
      {"touches the right and bottom edges", {206, 130, 736, 492}, {0, 0, 942, 622}, 1, {206, 130}},
      {"sticks out right and below", {206, 130, 736, 492}, {0, 0, 853, 533}, 1, {117, 41}},
      {"left of and above an area beside a panel", {10, 5, 736, 492}, {64, 32, 1216, 768}, 1,
       {64, 32}},
      {"on a second screen's area", {206, 130, 736, 492}, {1280, 0, 1024, 768}, 1, {1280, 130}},
      {"larger than the area", {206, 130, 736, 492}, {0, 0, 640, 480}, 1, {0, 0}},
      // 1280 x 800 at a scale of 1.5 is 853 x 533 in the window's pixels, each
      // rounded from device pixels: a pixel clear of the edges.
      {"sticks out at a scale of 1.5", {206, 130, 736, 492}, {0, 0, 853, 533}, 1.5, {116, 40}},
      {"touches the edges at a scale of 1.5", {116, 40, 736, 492}, {0, 0, 852, 532}, 1.5,
       {115, 39}},
      {"above and left at a scale of 1.25", {-3, -10, 736, 492}, {0, 0, 1024, 614}, 1.25, {1, 1}},
      {"a pixel clear at a scale of 1.5", {115, 39, 736, 492}, {0, 0, 852, 532}, 1.5, {115, 39}},
      {"larger than the area at a scale of 1.75", {1, -1, 736, 492}, {0, 0, 731, 457}, 1.75,
       {1, 1}},
      {"touches the edges at a scale of 2", {206, 130, 736, 492}, {0, 0, 942, 622}, 2, {206, 130}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PositionOnScreen(row.frame, row.available, row.ratio), row.corner);
  }
}

TEST(FitLabelValue, ElidesOnTheCutSideAndKeepsTheWholeTextInTheToolTip) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(16);
  const QFontMetrics metrics(font);
  const QString value = QStringLiteral("459856.43");
  // Widths are taken from the measured text, so the rows hold for whatever font is really loaded:
  // whole just fits, and one pixel less forces a cut.
  const int whole = metrics.horizontalAdvance(value);
  struct Row {
    const char* name;
    int width;
    Qt::Alignment alignment;
    const char* hint;
    bool elided;
    const char* toolTip;
  };
  const Row rows[] = {
      {"fits exactly", whole, Qt::AlignRight, "", false, ""},
      {"fits with its hint", whole, Qt::AlignLeft, "56°55'", false, "56°55'"},
      {"right-aligned, cut on the left", whole - 1, Qt::AlignRight | Qt::AlignTop, "", true,
       "459856.43"},
      {"left-aligned, cut on the right", whole - 1, Qt::AlignLeft | Qt::AlignTop, "", true,
       "459856.43"},
      {"cut, the hint below the whole text", whole / 2, Qt::AlignRight, "56°55'", true,
       "459856.43\n56°55'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LabelValue shown = FitLabelValue(value, QString::fromUtf8(row.hint), metrics,
                                           row.width, row.alignment);
    EXPECT_EQ(shown.toolTip, QString::fromUtf8(row.toolTip));
    if (!row.elided) {
      EXPECT_EQ(shown.shown, value);
      continue;
    }
    EXPECT_LE(metrics.horizontalAdvance(shown.shown), row.width);
    const QString kept = shown.shown;
    // The flag is tested by itself because some rows add AlignTop. Right-aligned values lose their
    // leading digits and left-aligned ones their last; the ellipsis is one QChar, so mid(1) or
    // chopped(1) leaves just the kept digits.
    if (row.alignment.testFlag(Qt::AlignRight)) {
      ASSERT_TRUE(kept.startsWith(u'…')) << kept.toStdString();
      EXPECT_TRUE(value.endsWith(kept.mid(1)));
    } else {
      ASSERT_TRUE(kept.endsWith(u'…')) << kept.toStdString();
      EXPECT_TRUE(value.startsWith(kept.chopped(1)));
    }
  }
}

}  // namespace
