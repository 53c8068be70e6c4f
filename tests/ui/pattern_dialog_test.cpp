// The dialog "Развертка в масштабе" driven as a user drives it: the drawing's
// scale and fit, the number of gores, the allowance and the sheet, the buttons
// that write, refused inputs, and the main window around it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/gore_choice.h"
#include "core/nest_choice.h"
#include "core/gores.h"
#include "core/layouts/one_part.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/shape.h"
#include "core/texts.h"
#include "output/dxf.h"
#include "output/format.h"
#include "output/pattern_svg.h"
#include "output/template_pdf.h"
#include "tests/ui/form1_fixture.h"
#include "ui/pattern_dialog.h"
#include "ui/pattern_view.h"

using namespace perekhod;

namespace {

// Carriage returns become line feeds because some expected messages break their lines with \r
// while the widgets hold \n: "листе 1250 x 2500 мм!\rПоле" is compared as two lines split by \n.
QString U(const char* utf8) { return QString::fromUtf8(utf8).replace('\r', '\n'); }

// Looks in the current folder, which the fixture makes a fresh temporary one. Hidden and system
// entries are listed too, so a leftover temporary file would also show up as something written.
QStringList FolderEntries() {
  return QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Cairo numbers its SVG surfaces across the process; the number is no content.
std::string WithoutSurfaceNumbers(const std::string& bytes) {
  // Applied to both sides of a comparison: the dialog's file and the expected bytes are made in
  // one process and so get different numbers. id="surface12" and id="surface15" both become
  // id="surface".
  return std::regex_replace(bytes, std::regex("id=\"surface[0-9]+\""), "id=\"surface\"");
}

// The dialog over the record of the initial dimensions, shown, in a fresh current folder.
class PatternDialogTest : public ::testing::Test {
 protected:
  // The folder is switched before the dialog exists, so whatever the dialog writes under a
  // relative name lands in the temporary folder. Open gets the member `texts` itself here, which
  // makes the assignment inside it a harmless self-assignment.
  PatternDialogTest() {
    previous = QDir::currentPath();
    EXPECT_TRUE(QDir::setCurrent(directory.path()));
    Open(texts);
  }
  // The dialog anew over the record of `typed`.
  void Open(const FieldTexts& typed) {
    // The old dialog is destroyed before the record changes, so no live dialog is left over data
    // that is being recalculated.
    dialog.reset();
    texts = typed;
    // A result that converts to false means that the calculation succeeded and `data` may be
    // shown.
    EXPECT_FALSE(Raschet(data, texts));
    dialog.emplace(nullptr, data, texts, showBox);
    dialog->show();
  }
  // Types the shape's inputs: the offset, the seam's generator (0 the shortest,
  // 1 the longest), the gores, their allowance, and the bend lines (none: off).
  void TypeShape(const char* offset, int seamAt, int segments, const char* seam, const char* bends) {
    dialog->offset->setText(QString::fromUtf8(offset));
    dialog->seamAt->setCurrentIndex(seamAt);
    dialog->segments->setValue(segments);
    dialog->seam->setText(QString::fromUtf8(seam));
    // With null the lines are switched off and the field keeps its former text. With a count the
    // box is checked first, then the text is set.
    dialog->bendLinesOn->setChecked(bends != nullptr);
    if (bends) dialog->bendLines->setText(QString::fromUtf8(bends));
  }
  // Waits for the nesting being computed to show.
  void WaitForNest() { EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->nestBusy(); }, 60000)); }
  // This body runs before the members are destroyed. The dialog goes first, then the process
  // leaves the temporary folder, and only after that does QTemporaryDir delete it; some platforms
  // refuse to delete a current folder.
  ~PatternDialogTest() override {
    dialog.reset();
    QDir::setCurrent(previous);
  }

  // The drawn extent in view pixels, and the scale of x and y.
  QRectF DrawnExtent() const {
    // Needs a concentric pattern, since pattern() is null for an eccentric one or a refused input.
    // The transform turns y over, but mapRect returns a rectangle of positive height, so the
    // result compares directly with the drawing area.
    const Box& e = dialog->pattern()->part.extent();
    return dialog->view->drawingTransform().mapRect(
        QRectF(QPointF(double(e.minX), double(e.minY)), QPointF(double(e.maxX), double(e.maxY))));
  }

  RaschetData data;
  FieldTexts texts;
  QTemporaryDir directory;
  QString previous;
  std::vector<BoxRequest> boxes;
  // Stands in for the modal boxes: it records the request and answers "no" at once, so a button
  // click returns without waiting for a user. Tests clear `boxes` before a step whose boxes they
  // count.
  PatternDialog::ShowBox showBox = [this](const BoxRequest& request) {
    boxes.push_back(request);
    return false;
  };
  // Optional so that Open can build it anew and a test can destroy it early. Resetting it again in
  // the destructor is then harmless.
  std::optional<PatternDialog> dialog;
};

TEST_F(PatternDialogTest, DrawsThePatternToOneScaleFittedToTheViewAtAnySize) {
  ASSERT_TRUE(dialog->pattern());
  ASSERT_TRUE(dialog->view->drawing());
  const Part& part = dialog->pattern()->part;
  // The path follows the model's curves: its exact bounds are the model's extent.
  const QRectF bounds = EdgesPath(part.cut().edges, true).boundingRect();
  EXPECT_NEAR(bounds.left(), double(part.extent().minX), 1e-6);
  EXPECT_NEAR(bounds.right(), double(part.extent().maxX), 1e-6);
  // QRectF calls the smaller y its top, so top matches minY here even though the view draws y
  // upwards.
  EXPECT_NEAR(bounds.top(), double(part.extent().minY), 1e-6);
  EXPECT_NEAR(bounds.bottom(), double(part.extent().maxY), 1e-6);

  // A wide, a tall and a still wider size, so that the limiting side is tested for different
  // proportions of the window.
  for (const QSize size : {QSize(900, 640), QSize(640, 900), QSize(1400, 700)}) {
    SCOPED_TRACE(size.width());
    dialog->resize(size);
    // Lets the layout hand out the new size before the view's transform and area are read.
    QApplication::processEvents();
    const QTransform map = dialog->view->drawingTransform();
    EXPECT_GT(map.m11(), 0);
    EXPECT_DOUBLE_EQ(map.m22(), -map.m11()) << "equal x and y scale, y up";
    const QRectF area = dialog->view->drawingArea();
    const QRectF drawn = DrawnExtent();
    EXPECT_TRUE(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(drawn));
    // With one scale for both axes the drawing generally touches the area on one pair of sides
    // only. Filling either the width or the height is enough to show that it could not be larger.
    const bool fillsWidth = std::abs(drawn.width() - area.width()) < 1e-6;
    const bool fillsHeight = std::abs(drawn.height() - area.height()) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "as large as the view allows";
    EXPECT_NEAR(drawn.center().x(), area.center().x(), 1e-6);
    EXPECT_NEAR(drawn.center().y(), area.center().y(), 1e-6);
  }
  // The neutral diameters are 399.5 and 199.5 and the height is 300, so the generator is √(300² +
  // 100²) = 316.228. Then Rk = 316.228 × 199.75 / 100 = 631.66, and Rkm, shorter by one generator,
  // is 315.44.
  EXPECT_EQ(dialog->view->lines(),
            (QStringList{U("Rk = 631.66 мм"), U("Rkm = 315.44 мм"),
                         U("B1 × B2 = 1058.57 × 459.50 мм")}));
}

// The views take what room the dialog gives beyond its controls: the pattern
// the whole width, or three fifths beside the sheet while "Раскрой" is on.
TEST_F(PatternDialogTest, TheViewsTakeTheRoomTheDialogGrowsBy) {
  for (const bool nesting : {false, true}) {
    SCOPED_TRACE(nesting);
    dialog->nesting->setChecked(nesting);
    // Turning the nesting on starts a calculation, and sizes are measured once it has finished.
    // With the nesting off there is nothing to wait for.
    WaitForNest();
    dialog->resize(1000, 720);
    QApplication::processEvents();
    const QSize before = dialog->view->size();
    EXPECT_EQ(dialog->sheetView->isVisible(), nesting);
    // QRect::right() is the last pixel inside, one less than left + width, hence the + 1 in the
    // comparisons below. The sheet's edge is mapped to the dialog because a widget's own geometry
    // is relative to its parent.
    const int right = dialog->side->geometry().right();
    const int drawingsRight = nesting ? dialog->sheetView->mapTo(&*dialog, QPoint(dialog->sheetView->width(), 0)).x()
                                      : dialog->view->geometry().right() + 1;
    EXPECT_NEAR(drawingsRight, right + 1, 1) << "the drawings span the dialog's width";
    dialog->resize(1400, 900);
    QApplication::processEvents();
    // All of the added height, 900 − 720 = 180, goes to the view. Of the added 400 in width it
    // gets 400 × 3 / 5 = 240 beside the sheet, give or take two pixels of rounding.
    EXPECT_EQ(dialog->view->height() - before.height(), 180);
    EXPECT_NEAR(dialog->view->width() - before.width(), nesting ? 400 * 3 / 5 : 400, 2);
  }
}

TEST_F(PatternDialogTest, GoresAndTheirAllowanceRebuildTheDrawingAndTheSelfCheck) {
  struct Row {
    int segments;
    const char* seam;
    int shownSegments;  // what the spin box holds
    bool mark;
    const char* check;
  };
  // The arc is π × 399.5 / n and does not depend on the allowance: 1255.07 / 4 = 313.77 both with
  // 10 and with 0. A mark appears when there is an allowance. The last two rows go past the spin
  // box's limits, so 0 is held as 1 and 101 as 100.
  const Row rows[] = {
      {1, "0", 1, false, "Контроль: дуга 1255.07 мм = π × 399.50 ✓"},
      {4, "10", 4, true, "Контроль: дуга 313.77 мм = π × 399.50 / 4 ✓"},
      {4, "0", 4, false, "Контроль: дуга 313.77 мм = π × 399.50 / 4 ✓"},
      {0, "0", 1, false, "Контроль: дуга 1255.07 мм = π × 399.50 ✓"},
      {101, "0", 100, false, "Контроль: дуга 12.55 мм = π × 399.50 / 100 ✓"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.segments);
    dialog->seam->setText(U(row.seam));
    dialog->segments->setValue(row.segments);
    EXPECT_EQ(dialog->segments->value(), row.shownSegments);
    ASSERT_TRUE(dialog->pattern());
    EXPECT_EQ(dialog->pattern()->sector.gore.segments, row.shownSegments);
    EXPECT_EQ(!dialog->pattern()->part.marks().empty(), row.mark);
    EXPECT_EQ(dialog->selfCheck->text(), U(row.check));
    EXPECT_EQ(dialog->problem->text(), QString());
    EXPECT_TRUE(dialog->savePdf->isEnabled());
  }
  // The last row left the dialog at 100 gores, the value to which 101 was limited.
  EXPECT_EQ(dialog->view->lines().last(), U("Сегмент 1 из 100, припуск 0.00 мм"));
}

// "Подобрать" sets the least n whose gore fits the sheet as placed or turned.
TEST_F(PatternDialogTest, FitSheetSetsTheLeastNumberOfGoresOrSaysWhyNoneFits) {
  struct Row {
    const char *width, *length, *seam;
    // The typed width, length and allowance once more as numbers, so that the core functions can
    // check the dialog's choice independently of how it reads its fields.
    Sheet sheet;
    long double allowance;
    const char* failure;  // nullptr: some n fits
  };
  const Row rows[] = {
      {"1250", "2500", "0", {1250, 2500}, 0, nullptr},
      {"600", "400", "0", {600, 400}, 0, nullptr},
      {"400", "600", "15", {400, 600}, 15, nullptr},
      {"300", "300", "0", {300, 300}, 0, Tr(Text::SheetEdgeTooLong)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.width) + "x" + row.length);
    // A starting number that differs from what a successful search has to find by itself. After a
    // failed search it must still be 7.
    dialog->segments->setValue(7);
    dialog->sheetWidth->setText(U(row.width));
    dialog->sheetLength->setText(U(row.length));
    dialog->seam->setText(U(row.seam));
    dialog->fitSheet->click();
    if (row.failure) {
      EXPECT_EQ(dialog->problem->text(), U(row.failure));
      EXPECT_EQ(dialog->segments->value(), 7) << "the number stays";
      continue;
    }
    const int n = dialog->segments->value();
    const Sheet& sheet = row.sheet;
    const long double seam = row.allowance;
    EXPECT_TRUE(FitsSheet(BuildSector(data, {n, seam}).extent, sheet)) << n;
    // Every smaller count is tried, which proves that n is the least and not just one that fits. A
    // count fails either because the allowance does not suit it or because its gore is too large.
    // The split is checked first, so a sector is built for admitted splits alone. For n = 1 there
    // is nothing to try.
    for (int fewer = 1; fewer < n; ++fewer) {
      const GoreSplit gore{fewer, seam};
      EXPECT_TRUE(CheckGoreSplit(data, gore) || !FitsSheet(BuildSector(data, gore).extent, sheet))
          << fewer << " gores would fit";
    }
    EXPECT_EQ(dialog->pattern()->sector.gore.segments, n);
    EXPECT_EQ(dialog->problem->text(), QString());
  }
  // A failed search is reported in the dialog's own problem line and opens no box.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PatternDialogTest, SaveButtonsWriteTheirFilesUnderTheCommandLinesNames) {
  struct Row {
    const char* name;
    int segments;
    const char* seam;
    // A pointer to the dialog's member rather than to a button, so that a row names which button
    // it presses and the dialog is supplied at the click.
    QPushButton* PatternDialog::*button;
    const char* file;
    // Builds the expected file from the pattern that the dialog shows at that moment, so each row
    // is compared with its own number of gores and allowance.
    std::function<std::string(const ConcentricPattern&)> bytes;
  };
  const auto pdf = [&](const char* stem) {
    // The stem is captured by value because this inner function is kept in the table after the
    // outer call has returned.
    return [this, stem](const ConcentricPattern& p) {
      return TemplatePdfBytes(LayOutOnPaper(OnePartLayout(p.part), Paper::A4), TemplateInfo{stem, TemplateFigures(data, p)});
    };
  };
  const auto dxf = [](const ConcentricPattern& p) {
    std::string bytes;
    // The expected DXF ends each line with CR LF, the last one included. Files are compared byte
    // by byte, so the line ends count too.
    for (const std::string& line : DxfLines(OnePartLayout(p.part))) bytes += line + "\r\n";
    return bytes;
  };
  const auto svg = [](const ConcentricPattern& p) { return PatternSvgBytes(OnePartLayout(p.part)); };
  // A suffix appears for what differs from one whole pattern without allowance: 1 and "0" give the
  // bare name, 1 and "2.5" add _seam2.5, 3 and "0" add _3seg, 6 and "8" add both.
  const Row rows[] = {
      {"DXF", 1, "0", &PatternDialog::saveDxf, "400x200x300x0.5.dxf", dxf},
      {"DXF of gores", 6, "8", &PatternDialog::saveDxf, "400x200x300x0.5_6seg_seam8.dxf", dxf},
      {"DXF with an allowance", 1, "2.5", &PatternDialog::saveDxf, "400x200x300x0.5_seam2.5.dxf", dxf},
      {"PDF", 1, "0", &PatternDialog::savePdf, "400x200x300x0.5.pdf", pdf("400x200x300x0.5")},
      {"PDF of gores", 4, "10", &PatternDialog::savePdf, "400x200x300x0.5_4seg_seam10.pdf",
       pdf("400x200x300x0.5_4seg_seam10")},
      {"SVG", 1, "0", &PatternDialog::saveSvg, "400x200x300x0.5.svg", svg},
      {"SVG of gores", 3, "5", &PatternDialog::saveSvg, "400x200x300x0.5_3seg_seam5.svg", svg},
      {"SVG of gores, no allowance", 3, "0", &PatternDialog::saveSvg, "400x200x300x0.5_3seg.svg", svg},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    dialog->segments->setValue(row.segments);
    dialog->seam->setText(U(row.seam));
    ((*dialog).*row.button)->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Message);
    EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Переход"));
    EXPECT_EQ(boxes[0].text, U("Записан файл «") + U(row.file) + U("»."));
    EXPECT_EQ(WithoutSurfaceNumbers(Bytes(U(row.file)).toStdString()),
              WithoutSurfaceNumbers(row.bytes(*dialog->pattern())));
    // Removed so that the check below sees whether this row wrote anything besides its one file,
    // and the next row starts with an empty folder.
    QFile::remove(U(row.file));
    EXPECT_TRUE(FolderEntries().isEmpty());
  }

  // A folder of the file's name: the error box, and nothing else written.
  boxes.clear();
  dialog->segments->setValue(1);
  dialog->seam->setText(U("0"));
  // A folder that already bears the name makes the write fail without relying on permissions,
  // which a privileged user would bypass.
  ASSERT_TRUE(QDir().mkdir(U("400x200x300x0.5.svg")));
  dialog->saveSvg->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(boxes[0].text, U("File access denied."));
  EXPECT_EQ(FolderEntries(), QStringList{U("400x200x300x0.5.svg")});
}

TEST_F(PatternDialogTest, BadInputIsRefusedAtOnceAndNothingIsWritten) {
  struct Row {
    const char* name;
    const char *seam, *width, *length;
    const char* message;
    bool drawing;  // the drawing stays, as only the sheet is refused
    bool fit;      // "Подобрать" may still look for a count that admits the allowance
  };
  const Row rows[] = {
      {"allowance not a number", "1 мм", "1250", "2500", Tr(Text::SeamNumber), false, false},
      {"negative allowance", "-1", "1250", "2500", Tr(Text::SeamNegative), false, false},
      {"allowance reaching the other edge", "5000", "1250", "2500", Tr(Text::SeamReachesEdgeOnly), false,
       true},
      {"allowance too wide for four gores", "300", "1250", "2500", Tr(Text::SeamReachesEdge), false, true},
      {"sheet of no width", "0", "0", "2500", Tr(Text::SheetWidthNumber), true, false},
      {"sheet width not a number", "0", "1250 мм", "2500", Tr(Text::SheetWidthNumber), true, false},
      {"sheet length not a number", "0", "1250", "", Tr(Text::SheetLengthNumber), true, false},
      {"negative sheet length", "0", "1250", "-2500", Tr(Text::SheetLengthNumber), true, false},
  };
  // Four gores matter to the row with the allowance of 300, whose message is about this count.
  // That row and the one with 5000 expect different messages, yet both leave "Подобрать" enabled.
  dialog->segments->setValue(4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    // Each row sets all three fields, so nothing refused in one row carries over to the next. No
    // button is pressed before the message is checked: typing alone has to bring it up.
    dialog->seam->setText(U(row.seam));
    dialog->sheetWidth->setText(U(row.width));
    dialog->sheetLength->setText(U(row.length));
    EXPECT_EQ(dialog->problem->text(), U(row.message));
    EXPECT_EQ(dialog->fitSheet->isEnabled(), row.fit);
    EXPECT_EQ(dialog->pattern() != nullptr, row.drawing);
    EXPECT_EQ(dialog->view->drawing().has_value(), row.drawing);
    EXPECT_FALSE(dialog->saveDxf->isEnabled());
    EXPECT_FALSE(dialog->savePdf->isEnabled());
    EXPECT_FALSE(dialog->saveSvg->isEnabled());
    // A click on a disabled button does nothing in Qt. Pressing all three shows that no file and
    // no box comes from a refused state.
    dialog->saveDxf->click();
    dialog->savePdf->click();
    dialog->saveSvg->click();
    // When only the sheet is refused the drawing stays, and its check line is then not required to
    // be empty.
    if (!row.drawing) {
      EXPECT_EQ(dialog->selfCheck->text(), QString());
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(FolderEntries().isEmpty());
  }
  // Admitted values must clear the message and enable the buttons again, so a refusal leaves
  // nothing behind.
  dialog->seam->setText(U("10"));
  dialog->sheetWidth->setText(U("1250"));
  dialog->sheetLength->setText(U("2500"));
  EXPECT_EQ(dialog->problem->text(), QString());
  EXPECT_TRUE(dialog->saveDxf->isEnabled() && dialog->fitSheet->isEnabled());
}

TEST_F(PatternDialogTest, ACommaTypedInANumberFieldTypesThePoint) {
  struct Row {
    QLineEdit* PatternDialog::*field;
    const char *typed, *shown;
  };
  const Row rows[] = {
      {&PatternDialog::seam, "2,5", "2.5"},
      {&PatternDialog::sheetWidth, "1250,5", "1250.5"},
      {&PatternDialog::sheetLength, "2500,25", "2500.25"},
  };
  dialog->segments->setValue(4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    QLineEdit* field = (*dialog).*row.field;
    // Cleared first, because the typed characters would otherwise be added to the text already
    // there.
    field->clear();
    // Sends real key events one by one. setText would skip the key handling in which a comma can
    // be turned into a point, so "2,5" has to be typed to arrive as "2.5".
    QTest::keyClicks(field, U(row.typed));
    EXPECT_EQ(field->text(), U(row.shown));
    EXPECT_EQ(dialog->problem->text(), QString());
    EXPECT_TRUE(dialog->saveDxf->isEnabled());
  }
  ASSERT_TRUE(dialog->pattern());
  // The number behind the field, not just its text, is read with the point. 2.5 is exact in
  // binary, so plain equality holds.
  EXPECT_EQ(dialog->pattern()->sector.gore.seam, 2.5L);
}

// At the dialog's least size every field still shows the whole of the widest
// value it takes: the text does not scroll.
TEST_F(PatternDialogTest, AtItsLeastSizeEveryFieldShowsItsWholeValue) {
  struct Row {
    // Functions rather than member pointers, because the editor of the spin box is not a member of
    // the dialog and has to be looked up among the spin box's children.
    QLineEdit* (*field)(PatternDialog&);
    const char* text;
  };
  const Row rows[] = {
      {[](PatternDialog& d) { return d.seam; }, "12.5"},
      {[](PatternDialog& d) { return d.sheetWidth; }, "1250.5"},
      {[](PatternDialog& d) { return d.sheetLength; }, "2500.125"},
      {[](PatternDialog& d) { return d.sheetWidth; }, "88888888"},
      {[](PatternDialog& d) { return d.seam; }, "+8.8e+88"},
      {[](PatternDialog& d) { return d.sheetLength; }, "-1.5E-33"},
      {[](PatternDialog& d) { return d.segments->findChild<QLineEdit*>(); }, "100"},
      {[](PatternDialog& d) { return d.offset; }, "+8.8e+88"},
      {[](PatternDialog& d) { return d.bendLines; }, "360"},
      {[](PatternDialog& d) { return d.quantity; }, "10000"},
      {[](PatternDialog& d) { return d.gap; }, "88888888"},
      {[](PatternDialog& d) { return d.margin; }, "-1.5E-33"},
  };
  // Asks for less than the layout permits, so the dialog stops at its minimum size; the check
  // below confirms that this is the size being tested.
  dialog->resize(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(dialog->size(), dialog->minimumSizeHint());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    QLineEdit* field = row.field(*dialog);
    // The editor of the spin box shows the spin box's value, so that value is set through the spin
    // box and not written into the editor.
    if (field->parent() == dialog->segments) {
      dialog->segments->setValue(QString(row.text).toInt());
    } else {
      field->setText(U(row.text));
    }
    ASSERT_EQ(field->text(), U(row.text)) << "the field takes the whole value";
    // The caret's travel from the end to the start is the text's advance only
    // when the text does not scroll.
    const auto caret = [field](int position) {
      field->setCursorPosition(position);
      field->repaint();  // the field scrolls its text as it paints
      return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    // If the text were wider than the field, the caret at its end would stand at the visible edge,
    // and the travel back to the start would be shorter than the text's full advance. Equality
    // therefore means that the whole text was visible.
    const int end = caret(int(field->text().size()));
    const int start = caret(0);
    EXPECT_EQ(end - start, field->fontMetrics().horizontalAdvance(field->text()));
    // The end of the text also has to lie inside the field, which the distance alone does not
    // show.
    EXPECT_LT(end, field->width());
  }
}

// The worked eccentric case: neutral diameters 400 and 200, H 300.
const FieldTexts kWorked{"200.5", "400.5", "300", "0.5", "0"};

// The offset, the seam's generator and the bend lines: the figures shown, the
// gores side by side as they follow from the seam, and the side sketch's seam.
TEST_F(PatternDialogTest, AnOffsetDrawsTheEccentricGoresWithTheirFiguresAndItsStraightSide) {
  Open(kWorked);
  struct Row {
    const char* name;
    const char* offset;
    int seamAt;  // 0 the shortest generator, 1 the longest
    int segments;
    const char* seam;
    const char* bends;  // nullptr: none asked for
    QStringList lines;
    const char* check;
  };
  // The radii 200 and 100 differ by 100, so an offset of 100 makes one side upright. Its generator
  // is the height, 300.00, and the opposite one is √(300² + 200²) = 360.56. Where the seam lies
  // changes the overall size but not these two figures.
  const QStringList figures{U("Угол развертки Θ = 106.68°"), U("Образующие: 300.00 и 360.56 мм")};
  // The check's arc is π × 400 / n: 1256.64 whole, 314.16 for four gores, 628.32 for two. Without
  // an offset the concentric figures return: the generator is √(300² + 100²) = 316.23, and Rk is
  // twice that, 632.46.
  const Row rows[] = {
      {"whole, seam on the shortest", "100", 0, 1, "0", nullptr, figures + QStringList{U("Развертка: 962.62 × 541.99 мм")},
       "Контроль: дуга 1256.64 мм = π × 400.00 ✓"},
      {"whole, seam on the longest", "100", 1, 1, "0", nullptr, figures + QStringList{U("Развертка: 1156.93 × 384.72 мм")},
       "Контроль: дуга 1256.64 мм = π × 400.00 ✓"},
      {"four gores with bend lines", "100", 0, 4, "10", "12",
       figures + QStringList{U("Развертка: 962.62 × 541.99 мм"), U("Сегменты 1–4 в ряд, припуск 10.00 мм")},
       "Контроль: дуга 314.16 мм = π × 400.00 / 4 ✓"},
      {"no offset", "0", 1, 2, "0", "6",
       {U("Rk = 632.46 мм"), U("Rkm = 316.23 мм"), U("B1 × B2 = 1059.89 × 459.86 мм"),
        U("Сегмент 1 из 2, припуск 0.00 мм")},
       "Контроль: дуга 628.32 мм = π × 400.00 / 2 ✓"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TypeShape(row.offset, row.seamAt, row.segments, row.seam, row.bends);
    EXPECT_EQ(dialog->problem->text(), QString());
    EXPECT_EQ(dialog->view->lines(), row.lines);
    EXPECT_EQ(dialog->selfCheck->text(), U(row.check));
    const bool eccentric = QString(row.offset) != "0";
    EXPECT_EQ(dialog->eccentric() != nullptr, eccentric);
    EXPECT_EQ(dialog->pattern() != nullptr, !eccentric);
    // Without an offset all generators are equal, so the choice of one is disabled and the sketch
    // shows no seam, although the last row sets the index to 1.
    EXPECT_EQ(dialog->seamAt->isEnabled(), eccentric);
    EXPECT_EQ(dialog->side->seam(), eccentric ? std::optional<SeamAt>(SeamAt(row.seamAt)) : std::nullopt);
    ASSERT_TRUE(dialog->side->view());
    // The small end's axis begins at y = −offset, so at −100 for an offset of 100 and at 0 without
    // one.
    EXPECT_NEAR(double(dialog->side->view()->smallAxis.from.y), -std::stod(row.offset), 1e-9);

    // Every gore once, left to right and apart, with its allowance and its bend lines.
    const std::optional<Layout>& drawing = dialog->view->drawing();
    ASSERT_TRUE(drawing);
    // Eccentric gores differ from one another, so each is drawn. Concentric gores are alike, so
    // one is drawn even when the pattern is split into two.
    ASSERT_EQ(drawing->placements.size(), eccentric ? std::size_t(row.segments) : 1u);
    for (std::size_t i = 0; i < drawing->placements.size(); ++i) {
      const Placement& placement = drawing->placements[i];
      const Part& part = drawing->parts.at(placement.part);
      EXPECT_EQ(placement.number, int(i) + 1);
      EXPECT_EQ(part.marks().size(), QString(row.seam) != "0" ? 1u : 0u);
      // The typed number counts divisions, and the lines lie between them: 12 gives 11 lines on
      // each gore, 6 gives 5.
      EXPECT_EQ(part.bends().size(), row.bends ? std::size_t(std::stoi(row.bends) - 1) : 0u);
      if (i > 0) {
        // Comparing each gore with its left neighbour is enough: if every one begins beyond the
        // end of the one before, no two overlap and the order is left to right.
        EXPECT_LT(PlacedExtent(*drawing, drawing->placements[i - 1]).maxX, PlacedExtent(*drawing, placement).minX);
      }
    }
    if (eccentric) {
      // The drawn parts keep the order of the model's gores, and their outlines have as many
      // edges, so a gore left out or simplified on the way to the view would show.
      for (std::size_t i = 0; i < drawing->parts.size(); ++i) {
        EXPECT_EQ(drawing->parts[i].cut().edges.size(), dialog->eccentric()->gores.at(i).cut().edges.size());
      }
    }
  }
}

// The eccentric gores and the bend lines are written under the command line's
// names, with the offset as typed; "Подобрать" takes the least n whose gores
// all fit the sheet.
TEST_F(PatternDialogTest, TheShapeIsWrittenAndFittedAsTheCommandLineDoes) {
  struct Row {
    const char* offset;
    int seamAt, segments;
    const char* seam;
    const char* bends;  // nullptr: none
    QPushButton* PatternDialog::*button;
    const char* file;
  };
  // The offset goes into the name exactly as typed, "100.0" giving _e100.0. The longest generator
  // is named, the shortest is not. With an offset of 0 both parts are left out, even though the
  // last row chooses the longest.
  const Row rows[] = {
      {"100", 0, 4, "10", nullptr, &PatternDialog::saveDxf, "400x200x300x0.5_e100_4seg_seam10.dxf"},
      {"100.0", 1, 1, "0", "12", &PatternDialog::saveSvg, "400x200x300x0.5_e100.0_longest_bend12.svg"},
      {"50", 0, 2, "0", nullptr, &PatternDialog::savePdf, "400x200x300x0.5_e50_2seg.pdf"},
      {"0", 1, 3, "0", "6", &PatternDialog::saveDxf, "400x200x300x0.5_3seg_bend6.dxf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    boxes.clear();
    TypeShape(row.offset, row.seamAt, row.segments, row.seam, row.bends);
    ((*dialog).*row.button)->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, U("Записан файл «") + U(row.file) + U("»."));
    const QByteArray bytes = Bytes(U(row.file));
    EXPECT_FALSE(bytes.isEmpty());
    // The DXF is compared byte by byte with the layout that the view draws. For the PDF and the
    // SVG the name and a file that is not empty are enough here.
    if (row.button == &PatternDialog::saveDxf) {
      std::string drawn;
      const ShapePattern shown = dialog->eccentric() ? ShapePattern(*dialog->eccentric()) : *dialog->pattern();
      for (const std::string& line : DxfLines(DrawingLayout(shown))) drawn += line + "\r\n";
      EXPECT_EQ(bytes.toStdString(), drawn);
    }
    QFile::remove(U(row.file));
    EXPECT_TRUE(FolderEntries().isEmpty());
  }

  // The last row left bend lines and three gores behind. The allowance is set to 0 because the
  // check below builds its gores with that allowance.
  dialog->bendLinesOn->setChecked(false);
  dialog->seam->setText(U("0"));
  for (const char* offset : {"100", "30"}) {
    SCOPED_TRACE(offset);
    dialog->offset->setText(U(offset));
    dialog->sheetWidth->setText(U("600"));
    dialog->sheetLength->setText(U("400"));
    dialog->segments->setValue(9);
    dialog->fitSheet->click();
    const int n = dialog->segments->value();
    const EccentricShape shape{std::stold(offset)};
    // Every gore is tested, since eccentric gores have different sizes and one that fits says
    // nothing about the others.
    const auto fits = [&](int count) {
      for (const Part& gore : BuildEccentricPattern(data, shape, {count, 0}).gores) {
        if (!FitsSheet(gore.extent(), {600, 400})) return false;
      }
      return true;
    };
    EXPECT_TRUE(fits(n)) << n;
    EXPECT_FALSE(fits(n - 1)) << n - 1 << " gores would fit";
    EXPECT_EQ(dialog->problem->text(), QString());
  }
}

// The shape's and the nesting's inputs are refused as they are typed, each
// naming its field, and nothing is written; a nesting that the part cannot
// fit is refused once it is computed.
TEST_F(PatternDialogTest, ShapeAndNestingInputsAreRefusedAtOnce) {
  struct Row {
    const char* name;
    QLineEdit* PatternDialog::*field;
    const char* text;
    std::string message;
    bool drawing;  // the drawing stays, as only the nesting is refused
  };
  // A margin is taken from both sides, so on a width of 1250 it must stay below 1250 / 2 = 625. In
  // the last row the part needs 1058.57 + 2 × 10 = 1078.57 by 459.50 + 2 × 10 = 479.50, and the
  // message rounds these up to 1079 x 480.
  const Row rows[] = {
      {"offset not a number", &PatternDialog::offset, "1 мм", Tr(Text::OffsetNumber), false},
      {"negative offset", &PatternDialog::offset, "-5", Tr(Text::OffsetNegative), false},
      {"offset beyond half the difference", &PatternDialog::offset, "100.5", Tr(Text::OffsetTooLarge), false},
      {"one bend line", &PatternDialog::bendLines, "1", Tr(Text::BendLinesWhole), false},
      {"too many bend lines", &PatternDialog::bendLines, "361", Tr(Text::BendLinesWhole), false},
      {"no transitions", &PatternDialog::quantity, "0", Tr(Text::QuantityWhole), true},
      {"too many transitions", &PatternDialog::quantity, "10001", Tr(Text::QuantityWhole), true},
      {"no gap", &PatternDialog::gap, "0", Tr(Text::NestGapPositive), true},
      {"negative margin", &PatternDialog::margin, "-1", Tr(Text::NestMarginNumber), true},
      {"margin leaving no room", &PatternDialog::margin, "700",
       "Поле 700 мм не оставляет места на листе 1250 x 2500 мм!\rПоле должно быть меньше 625 мм.", true},
      {"sheet too small for the part", &PatternDialog::sheetLength, "300",
       "Деталь 1058.57 x 459.50 мм не помещается на лист 1250 x 300 мм с полем 10 мм\rни вдоль, ни поперек!"
       " Нужен лист не менее 1079 x 480 мм.",
       true},
  };
  // Both options are switched on beforehand, so that the bend lines' and the nesting's fields take
  // part and a bad value in them is refused.
  dialog->bendLinesOn->setChecked(true);
  dialog->nesting->setChecked(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    QLineEdit* field = (*dialog).*row.field;
    // The value that worked is put back at the end of the row, so each row has exactly one bad
    // field and also shows that the dialog recovers.
    const QString admitted = field->text();
    field->setText(U(row.text));
    // The typed refusals are immediate and pass through at once. The part too large for the sheet
    // is known only after the calculation, so one wait serves both kinds.
    WaitForNest();
    EXPECT_EQ(dialog->problem->text(), U(row.message.c_str()));
    EXPECT_EQ(dialog->view->drawing().has_value(), row.drawing);
    // No nesting may remain from the inputs before, even where the pattern's drawing stays.
    EXPECT_FALSE(dialog->nest());
    EXPECT_FALSE(dialog->saveDxf->isEnabled() || dialog->savePdf->isEnabled() || dialog->saveSvg->isEnabled());
    dialog->saveDxf->click();
    dialog->savePdf->click();
    dialog->saveSvg->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(FolderEntries().isEmpty());
    field->setText(admitted);
    WaitForNest();
    EXPECT_EQ(dialog->problem->text(), QString());
    EXPECT_TRUE(dialog->nest());
    EXPECT_TRUE(dialog->saveDxf->isEnabled());
  }
}

// "Раскрой" nests the job's gores: the count of sheets and the usage, one tab
// for each distinct sheet, and the sheet of the tab chosen drawn with its parts.
TEST_F(PatternDialogTest, NestingDrawsEachDistinctSheetAndCountsTheSheets) {
  struct Row {
    const char* name;
    FieldTexts texts;
    const char* offset;
    int segments;
    const char* quantity;
    const char* summary;
    QStringList tabs;
  };
  // Ten transitions of four gores are 40 parts. A tab stands for one distinct layout and names how
  // many sheets use it: 1 × 13 and 2 × 1 are two tabs and 13 + 1 = 14 sheets. The no-break space
  // keeps a number on one line with its unit.
  const Row rows[] = {
      {"one whole pattern", {}, "0", 1, "1",
       "Раскрой: 1 лист 1250 x 2500\u00A0мм (раскладка 1 × 1), деталей 1, использование 10\u00A0%",
       {U("Раскладка 1 × 1")}},
      {"ten of four gores", {}, "0", 4, "10",
       "Раскрой: 2 листа 1250 x 2500\u00A0мм (раскладка 1 × 1, раскладка 2 × 1), деталей 40, использование 48\u00A0%",
       {U("Раскладка 1 × 1"), U("Раскладка 2 × 1")}},
      {"ten large ones of four gores", {"800.5", "1600.5", "600", "0.5", "0"}, "0", 4, "10",
       "Раскрой: 14 листов 1250 x 2500\u00A0мм (раскладка 1 × 13, раскладка 2 × 1), деталей 40, использование 62\u00A0%",
       {U("Раскладка 1 × 13"), U("Раскладка 2 × 1")}},
      {"ten eccentric ones of four gores", kWorked, "100", 4, "10",
       "Раскрой: 2 листа 1250 x 2500\u00A0мм (раскладка 1 × 1, раскладка 2 × 1), деталей 40, использование 49\u00A0%",
       {U("Раскладка 1 × 1"), U("Раскладка 2 × 1")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new dialog for each row, so the nesting starts switched off and the sheet view hidden.
    Open(row.texts);
    dialog->offset->setText(U(row.offset));
    dialog->segments->setValue(row.segments);
    dialog->quantity->setText(U(row.quantity));
    EXPECT_FALSE(dialog->sheetView->isVisible());
    dialog->nesting->setChecked(true);
    // The sheet view appears as soon as the option is on, before the calculation is waited for.
    EXPECT_TRUE(dialog->sheetView->isVisible());
    WaitForNest();
    ASSERT_TRUE(dialog->nest());
    const Nest& nest = *dialog->nest();
    EXPECT_EQ(dialog->nestSummary->text(), U(row.summary));
    QStringList tabs;
    for (int i = 0; i < dialog->sheets->count(); ++i) tabs << dialog->sheets->tabText(i);
    EXPECT_EQ(tabs, row.tabs);
    // Each gore as often as the job cuts it, over the sheets of every tab.
    std::vector<int> cut(nest.layouts.front().layout.parts.size(), 0);
    for (int i = 0; i < dialog->sheets->count(); ++i) {
      // Choosing a tab changes what the sheet view draws, so the drawing is read anew after each
      // choice.
      dialog->sheets->setCurrentIndex(i);
      const std::optional<Layout>& shown = dialog->sheetView->drawing();
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->placements.size(), nest.layouts.at(i).layout.placements.size());
      EXPECT_EQ(shown->frame.maxX - shown->frame.minX, 1250);
      EXPECT_EQ(shown->frame.maxY - shown->frame.minY, 2500);
      // A layout is cut as many times as it has sheets, so each placement counts that often. One
      // part on a layout used for 13 sheets adds 13.
      for (const Placement& p : shown->placements) cut.at(p.part) += nest.layouts.at(i).sheets;
    }
    // Concentric gores are one part cut quantity × gores times, 10 × 4 = 40. Eccentric gores are
    // four different parts, each cut once for a transition, so 10 times.
    const int each = std::stoi(row.quantity) * (std::string(row.offset) == "0" ? row.segments : 1);
    for (const int copies : cut) EXPECT_EQ(copies, each);
  }
  dialog->nesting->setChecked(false);
  EXPECT_FALSE(dialog->sheetView->isVisible());
  EXPECT_EQ(dialog->nestSummary->text(), QString());
}

// "Подобрать по листам" sets the split whose nesting needs the fewest sheets
// for the job as typed, or says why no split fits the sheet.
TEST_F(PatternDialogTest, FitNestSetsTheSplitThatNeedsTheFewestSheets) {
  struct Row {
    const char *quantity, *gap, *margin, *width, *length, *seam;
    const char* failure;  // nullptr: some split fits
  };
  const Row rows[] = {
      {"10", "10", "10", "1250", "2500", "0", nullptr},
      {"1000", "10", "10", "1250", "2500", "0", nullptr},
      {"3", "40", "0", "1000", "2000", "15", nullptr},
      {"10", "10", "10", "300", "200", "0",
       "Сегмент не помещается на лист 300 x 200 мм с полем 10 мм\rни при каком числе сегментов от 1 до 100!"
       " Нужен лист не менее 337 x 33 мм."},
  };
  dialog->nesting->setChecked(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.quantity) + " on " + row.width + "x" + row.length);
    // The failing row checks that this 7 survives. The other rows must arrive at their own best
    // number from it.
    dialog->segments->setValue(7);
    dialog->quantity->setText(U(row.quantity));
    dialog->gap->setText(U(row.gap));
    dialog->margin->setText(U(row.margin));
    dialog->sheetWidth->setText(U(row.width));
    dialog->sheetLength->setText(U(row.length));
    dialog->seam->setText(U(row.seam));
    // Nothing is waited for before this, so the button has to be usable right after typing, while
    // the nesting of seven gores may still be running.
    ASSERT_TRUE(dialog->fitNest->isEnabled());
    dialog->fitNest->click();
    // Waits for both the choice of a split and the nesting that follows from it.
    WaitForNest();
    if (row.failure) {
      EXPECT_EQ(dialog->problem->text(), U(row.failure));
      EXPECT_EQ(dialog->segments->value(), 7) << "the number stays";
      continue;
    }
    const NestSettings settings{{std::stold(row.width), std::stold(row.length)}, std::stold(row.gap),
                                std::stold(row.margin)};
    // The expected number comes from the core's own search with the same inputs and no offset. An
    // int is the number found; otherwise the result holds no number and the test stops.
    const auto best = SegmentsForNest(data, {}, std::stold(row.seam), std::stoi(row.quantity), settings);
    ASSERT_TRUE(std::holds_alternative<int>(best));
    EXPECT_EQ(dialog->segments->value(), std::get<int>(best));
    ASSERT_TRUE(dialog->nest());
    // The nesting shown must already be that of the chosen split, with quantity × gores parts, and
    // not the one of the earlier seven.
    EXPECT_EQ(dialog->nest()->parts, std::stoi(row.quantity) * std::get<int>(best));
    EXPECT_EQ(dialog->problem->text(), QString());
  }
  // The eccentric gores, which differ, are chosen by sheets too, apart from
  // the window: the button waits meanwhile.
  dialog->quantity->setText(U("3"));
  // The failing row left a small sheet, so the larger one is typed again. Gap and margin stay at
  // that row's 10 and 10, which are the values given to the expected search below.
  dialog->sheetWidth->setText(U("1250"));
  dialog->sheetLength->setText(U("2500"));
  dialog->seam->setText(U("0"));
  dialog->offset->setText(U("50"));
  dialog->segments->setValue(7);
  WaitForNest();
  ASSERT_TRUE(dialog->fitNest->isEnabled());
  dialog->fitNest->click();
  // Checked straight after the click, before any waiting: the search is still running and must not
  // be started twice.
  EXPECT_FALSE(dialog->fitNest->isEnabled());
  WaitForNest();
  const auto best = SegmentsForNest(data, {50, SeamAt::Shortest}, 0, 3, {{1250, 2500}, 10, 10});
  ASSERT_TRUE(std::holds_alternative<int>(best));
  EXPECT_EQ(dialog->segments->value(), std::get<int>(best));
  ASSERT_TRUE(dialog->eccentric());
  EXPECT_EQ(dialog->eccentric()->gores.size(), static_cast<std::size_t>(std::get<int>(best)));
  EXPECT_TRUE(dialog->fitNest->isEnabled());
}

// What a program printed on its standard output, and its exit status; run in
// `folder` with the C locale, so that its texts are the same in every test locale.
struct Ran {
  // Stays −1 when the program did not start, did not finish in time or crashed, so a comparison
  // with 0 fails in each of these cases.
  int status = -1;
  QString out;
};
Ran RunIn(const QString& folder, const char* program, const QStringList& arguments) {
  QProcess run;
  run.setWorkingDirectory(folder);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides LANG and the other LC_ variables, so the one setting is enough whatever the
  // inherited environment holds.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  run.setProcessEnvironment(environment);
  run.start(QString::fromLocal8Bit(program), arguments);
  if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit) return {};
  return {run.exitCode(), QString::fromUtf8(run.readAllStandardOutput())};
}

// Files alone, sorted by name, so the result compares directly with an expected list that has been
// sorted.
QStringList Entries(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// "Сохранить раскрой" writes the nesting shown into the folder chosen: each
// distinct sheet's DXF and the overview PDF, under the names and with the bytes
// that the command line writes for the same inputs (its one file more is the
// pattern's template). ezdxf reads each sheet back: the frame, every contour
// inside the margin and the gap from every other, the numbers; poppler counts
// one page of the overview for each distinct sheet.
TEST_F(PatternDialogTest, SaveNestWritesTheCommandLinesNestingFilesIntoTheFolderChosen) {
  struct Row {
    const char* name;
    FieldTexts texts;
    const char* offset;
    int seamAt, segments;
    const char* seam;
    const char *quantity, *gap, *margin, *width, *length;
    QStringList files;       // as written: the sheets' DXF, then the overview
    const char* pattern;     // the command line's template beside them
  };
  // The names follow the pattern's own file name, with _sheet1, _sheet2 and _nest added. The
  // allowance is kept as typed, 2.50 and not 2.5. Where the diameters are typed as 800.5 and
  // 1600.5, the larger comes first in the name.
  const Row rows[] = {
      {"ten of four gores with an allowance", {}, "0", 0, 4, "10", "10", "10", "10", "1250", "2500",
       {U("400x200x300x0.5_4seg_seam10_sheet1.dxf"), U("400x200x300x0.5_4seg_seam10_sheet2.dxf"),
        U("400x200x300x0.5_4seg_seam10_nest.pdf")},
       "400x200x300x0.5_4seg_seam10.pdf"},
      {"ten large ones of four gores", {"800.5", "1600.5", "600", "0.5", "0"}, "0", 0, 4, "0", "10", "10", "10",
       "1250", "2500",
       {U("1600.5x800.5x600x0.5_4seg_sheet1.dxf"), U("1600.5x800.5x600x0.5_4seg_sheet2.dxf"),
        U("1600.5x800.5x600x0.5_4seg_nest.pdf")},
       "1600.5x800.5x600x0.5_4seg.pdf"},
      {"seven of three gores, no margin", {}, "0", 0, 3, "2.50", "7", "5", "0", "1000", "2000",
       {U("400x200x300x0.5_3seg_seam2.50_sheet1.dxf"), U("400x200x300x0.5_3seg_seam2.50_sheet2.dxf"),
        U("400x200x300x0.5_3seg_seam2.50_nest.pdf")},
       "400x200x300x0.5_3seg_seam2.50.pdf"},
      {"two eccentric ones on the longest generator", kWorked, "100.0", 1, 3, "0", "2", "15", "5", "1000",
       "2000",
       {U("400.5x200.5x300x0.5_e100.0_longest_3seg_sheet1.dxf"),
        U("400.5x200.5x300x0.5_e100.0_longest_3seg_nest.pdf")},
       "400.5x200.5x300x0.5_e100.0_longest_3seg.pdf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.texts);
    TypeShape(row.offset, row.seamAt, row.segments, row.seam, nullptr);
    dialog->quantity->setText(U(row.quantity));
    dialog->gap->setText(U(row.gap));
    dialog->margin->setText(U(row.margin));
    dialog->sheetWidth->setText(U(row.width));
    dialog->sheetLength->setText(U(row.length));
    dialog->nesting->setChecked(true);
    WaitForNest();
    ASSERT_TRUE(dialog->nest());
    const Nest& nest = *dialog->nest();
    // One DXF for each distinct layout and one overview. Sheets cut alike share a file, so the
    // count here is that of layouts and not of sheets.
    ASSERT_EQ(row.files.size(), qsizetype(nest.layouts.size()) + 1);
    QTemporaryDir chosen;
    // The function refers to this row's temporary folder, which is gone after the row. Each row,
    // and the code after the loop, therefore sets a new one before pressing the button.
    dialog->chooseFolder = [&chosen] { return std::optional<QString>(chosen.path()); };
    boxes.clear();
    dialog->saveNest->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Message);
    EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Переход"));
    // The box lists the files in the order in which they are written, so the unsorted list is
    // compared here and a sorted copy is kept for the folder.
    EXPECT_EQ(boxes[0].text, U("В папку «") + QDir::toNativeSeparators(chosen.path()) + U("» записаны файлы:\n") +
                                 row.files.join(QLatin1Char('\n')));
    QStringList written = row.files;
    written.sort();
    EXPECT_EQ(Entries(chosen.path()), written);
    EXPECT_TRUE(FolderEntries().isEmpty()) << "the current folder stays as it was";

    // The command line, for the same inputs with the template asked for.
    QTemporaryDir cli;
    // Every input is passed as the text typed into the dialog, never reformatted, because names
    // such as _seam2.50 and _e100.0 keep the typed form.
    QStringList arguments = {U("--dv"), U(row.texts.dv.c_str()), U("--dn"), U(row.texts.dn.c_str()),
                             U("--h"), U(row.texts.h.c_str()), U("--s"), U(row.texts.s.c_str()),
                             U("--offset"), U(row.offset), U("--seam-at"), U(row.seamAt ? "longest" : "shortest"),
                             U("--segments"), U(WholeNumberText(row.segments).c_str()), U("--seam"), U(row.seam),
                             U("--nest"), U(row.width) + U("x") + U(row.length), U("--quantity"), U(row.quantity),
                             U("--gap"), U(row.gap), U("--margin"), U(row.margin), U("--pdf")};
    ASSERT_EQ(RunIn(cli.path(), std::getenv("PEREKHOD_CLI"), arguments).status, 0);
    // Asking for the template adds exactly one file to the dialog's set, so the two folders are
    // compared with that name added.
    QStringList byCli = written;
    byCli << U(row.pattern);
    byCli.sort();
    EXPECT_EQ(Entries(cli.path()), byCli);
    for (const QString& file : row.files) {
      SCOPED_TRACE(file.toStdString());
      EXPECT_EQ(Bytes(chosen.filePath(file)), Bytes(cli.filePath(file)));
    }

    // Each sheet as ezdxf reads it; the concentric gores with their radii.
    std::string sheets = "[";
    for (std::size_t k = 0; k < nest.layouts.size(); ++k) {
      sheets += std::string(k ? ",\n" : "") + "{\"file\": \"" + row.files.at(qsizetype(k)).toStdString() +
                "\", \"width\": " + row.width + ", \"length\": " + row.length + ", \"gap\": " + row.gap +
                ", \"margin\": " + row.margin +
                ", \"parts\": " + WholeNumberText(static_cast<long long>(nest.layouts[k].layout.placements.size())) +
                ", \"seam\": " + row.seam;
      // An eccentric gore has no such pair of radii, so they are given for concentric patterns
      // alone.
      if (!dialog->eccentric()) sheets += ", \"Rk\": " + DxfNumber(data.Rk) + ", \"Rkm\": " + DxfNumber(data.Rkm);
      sheets += "}";
    }
    // Written after the folder's contents have been compared, because this file would otherwise
    // count as one that the dialog wrote.
    QFile json(chosen.filePath(U("sheets.json")));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write((sheets + "]\n").c_str());
    // Closing flushes the data to disk before another process reads it.
    json.close();
    const Ran read = RunIn(chosen.path(), std::getenv("PEREKHOD_PYTHON"),
                           {QString::fromLocal8Bit(std::getenv("PEREKHOD_CHECK_DXF")), U("--sheets"), chosen.path()});
    EXPECT_EQ(read.status, 0) << read.out.toStdString();
    const Ran info = RunIn(chosen.path(), "pdfinfo", {row.files.back()});
    ASSERT_EQ(info.status, 0);
    // The text is matched from line break to line break, so a count of 1 cannot be found inside 10
    // or 12.
    EXPECT_TRUE(info.out.contains(U("\nPages:           ") + U(WholeNumberText(static_cast<long long>(nest.layouts.size())).c_str()) + U("\n")))
        << info.out.toStdString();
  }

  // Cancelled: nothing is written and no box shows. A folder of a sheet's name:
  // the error box.
  dialog->chooseFolder = [] { return std::optional<QString>(); };
  boxes.clear();
  dialog->saveNest->click();
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(FolderEntries().isEmpty());
  QTemporaryDir taken;
  // Takes the name of the first sheet's file, as the last row's dialog would write it. The write
  // then fails at the first file, and the overview must not appear either.
  ASSERT_TRUE(QDir(taken.path()).mkdir(rows[3].files.front()));
  dialog->chooseFolder = [&taken] { return std::optional<QString>(taken.path()); };
  dialog->saveNest->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(boxes[0].text, U("File access denied."));
  EXPECT_EQ(QDir(taken.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{rows[3].files.front()});
}

// "Сохранить раскрой" is enabled exactly while a nesting shows: not without
// "Раскрой", nor while it is being computed, nor when it is refused.
TEST_F(PatternDialogTest, SaveNestIsEnabledExactlyWhileANestingShows) {
  struct Row {
    const char* name;
    bool nesting;                 // "Раскрой" on
    QLineEdit* PatternDialog::*field;
    const char* text;
    bool wait;                    // for the nesting to be computed
    bool enabled;
  };
  // Each row starts from a new dialog and spoils one thing, so a disabled button has a single
  // cause. The rows "being computed" and "shown" differ in the waiting alone.
  const Row rows[] = {
      {"no nesting", false, &PatternDialog::quantity, "10", true, false},
      {"being computed", true, &PatternDialog::quantity, "10", false, false},
      {"shown", true, &PatternDialog::quantity, "10", true, true},
      {"a refused input", true, &PatternDialog::gap, "0", true, false},
      {"a part too large for the sheet", true, &PatternDialog::sheetLength, "300", true, false},
      {"a refused drawing", true, &PatternDialog::seam, "-1", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(texts);
    // Switched on before the field is typed, so it is the new text that starts or refuses the
    // nesting being judged.
    dialog->nesting->setChecked(row.nesting);
    ((*dialog).*row.field)->setText(U(row.text));
    if (row.wait) WaitForNest();
    EXPECT_EQ(dialog->saveNest->isEnabled(), row.enabled);
  }
}

// The inputs typed while a nesting is being computed decide what shows: the
// earlier nesting's outcome is never shown over them.
TEST_F(PatternDialogTest, ALaterInputOutdatesANestingBeingComputed) {
  Open(kWorked);
  dialog->offset->setText(U("100"));
  dialog->segments->setValue(4);
  dialog->nesting->setChecked(true);
  WaitForNest();
  // Starts a nesting of 5 × 4 parts that is still running when the inputs below change twice more.
  dialog->quantity->setText(U("5"));
  EXPECT_TRUE(dialog->nestBusy());
  EXPECT_EQ(dialog->nestSummary->text(), U("Раскрой: идет раскладка деталей…"));
  dialog->quantity->setText(U("2"));
  dialog->segments->setValue(3);
  WaitForNest();
  ASSERT_TRUE(dialog->nest());
  // The last inputs count: 2 transitions of 3 gores are 6 parts. An outcome from 5 × 4 would show
  // 20, and one from 2 × 4 would show 8.
  EXPECT_EQ(dialog->nest()->parts, 6);

  dialog->quantity->setText(U("5"));
  // Switched off while a calculation is running. Its outcome must not bring back the nesting, the
  // summary or a tab once it arrives.
  dialog->nesting->setChecked(false);
  WaitForNest();
  EXPECT_FALSE(dialog->nest());
  EXPECT_EQ(dialog->nestSummary->text(), QString());
  EXPECT_EQ(dialog->sheets->count(), 0);

  // Closing the dialog waits for the nesting it started.
  dialog->nesting->setChecked(true);
  EXPECT_TRUE(dialog->nestBusy());
  // Leaves the optional empty, so the reset in the fixture's destructor has nothing more to do.
  dialog.reset();
}

// The dialog from the main window: modal, writing through the window's seam, and
// the window in the same result state when it closes.
TEST_F(Form1FilesTest, TheResultStateOpensThePatternDialogAndGetsItBackUnchanged) {
  EXPECT_FALSE(form.ButtonShablonDXF->isEnabled()) << "no pattern before a calculation";
  Calculate();
  form.ButtonFileSCR->click();
  ASSERT_TRUE(InResultState());
  // The captions and the figure are read after a script file has been asked for and before the
  // dialog opens, so any change that the dialog makes to the window's result state would be seen.
  const QString scriptCaption = form.ButtonFileSCR->text();
  const QString reportCaption = form.ButtonSaveRezult->text();
  const QString b1 = form.LabelB1->text();

  QString title;
  // Set up before the click below, which does not return while the modal dialog is open. The
  // callback runs inside the dialog's event loop, and its last step closes the dialog so that the
  // click can return.
  QTimer::singleShot(0, [&] {
    auto* shown = dynamic_cast<PatternDialog*>(QApplication::activeModalWidget());
    // Without a pattern dialog the title stays empty, and the comparison after the click fails.
    if (shown == nullptr) return;
    title = shown->windowTitle();
    shown->segments->setValue(2);
    shown->saveSvg->click();
    shown->close();
  });
  form.ButtonShablonDXF->click();

  EXPECT_EQ(title, U("Развертка в масштабе"));
  // These are the boxes recorded by the main window's fixture, so the dialog's message went
  // through the window's seam and not through a box of its own.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Записан файл «400x200x300x0.5_2seg.svg»."));
  EXPECT_TRUE(QFile::exists(U("400x200x300x0.5_2seg.svg")));
  EXPECT_TRUE(InResultState());
  EXPECT_EQ(form.ButtonFileSCR->text(), scriptCaption);
  EXPECT_EQ(form.ButtonSaveRezult->text(), reportCaption);
  EXPECT_EQ(form.LabelB1->text(), b1);

  // A new calculation leaves the result state, and with it the pattern's button is disabled as it
  // was at the start.
  form.ButtonNewRaschet->click();
  EXPECT_FALSE(form.ButtonShablonDXF->isEnabled());
}

}  // namespace
