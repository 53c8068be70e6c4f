// The dialog "Развертка в масштабе" driven as a user drives it: the drawing's
// scale and fit, the number of gores, the allowance and the sheet, the buttons
// that write, refused inputs, and the main window around it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
#include "core/gores.h"
#include "core/layouts/one_part.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/texts.h"
#include "output/dxf.h"
#include "output/pattern_svg.h"
#include "output/template_pdf.h"
#include "tests/ui/form1_fixture.h"
#include "ui/pattern_dialog.h"
#include "ui/pattern_view.h"

using namespace perekhod;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8).replace('\r', '\n'); }

QStringList FolderEntries() {
  return QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Cairo numbers its SVG surfaces across the process; the number is no content.
std::string WithoutSurfaceNumbers(const std::string& bytes) {
  return std::regex_replace(bytes, std::regex("id=\"surface[0-9]+\""), "id=\"surface\"");
}

// The dialog over the record of the initial dimensions, shown, in a fresh current folder.
class PatternDialogTest : public ::testing::Test {
 protected:
  PatternDialogTest() {
    EXPECT_FALSE(Raschet(data, texts));
    previous = QDir::currentPath();
    EXPECT_TRUE(QDir::setCurrent(directory.path()));
    dialog.emplace(nullptr, data, texts, showBox);
    dialog->show();
  }
  ~PatternDialogTest() override {
    dialog.reset();
    QDir::setCurrent(previous);
  }

  // The drawn extent in view pixels, and the scale of x and y.
  QRectF DrawnExtent() const {
    const Box& e = dialog->pattern()->part.extent();
    return dialog->view->drawingTransform().mapRect(
        QRectF(QPointF(double(e.minX), double(e.minY)), QPointF(double(e.maxX), double(e.maxY))));
  }

  RaschetData data;
  FieldTexts texts;
  QTemporaryDir directory;
  QString previous;
  std::vector<BoxRequest> boxes;
  PatternDialog::ShowBox showBox = [this](const BoxRequest& request) {
    boxes.push_back(request);
    return false;
  };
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
  EXPECT_NEAR(bounds.top(), double(part.extent().minY), 1e-6);
  EXPECT_NEAR(bounds.bottom(), double(part.extent().maxY), 1e-6);

  for (const QSize size : {QSize(900, 640), QSize(640, 900), QSize(1400, 700)}) {
    SCOPED_TRACE(size.width());
    dialog->resize(size);
    QApplication::processEvents();
    const QTransform map = dialog->view->drawingTransform();
    EXPECT_GT(map.m11(), 0);
    EXPECT_DOUBLE_EQ(map.m22(), -map.m11()) << "equal x and y scale, y up";
    const QRectF area = dialog->view->drawingArea();
    const QRectF drawn = DrawnExtent();
    EXPECT_TRUE(area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(drawn));
    const bool fillsWidth = std::abs(drawn.width() - area.width()) < 1e-6;
    const bool fillsHeight = std::abs(drawn.height() - area.height()) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "as large as the view allows";
    EXPECT_NEAR(drawn.center().x(), area.center().x(), 1e-6);
    EXPECT_NEAR(drawn.center().y(), area.center().y(), 1e-6);
  }
  EXPECT_EQ(dialog->view->lines(),
            (QStringList{U("Rk = 631.66 мм"), U("Rkm = 315.44 мм"),
                         U("B1 × B2 = 1058.57 × 459.50 мм")}));
}

TEST_F(PatternDialogTest, GoresAndTheirAllowanceRebuildTheDrawingAndTheSelfCheck) {
  struct Row {
    int segments;
    const char* seam;
    int shownSegments;  // what the spin box holds
    bool mark;
    const char* check;
  };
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
  EXPECT_EQ(dialog->view->lines().last(), U("Сегмент 1 из 100, припуск 0.00 мм"));
}

// "Подобрать" sets the least n whose gore fits the sheet as placed or turned.
TEST_F(PatternDialogTest, FitSheetSetsTheLeastNumberOfGoresOrSaysWhyNoneFits) {
  struct Row {
    const char *width, *length, *seam;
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
    for (int fewer = 1; fewer < n; ++fewer) {
      const GoreSplit gore{fewer, seam};
      EXPECT_TRUE(CheckGoreSplit(data, gore) || !FitsSheet(BuildSector(data, gore).extent, sheet))
          << fewer << " gores would fit";
    }
    EXPECT_EQ(dialog->pattern()->sector.gore.segments, n);
    EXPECT_EQ(dialog->problem->text(), QString());
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PatternDialogTest, SaveButtonsWriteTheirFilesUnderTheCommandLinesNames) {
  struct Row {
    const char* name;
    int segments;
    const char* seam;
    QPushButton* PatternDialog::*button;
    const char* file;
    std::function<std::string(const ConcentricPattern&)> bytes;
  };
  const auto pdf = [&](const char* stem) {
    return [this, stem](const ConcentricPattern& p) {
      return TemplatePdfBytes(LayOutOnPaper(OnePartLayout(p.part), Paper::A4), TemplateInfo{stem, TemplateFigures(data, p)});
    };
  };
  const auto dxf = [](const ConcentricPattern& p) {
    std::string bytes;
    for (const std::string& line : DxfLines(OnePartLayout(p.part))) bytes += line + "\r\n";
    return bytes;
  };
  const auto svg = [](const ConcentricPattern& p) { return PatternSvgBytes(OnePartLayout(p.part)); };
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
    QFile::remove(U(row.file));
    EXPECT_TRUE(FolderEntries().isEmpty());
  }

  // A folder of the file's name: the error box, and nothing else written.
  boxes.clear();
  dialog->segments->setValue(1);
  dialog->seam->setText(U("0"));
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
  dialog->segments->setValue(4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    dialog->seam->setText(U(row.seam));
    dialog->sheetWidth->setText(U(row.width));
    dialog->sheetLength->setText(U(row.length));
    EXPECT_EQ(dialog->problem->text(), U(row.message));
    EXPECT_EQ(dialog->fitSheet->isEnabled(), row.fit);
    EXPECT_EQ(dialog->pattern().has_value(), row.drawing);
    EXPECT_EQ(dialog->view->drawing().has_value(), row.drawing);
    EXPECT_FALSE(dialog->saveDxf->isEnabled());
    EXPECT_FALSE(dialog->savePdf->isEnabled());
    EXPECT_FALSE(dialog->saveSvg->isEnabled());
    dialog->saveDxf->click();
    dialog->savePdf->click();
    dialog->saveSvg->click();
    if (!row.drawing) {
      EXPECT_EQ(dialog->selfCheck->text(), QString());
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(FolderEntries().isEmpty());
  }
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
    field->clear();
    QTest::keyClicks(field, U(row.typed));
    EXPECT_EQ(field->text(), U(row.shown));
    EXPECT_EQ(dialog->problem->text(), QString());
    EXPECT_TRUE(dialog->saveDxf->isEnabled());
  }
  ASSERT_TRUE(dialog->pattern());
  EXPECT_EQ(dialog->pattern()->sector.gore.seam, 2.5L);
}

// At the dialog's least size every field still shows the whole of the widest
// value it takes: the text does not scroll.
TEST_F(PatternDialogTest, AtItsLeastSizeEveryFieldShowsItsWholeValue) {
  struct Row {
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
  };
  dialog->resize(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(dialog->size(), dialog->minimumSizeHint());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    QLineEdit* field = row.field(*dialog);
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
    const int end = caret(int(field->text().size()));
    const int start = caret(0);
    EXPECT_EQ(end - start, field->fontMetrics().horizontalAdvance(field->text()));
    EXPECT_LT(end, field->width());
  }
}

// The dialog from the main window: modal, writing through the window's seam, and
// the window in the same result state when it closes.
TEST_F(Form1FilesTest, TheResultStateOpensThePatternDialogAndGetsItBackUnchanged) {
  EXPECT_FALSE(form.ButtonShablonDXF->isEnabled()) << "no pattern before a calculation";
  Calculate();
  form.ButtonFileSCR->click();
  ASSERT_TRUE(InResultState());
  const QString scriptCaption = form.ButtonFileSCR->text();
  const QString reportCaption = form.ButtonSaveRezult->text();
  const QString b1 = form.LabelB1->text();

  QString title;
  QTimer::singleShot(0, [&] {
    auto* shown = dynamic_cast<PatternDialog*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    title = shown->windowTitle();
    shown->segments->setValue(2);
    shown->saveSvg->click();
    shown->close();
  });
  form.ButtonShablonDXF->click();

  EXPECT_EQ(title, U("Развертка в масштабе"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Записан файл «400x200x300x0.5_2seg.svg»."));
  EXPECT_TRUE(QFile::exists(U("400x200x300x0.5_2seg.svg")));
  EXPECT_TRUE(InResultState());
  EXPECT_EQ(form.ButtonFileSCR->text(), scriptCaption);
  EXPECT_EQ(form.ButtonSaveRezult->text(), reportCaption);
  EXPECT_EQ(form.LabelB1->text(), b1);

  form.ButtonNewRaschet->click();
  EXPECT_FALSE(form.ButtonShablonDXF->isEnabled());
}

}  // namespace
