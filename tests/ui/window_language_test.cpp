// The window and the dialog in English: every text that the language changes,
// in each state of the window, the about box's switch between the languages and
// the choice it keeps, the English guide, and the files that stay the same.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

#include "core/raschet.h"
#include "core/texts.h"
#include "output/outputs.h"
#include "output/opisanie.h"
#include "tests/ui/form1_fixture.h"
#include "ui/pattern_dialog.h"
#include "ui/pattern_view.h"
#include "ui/window_language.h"

using namespace perekhod;

namespace {

// Drives the window and the pattern dialog and compares their texts with the expected English
// wording, since a search for Cyrillic letters alone would also pass an empty or wrong caption.
// The language belongs to the whole process: the fixture switches it before the test body and
// restores it afterwards. A switch reaches the widgets through Qt's event queue, so processEvents
// has to run before their texts are read. Message boxes are recorded in the fixture's list, which
// a test indexes only after asserting its size.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Whether the text holds a Cyrillic letter.
bool HasCyrillic(const QString& text) {
  // The range is the Cyrillic block, U+0400 to U+04FF, so ×, Θ or a curly quote in an English text
  // does not count, and an empty text gives false.
  for (QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  }
  return false;
}

// The window of the fixture, built in Russian, turned into English as the about
// box turns it; Russian again after the test.
class EnglishWindow : public Form1FilesTest {
 protected:
  void SetUp() override {
    Form1FilesTest::SetUp();
    UseLanguage(Language::English);
    QApplication::processEvents();  // the change reaches the widgets as an event
  }
  void TearDown() override {
    UseLanguage(Language::Russian);
    QApplication::processEvents();
    // Drops the language choice that the about box's third button keeps; left in place, it would
    // decide StartLanguage() in later tests.
    QSettings(QStringLiteral("Perekhod"), QStringLiteral("perekhod")).clear();
    Form1FilesTest::TearDown();
  }

  // Every control of the window whose text the user sees, with its text.
  void ExpectNoRussianShown() {
    EXPECT_FALSE(HasCyrillic(form.windowTitle()));
    // The search goes through all levels of children. Hidden controls are skipped, so text that
    // only appears in another state needs a further call in that state. Only labels and push
    // buttons have their captions read; other kinds of control are checked by tool-tip alone.
    for (QWidget* control : form.findChildren<QWidget*>()) {
      if (!control->isVisible()) continue;
      SCOPED_TRACE(control->objectName().toStdString());
      if (auto* label = qobject_cast<QLabel*>(control)) {
        EXPECT_FALSE(HasCyrillic(label->text())) << label->text().toStdString();
      }
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        EXPECT_FALSE(HasCyrillic(button->text())) << button->text().toStdString();
      }
      EXPECT_FALSE(HasCyrillic(control->toolTip()));
    }
  }
};

TEST_F(EnglishWindow, ShowsEveryTextInEnglishInEachState) {
  // QLabel and QPushButton share no base class with text(), so the loop below picks the cast that
  // succeeds. An entry of another widget type would be compared with nothing.
  const struct {
    QWidget* control;
    const char* text;
  } captions[] = {
      {form.LabelVvod, "Enter the dimensions of the transition (in mm):"},
      {form.LabelObjectSnap, "Object snaps:"},
      {form.ButtonRaschetRazv, "Calculate the flat pattern"},
      {form.ButtonFileSCR, "Point-by-point script file"},
      {form.ButtonNewRaschet, "New calculation"},
      {form.ButtonAboutProgram, "About"},
      {form.ButtonSaveRezult, "Calculation report file"},
      {form.ButtonShablonDXF, "Template, DXF…"},
      {form.LabelZZZ, "The program was made by the Perekhod project team. Good work!"},
  };
  for (const auto& c : captions) {
    SCOPED_TRACE(c.text);
    if (auto* label = qobject_cast<QLabel*>(c.control)) {
      EXPECT_EQ(label->text(), U(c.text));
    }
    if (auto* button = qobject_cast<QPushButton*>(c.control)) {
      EXPECT_EQ(button->text(), U(c.text));
    }
  }
  EXPECT_EQ(form.windowTitle(), U("Straight round-to-round transition"));
  EXPECT_TRUE(form.LabelSpravka->text().startsWith(U("Once both diameters are entered, a single click")));
  EXPECT_EQ(form.EditObjectSnap->toolTip(), U("The number that sets the object snaps (Object Snap)"));
  EXPECT_EQ(form.ButtonSaveRezult->toolTip(), U("The calculation report is written in Russian, and so is its name"));
  EXPECT_EQ(form.LabelObjectSnap->width(), form.LabelObjectSnap->sizeHint().width()) << "sized to its caption";
  // English captions differ in length from the Russian ones, so the width each caption asks for is
  // held against the width the button really has.
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_LE(button->sizeHint().width(), button->width()) << "the caption fits its button";
  }
  ExpectNoRussianShown();

  // A refused input, in English, in the program's box.
  SetTexts("200", "400", "300", "");
  Calculate();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Perekhod"));
  EXPECT_EQ(boxes[0].text, U("Enter the material thickness!"));

  SetTexts("200", "400", "300", "0.5");
  Calculate();
  ASSERT_TRUE(InResultState());
  // The blank is the 1058.57 × 459.50 mm rectangle that the dialog test shows: 486413 sq. mm, or
  // 0.486 sq. m. At 0.5 mm thick and 7850 kg per cubic metre that gives 1.909 kg of steel.
  EXPECT_EQ(form.LabelSpravka->text(),
            U("Blank: area 0.486 sq. m;\nweight (kg): steel - 1.909; aluminium - 0.659;\ncopper - 2.140.\n"
              "Flat pattern: area 0.298 sq. m;\nweight (kg): steel - 1.168; aluminium - 0.403;\ncopper - 1.309."));
  EXPECT_EQ(form.LabelRk->text(), U("631.66")) << "numbers as in Russian";
  form.ButtonFileSCR->click();
  form.ButtonSaveRezult->click();
  // The name puts the larger diameter first, 400x200, although the fields were filled as 200, then
  // 400. The button now carries a result, which a language switch has to translate without
  // returning to the first caption.
  EXPECT_EQ(form.ButtonFileSCR->text(), U("File \"400x200x300x0.5.scr\""));
  EXPECT_EQ(form.ButtonSaveRezult->text(), U("Report file written"));
  ExpectNoRussianShown();

  // The report keeps its Russian name (and, as the command line's tests show, its bytes).
  EXPECT_TRUE(QFile::exists(U("Расчет перехода 400x200x300x0.5.txt")));
  EXPECT_TRUE(QFile::exists(U("400x200x300x0.5.scr")));

  // Back in Russian, the state's texts follow: the summary and the written files.
  UseLanguage(Language::Russian);
  QApplication::processEvents();
  EXPECT_TRUE(form.LabelSpravka->text().startsWith(U("Заготовка: площадь 0.486 кв. м;")));
  EXPECT_EQ(form.ButtonFileSCR->text(), U("Файл  \"400x200x300x0.5.scr\""));
  EXPECT_EQ(form.ButtonSaveRezult->text(), U("Файл результатов создан"));
  EXPECT_EQ(form.ButtonSaveRezult->toolTip(), QString()) << "the Russian window needs no such hint";
  UseLanguage(Language::English);
  QApplication::processEvents();

  form.ButtonNewRaschet->click();
  EXPECT_TRUE(InInputState());
  EXPECT_EQ(form.ButtonFileSCR->text(), U("Point-by-point script file"));
  EXPECT_EQ(form.ButtonSaveRezult->text(), U("Calculation report file"));
  EXPECT_TRUE(form.LabelSpravka->text().startsWith(U("Once both diameters are entered")));
  ExpectNoRussianShown();
}

TEST_F(EnglishWindow, TheAboutBoxWritesTheEnglishGuideAndSwitchesTheLanguage) {
  answerYes = true;
  form.ButtonAboutProgram->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, U("About"));
  EXPECT_TRUE(boxes[0].text.startsWith(U("Qir_KVELMANTOR\n\"Straight round-to-round transition\".\n")));
  EXPECT_TRUE(boxes[0].text.endsWith(U("\nWrite the guide file?")));
  EXPECT_FALSE(HasCyrillic(boxes[0].text)) << boxes[0].text.toStdString();
  EXPECT_EQ(boxes[0].otherCaption, U("Русский"));
  std::string guide;
  for (const std::string& line : EnglishGuideLines()) guide += line + "\r\n";
  EXPECT_EQ(Bytes(U(kEnglishGuideFileName)), QByteArray::fromStdString(guide));
  EXPECT_FALSE(QFile::exists(U(kOpisanieFileName)));
  for (const std::string& line : EnglishGuideLines()) {
    // Through unsigned char, as a plain char may be signed: a byte of 0x80 or more would then be
    // negative and pass the comparison. Pure ASCII reads the same in any code page.
    for (unsigned char c : line) EXPECT_LT(c, 0x80) << line;
  }

  // The third button: Russian now and at the next start, whatever the locale.
  ASSERT_TRUE(boxes[0].other);
  // The recorded callback stands in for a press of the button. It has to change both the language
  // in use and the one StartLanguage() reads back, hence the two checks below.
  boxes[0].other();
  QApplication::processEvents();
  EXPECT_EQ(CurrentLanguage(), Language::Russian);
  EXPECT_EQ(StartLanguage(), Language::Russian);
  EXPECT_EQ(form.ButtonAboutProgram->text(), U("О программе"));
  EXPECT_EQ(form.windowTitle(), U("Переход прямой с круглого сечения на круглое"));
  // Without this, boxes[0] would still be the first box, with its caption for switching to
  // Russian.
  boxes.clear();
  answerYes = false;
  form.ButtonAboutProgram->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].otherCaption, U("English"));
  boxes[0].other();
  QApplication::processEvents();
  EXPECT_EQ(StartLanguage(), Language::English);
  EXPECT_EQ(form.ButtonAboutProgram->text(), U("About"));
}

TEST_F(EnglishWindow, TheDialogShowsItsTextsInEnglish) {
  RaschetData data;
  const FieldTexts texts;
  ASSERT_FALSE(Raschet(data, texts));
  // Sharing the form's showBox sends the dialog's messages to the same boxes list.
  PatternDialog dialog(&form, data, texts, form.showBox);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), U("Flat pattern to scale"));
  dialog.segments->setValue(4);
  // With s = 0.5 the mean diameters are 199.5 and 399.5, and the slant is √(300² + 100²) = 316.23.
  // Rk = 316.23 × 399.5 / 200 = 631.66 and Rkm = 316.23 × 199.5 / 200 = 315.44.
  EXPECT_EQ(dialog.view->lines(),
            (QStringList{U("Rk = 631.66 mm"), U("Rkm = 315.44 mm"), U("B1 × B2 = 1058.57 × 459.50 mm"),
                         U("Segment 1 of 4, allowance 0.00 mm")}));
  EXPECT_EQ(dialog.selfCheck->text(), U("Check: arc 313.77 mm = π × 399.50 / 4 ✓"));
  QStringList captions;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) captions << button->text();
  // Sorted, so that the order in which the children were created does not matter; capitals come
  // before small letters, which puts "Save SVG" ahead of "Save nesting". Comparing whole lists
  // also catches a button that was added or lost.
  captions.sort();
  EXPECT_EQ(captions, (QStringList{U("Close"), U("Fit"), U("Fit to sheets"), U("Save DXF"), U("Save PDF (1:1)"),
                                   U("Save SVG"), U("Save nesting")}));
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) labels << label->text();
  }
  labels.sort();
  EXPECT_EQ(labels, (QStringList{U("Axis offset e, mm:"), U("Check: arc 313.77 mm = π × 399.50 / 4 ✓"),
                                 U("Gap, mm:"), U("Margin, mm:"), U("Quantity:"), U("Seam allowance, mm:"),
                                 U("Seam:"), U("Segments:"), U("Sheet W × L, mm:"), U("×")}));
  EXPECT_EQ(dialog.bendLinesOn->text(), U("Bend lines:"));
  EXPECT_EQ(dialog.nesting->title(), U("Nesting"));
  EXPECT_EQ(dialog.seamAt->itemText(0), U("on the shortest generator"));
  EXPECT_EQ(dialog.seamAt->itemText(1), U("on the longest generator"));

  // The eccentric transition's figures, its gores side by side, and a nesting.
  dialog.offset->setText(U("100"));
  // An offset of 100 equals the difference of the radii, so one side stands upright at 300.00 mm
  // and the opposite one leans by 200: √(300² + 200²) = 360.56.
  EXPECT_EQ(dialog.view->lines(),
            (QStringList{U("Development angle Θ = 106.68°"), U("Generators: 300.00 and 360.56 mm"),
                         U("Development: 961.42 × 541.53 mm"), U("Segments 1–4 side by side, allowance 0.00 mm")}));
  dialog.nesting->setChecked(true);
  EXPECT_EQ(dialog.nestSummary->text(), U("Nesting: placing the parts…"));
  // The placing goes on after setChecked returns, so the summary is first the waiting text;
  // qWaitFor keeps events running until the result is in, for up to a minute.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.nestBusy(); }, 60000));
  EXPECT_EQ(dialog.nestSummary->text(), U("Nesting: 1 sheet 1250 x 2500\u00A0mm (layout 1 × 1), 4 parts, 10\u00A0% used"));
  EXPECT_EQ(dialog.sheets->tabText(0), U("Layout 1 × 1"));
  QTemporaryDir chosen;
  // Replaces the folder question with a ready answer. The lambda holds chosen by reference, so the
  // directory has to exist whenever saveNest is clicked.
  dialog.chooseFolder = [&chosen] { return std::optional<QString>(chosen.path()); };
  dialog.saveNest->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Wrote these files into the folder “") + QDir::toNativeSeparators(chosen.path()) +
                               U("”:\n400x200x300x0.5_e100_4seg_sheet1.dxf\n400x200x300x0.5_e100_4seg_nest.pdf"));
  boxes.clear();
  dialog.nesting->setChecked(false);
  // Back to the concentric case; otherwise the file saved below would carry _e100 in its name.
  dialog.offset->setText(U("0"));
  dialog.seam->setText(U("5000"));
  // 5000 mm is far more than the 316.23 mm slant. The refusal appears in the dialog's own label
  // and opens no box, which the count of one after the save confirms.
  EXPECT_EQ(dialog.problem->text(),
            U("The seam allowance reaches the other edge of the segment!\nReduce the allowance."));
  dialog.seam->setText(U("0"));
  dialog.saveDxf->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Wrote the file “400x200x300x0.5_4seg.dxf”."));
  EXPECT_TRUE(QFile::exists(U("400x200x300x0.5_4seg.dxf")));
}

}  // namespace
