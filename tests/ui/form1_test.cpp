// The main window driven as a user drives it: its initial state, the keystroke
// filters, the calculation and its failures, the reset, the file buttons, the
// optimal height, the about box and closing.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/raschet.h"
#include "core/texts.h"
#include "output/cp1251.h"
#include "output/opisanie.h"
#include "output/outputs.h"
#include "output/rezult_texts.h"
#include "output/script.h"
#include "tests/file_size_limit.h"
#include "tests/whole_script.h"
#include "tests/ui/form1_fixture.h"

using namespace perekhod;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Tries the three kinds of widget that carry a text; qobject_cast gives null for a wrong kind, and
// any other control yields an empty string.
QString TextOf(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  return {};
}

// Types one character into a field as the keyboard does: a key press with its
// text, then the release. A control character comes from Ctrl and its letter.
void Type(QWidget* field, QChar c) {
  const ushort code = c.unicode();
  // Backspace has a control code too, but it is a key of its own and is sent without Ctrl.
  const bool control = code < 0x20 && code != 8;
  // Letter keys in Qt follow one another from Key_A, so code 2 becomes Key_A + 1, which is Ctrl+B.
  // For the printable ASCII used here the key code equals the uppercase character.
  const int key = code == 8 ? int(Qt::Key_Backspace)
                  : control ? int(Qt::Key_A) + code - 1
                            : int(c.toUpper().unicode());
  const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(c));
  // sendEvent delivers at once and does not take ownership, so events on the stack are fine and
  // the field has already changed when this returns.
  QApplication::sendEvent(field, &press);
  QApplication::sendEvent(field, &release);
}

// The help as the window first shows it. After a reset the text differs by a missing blank, so the
// reset test spells out its own copy rather than using this one.
const char* const kHelp =
    "После ввода диаметров при одинарном щелчке (one click) по изображению перехода в окне "
    "ввода длины перехода появится размер, оптимальный с точки зрения габаритных размеров и "
    "потерь давления в переходе";

TEST_F(Form1Test, StartsInTheInputStateOfTheLayout) {
  struct Row {
    const char* name;
    bool visible;
    bool enabled;
    const char* text;  // nullptr for a picture
  };
  // The rows stand in the order in which the form creates its controls, and a new or moved control
  // must be entered at the same place here. Visibility and enabling are independent: the result
  // labels start hidden but enabled, the file buttons visible but disabled.
  const Row rows[] = {
      {"ImagePerexod", true, true, nullptr},
      {"LabelVvod", true, true, "Введите размеры перехода (в мм) :"},
      {"ImageRazv1", false, true, nullptr},
      {"Label1Grad", false, true, ""},
      {"LabelRk", false, true, ""},
      {"LabelRkm", false, true, ""},
      {"LabelB1", false, true, ""},
      {"LabelB2", false, true, ""},
      {"ImageRazv2", false, true, nullptr},
      {"Label2Grad", false, true, ""},
      {"LabelSpravka", true, true, kHelp},
      {"LabelZZZ", false, true, nullptr},
      {"LabelObjectSnap", true, true, "Объектные привязки:"},
      {"LabelDv", true, true, "Dv"},
      {"LabelDn", true, true, "Dn"},
      {"LabelH", true, true, "H"},
      {"LabelS", true, true, "S"},
      {"Lab2Grad", false, true, "A_dop"},
      {"Lab1Grad", false, true, "A"},
      {"LabB1", false, true, "B1"},
      {"LabB2", false, true, "B2"},
      {"LabRk", false, true, "Rk"},
      {"LabRkm", false, true, "Rkm"},
      {"EditDv", true, true, "200"},
      {"EditDn", true, true, "400"},
      {"EditH", true, true, "300"},
      {"EditS", true, true, "0.5"},
      {"ButtonRaschetRazv", true, true, "Рассчитать развертку"},
      {"ButtonFileSCR", true, false, "Файл развертки \"по точкам\""},
      {"ButtonNewRaschet", true, false, "Новый расчет развертки"},
      {"ButtonAboutProgram", true, true, "О программе"},
      {"ButtonSaveRezult", true, false, "Файл результатов расчета"},
      {"EditObjectSnap", true, true, "15359"},
      {"ButtonShablonDXF", true, false, "Шаблон и DXF…"},
  };
  const QObjectList children = form.children();
  // The sizes must agree before the loop indexes both lists. Any direct child counts, so even a
  // helper object that is no widget would fail here or at the cast below.
  ASSERT_EQ(children.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    auto* control = qobject_cast<QWidget*>(children[static_cast<qsizetype>(i)]);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), U(row.name)) << "creation order";
    EXPECT_EQ(control->isVisible(), row.visible);
    EXPECT_EQ(control->isEnabled(), row.enabled);
    // LabelZZZ has no text in its row either, so its wording is left unchecked while its state is
    // still compared.
    if (row.text) {
      EXPECT_EQ(TextOf(control), U(row.text));
    }
    const bool hinted = control == form.EditObjectSnap;
    EXPECT_EQ(control->toolTip(),
              hinted ? U("Число, определяющее объектные привязки (Object Snap)") : QString());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      // Plain text keeps Qt from guessing a format, so a text that happens to look like markup is
      // shown as it is.
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
      EXPECT_TRUE(label->autoFillBackground()) << "labels are opaque";
    }
  }
  EXPECT_EQ(form.windowTitle(), U("Переход прямой с круглого сечения на круглое"));
  EXPECT_EQ(form.size(), QSize(730, 461));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window cannot be resized";
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(Form1Test, FocusStartsInEditDvSelectedAndTabCyclesTheFiveFields) {
  // QApplication::focusWidget() knows a focus only in the active window, so the test waits for
  // activation before reading it.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // An ASSERT, because the key clicks below are sent to whatever widget has the focus and need a
  // real one.
  ASSERT_EQ(QApplication::focusWidget(), form.EditDv);
  EXPECT_EQ(form.EditDv->selectedText(), U("200"));

  // Starting from EditDv, five tabs return to it, which shows that no button takes part in the
  // cycle. The backward step then goes from EditDv to the last field.
  const QWidget* forward[] = {form.EditDn, form.EditH, form.EditS, form.EditObjectSnap,
                              form.EditDv};
  for (const QWidget* expected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.EditObjectSnap);
  // Arriving by keyboard selects the whole text, so the next digit replaces the old value.
  EXPECT_EQ(form.EditObjectSnap->selectedText(), U("15359"));
}

TEST_F(Form1Test, KeystrokeFiltersPassOnlyWhatTheChecksCanRead) {
  struct Row {
    const char* name;
    const char* field;
    const char* before;
    // The selection matters because the filter judges the text that would remain. In 1.5, with the
    // point selected, a comma is accepted as the new point; with the 5 selected the old point
    // stays, so another is refused and the selection is kept.
    int selectionStart, selectionLength;  // start -1: the caret at the end
    const char* typed;  // "\b" is backspace, "\x02" the character of Ctrl+B
    const char* after;
  };
  // Typing 1.5.,2 gives 1.52, since further separators are dropped without stopping the input. In
  // the object snap field 1.2,3x leaves 123, backspace removes the 3 and the 4 makes 124.
  const Row rows[] = {
      {"comma types the point", "EditS", "", -1, 0, "1,5", "1.5"},
      {"second separator ignored", "EditDv", "", -1, 0, "1.5.,2", "1.52"},
      {"point typed over the whole text holding one", "EditS", "0.5", 0, 3, ".7", ".7"},
      {"comma typed over the selected point", "EditDn", "1.5", 1, 2, ",2", "1.2"},
      {"point ignored while the kept text holds one", "EditDn", "1.5", 2, 1, ".", "1.5"},
      {"digit replaces the selection", "EditDn", "1.5", 0, 3, "7", "7"},
      {"signs, letters and blanks discarded", "EditH", "", -1, 0, "-+a 1e3", "13"},
      {"backspace passes", "EditH", "300", -1, 0, "\b\b", "3"},
      {"control character of a key with no editing use discarded", "EditH", "300", -1, 0,
       "\x02", "300"},
      {"object snap takes digits only", "EditObjectSnap", "", -1, 0, "1.2,3x\b4", "124"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* field = form.findChild<EditField*>(row.field);
    ASSERT_NE(field, nullptr);
    field->setText(U(row.before));
    // Without a selection nothing is needed, because setText has already put the caret at the end.
    if (row.selectionStart >= 0) field->setSelection(row.selectionStart, row.selectionLength);
    // Characters go in one by one, as each is judged against what the earlier ones left in the
    // field.
    for (QChar c : U(row.typed)) Type(field, c);
    EXPECT_EQ(field->text(), U(row.after));
  }
}

// The filter works on keystrokes, so signs and commas can still reach a field through the
// clipboard. The calculation therefore has to cope with such texts, and the failure tests further
// down feed them to it.
TEST_F(Form1Test, PastedTextIsNotFiltered) {
  QApplication::clipboard()->setText(U("-1,5"));
  form.EditS->selectAll();
  form.EditS->paste();
  EXPECT_EQ(form.EditS->text(), U("-1,5"));
}

// The editing shortcuts as an X11 keyboard sends them (a Ctrl key carries its
// control character), in every field; pasting admits the text unfiltered, as the
// context menu's Paste does.
TEST_F(Form1Test, EditingKeysWorkInEveryField) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  };
  // The control characters are the letters' positions in the alphabet: A is 1, C is 3, V is 22 and
  // X is 24. A filter that discards every character but digits must still let these through to the
  // field.
  const Key ctrlA{Qt::Key_A, Qt::ControlModifier, "\x01"};
  const Key ctrlC{Qt::Key_C, Qt::ControlModifier, "\x03"};
  const Key ctrlX{Qt::Key_X, Qt::ControlModifier, "\x18"};
  const Key ctrlV{Qt::Key_V, Qt::ControlModifier, "\x16"};
  const Key ctrlZ{Qt::Key_Z, Qt::ControlModifier, "\x1a"};
  // The Insert and Delete combinations carry no text at all, so the filter has no character to
  // judge and must pass them on by their key.
  const Key ctrlInsert{Qt::Key_Insert, Qt::ControlModifier, ""};
  const Key shiftInsert{Qt::Key_Insert, Qt::ShiftModifier, ""};
  const Key shiftDelete{Qt::Key_Delete, Qt::ShiftModifier, ""};
  const Key seven{Qt::Key_7, Qt::NoModifier, "7"};
  const Key ctrlLetter{Qt::Key_B, Qt::ControlModifier, "b"};  // as some platforms send it
  struct Row {
    const char* name;
    std::vector<Key> keys;
    const char* after;      // the field's text, starting from "1234" with "23" selected
    const char* clipboard;  // afterwards, starting from "-1,5x"
  };
  // The middle 23 of 1234 is selected at the start. Pasting puts -1,5x between 1 and 4; typing 7
  // gives 174, and undoing that brings back 1234.
  const Row rows[] = {
      {"Ctrl+A selects all", {ctrlA, seven}, "7", "-1,5x"},
      {"Ctrl+C copies", {ctrlC}, "1234", "23"},
      {"Ctrl+Insert copies", {ctrlInsert}, "1234", "23"},
      {"Ctrl+X cuts", {ctrlX}, "14", "23"},
      {"Shift+Delete cuts", {shiftDelete}, "14", "23"},
      {"Ctrl+V pastes unfiltered", {ctrlV}, "1-1,5x4", "-1,5x"},
      {"Shift+Insert pastes unfiltered", {shiftInsert}, "1-1,5x4", "-1,5x"},
      {"Ctrl+Z undoes", {seven, ctrlZ}, "1234", "-1,5x"},
      {"Ctrl with a letter of no shortcut types nothing", {ctrlLetter}, "1234", "-1,5x"},
  };
  for (EditField* field : {form.EditDv, form.EditDn, form.EditH, form.EditS, form.EditObjectSnap}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(field->objectName().toStdString() + ": " + row.name);
      // Clipboard and field are refilled for every row, since copying and cutting overwrite the
      // one and editing the other. setText also clears the undo history, so Ctrl+Z cannot reach
      // into an earlier row.
      QApplication::clipboard()->setText(U("-1,5x"));
      field->setText(U("1234"));
      field->setSelection(1, 2);
      for (const Key& key : row.keys) {
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, U(key.text));
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, U(key.text));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
      }
      EXPECT_EQ(field->text(), U(row.after));
      EXPECT_EQ(QApplication::clipboard()->text(), U(row.clipboard));
    }
  }
}

// Qt's own texts are translated as the program starts them (qt_environment.cpp).
TEST_F(Form1Test, ContextMenuOfAFieldReadsRussian) {
  // Qt leaves the menu to the caller, hence the smart pointer.
  const std::unique_ptr<QMenu> menu(form.EditS->createStandardContextMenu());
  int named = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // The shortcut follows a tab in the action's text and is written in Latin letters, which would
    // fail the check for untranslated words.
    const QString words = action->text().section(u'\t', 0, 0);  // without the shortcut
    SCOPED_TRACE(words.toStdString());
    EXPECT_FALSE(words.contains(QRegularExpression("[A-Za-z]")));
    EXPECT_TRUE(words.contains(QRegularExpression(U("[А-Яа-яЁё]"))));
    ++named;
  }
  // The loop passes trivially on an empty menu, so the count makes sure that named actions were
  // really examined.
  EXPECT_GE(named, 6) << "undo, redo, cut, copy, paste, delete, select all";
}

TEST_F(Form1Test, ReturnOrEnterInAFieldCalculates) {
  struct Row {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Row rows[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
  };
  for (const Row& row : rows) {
    for (EditField* field :
         {form.EditDv, form.EditDn, form.EditH, form.EditS, form.EditObjectSnap}) {
      SCOPED_TRACE(std::string(row.name) + " in " + field->objectName().toStdString());
      // The fields are refilled for each key, and the reset at the end of the loop is as
      // necessary: in the result state they are locked and would not take the next key press.
      SetTexts("200", "400", "300", "0.5");
      QTest::keyClick(field, row.key, row.modifiers);
      EXPECT_TRUE(boxes.empty());
      EXPECT_TRUE(InResultState());
      EXPECT_EQ(form.LabelB1->text(), U("1058.57"));
      form.ButtonNewRaschet->click();
    }
  }
  // A failed check on Return is the click's: its message, and the focus in its field.
  SetTexts("200", "400", "300", "");
  // The key is pressed in EditDv while the fault is in EditS, so the focus has to move to show
  // that the failed check decides where it goes.
  QTest::keyClick(form.EditDv, Qt::Key_Return);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Введите толщину материала!"));
  EXPECT_EQ(form.focusWidget(), form.EditS);
  EXPECT_TRUE(InInputState());
}

// The offscreen screen (800 x 600) is narrower than the laid-out place allows.
TEST_F(Form1Test, OpensFullyOnItsScreen) {
  const QRect available = form.screen()->availableGeometry();
  // A left edge of 206 and a width of 730 reach 936, while an 800 pixel screen ends at 799. On a
  // wider screen nothing would need moving and the checks below would prove nothing.
  ASSERT_LT(available.right(), 206 + 730) << "the case needs a screen the layout overruns";
  EXPECT_TRUE(available.contains(form.frameGeometry()));
  // Touching the right edge exactly shows that the window was shifted by the overhang and no more.
  // The vertical place fits and must stay below the top of the screen.
  EXPECT_EQ(form.frameGeometry().right(), available.right()) << "moved just enough";
  EXPECT_GT(form.frameGeometry().top(), available.top()) << "not moved where it fits";
}

// With Dv 200000, Dn 400000, H 300000 and S 5, B2 is 459856.43, wider than its
// right-aligned label: shown cut on the left, never as another number.
TEST_F(Form1Test, AValueWiderThanItsLabelIsElidedWithTheWholeTextInItsToolTip) {
  SetTexts("200000", "400000", "300000", "5");
  Calculate();
  ASSERT_TRUE(InResultState());
  EXPECT_EQ(form.LabelB2->toolTip(), U("459856.43"));
  const QString shown = form.LabelB2->text();
  EXPECT_TRUE(shown.startsWith(U("…"))) << shown.toStdString();
  // mid(1) drops the ellipsis, a single character. What is left must be the end of the full
  // number, so a shortened value can be recognised as such and is not taken for a smaller one.
  EXPECT_TRUE(U("459856.43").endsWith(shown.mid(1)));
  // Measured with the label's own font, since the number of characters that fit depends on it.
  EXPECT_LE(form.LabelB2->fontMetrics().horizontalAdvance(shown), form.LabelB2->width());

  // A short value in the same label afterwards must also remove the tool-tip left by the long one.
  form.ButtonNewRaschet->click();
  SetTexts("200", "400", "300", "0.5");
  Calculate();
  EXPECT_EQ(form.LabelB2->text(), U("459.50"));
  for (QLabel* label : {form.LabelRk, form.LabelRkm, form.LabelB1, form.LabelB2})
    EXPECT_EQ(label->toolTip(), QString()) << "values that fit have no tool-tip";
}

TEST_F(Form1Test, CalculationEntersTheResultStateOfItsType) {
  struct Row {
    const char* name;
    const char *dv, *dn, *h, *s;
    bool type1;
  };
  // The two rows lead to the two types, and with them to different pictures, angle labels and
  // numbers of decimals.
  const Row rows[] = {
      {"narrow development", "200", "400", "300", "0.5", true},
      {"wide development", "100", "1000", "50", "1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetTexts(row.dv, row.dn, row.h, row.s);
    Calculate();
    ASSERT_TRUE(boxes.empty());
    EXPECT_TRUE(InResultState());

    // The expected values are calculated here from the same texts. The test thus checks that the
    // form passes and shows them faithfully, while the numbers themselves are pinned in the
    // writers' tests.
    FieldTexts texts{.dv = row.dv, .dn = row.dn, .h = row.h, .s = row.s};
    RaschetData expectedData;
    ASSERT_FALSE(Raschet(expectedData, texts));
    const RezultTexts expected = BuildRezultTexts(expectedData);
    // Makes sure that the row really has the type it claims, because the choice of labels below
    // depends on it.
    ASSERT_EQ(expected.type1, row.type1);

    // Each type has its own picture, angle caption and angle value. Both sides are checked, so
    // that showing one without hiding the other is caught.
    QLabel* angle = row.type1 ? form.Label1Grad : form.Label2Grad;
    QLabel* otherAngle = row.type1 ? form.Label2Grad : form.Label1Grad;
    EXPECT_TRUE((row.type1 ? form.ImageRazv1 : form.ImageRazv2)->isVisible());
    EXPECT_FALSE((row.type1 ? form.ImageRazv2 : form.ImageRazv1)->isVisible());
    EXPECT_TRUE((row.type1 ? form.Lab1Grad : form.Lab2Grad)->isVisible());
    EXPECT_FALSE((row.type1 ? form.Lab2Grad : form.Lab1Grad)->isVisible());
    EXPECT_TRUE(angle->isVisible());
    EXPECT_FALSE(otherAngle->isVisible());
    EXPECT_EQ(angle->text(), QString::fromStdString(expected.angle));
    EXPECT_EQ(angle->toolTip(), QString::fromStdString(expected.angleHint));
    EXPECT_EQ(form.LabelRk->text(), QString::fromStdString(expected.rk));
    EXPECT_EQ(form.LabelRkm->text(), QString::fromStdString(expected.rkm));
    EXPECT_EQ(form.LabelB1->text(), QString::fromStdString(expected.b1));
    EXPECT_EQ(form.LabelB2->text(), QString::fromStdString(expected.b2));
    // The summary separates its lines with CR, which is replaced by LF for the label.
    EXPECT_EQ(form.LabelSpravka->text(),
              QString::fromStdString(expected.summary).replace('\r', '\n'));
    for (QLabel* label : {form.LabRk, form.LabRkm, form.LabB1, form.LabB2, form.LabelRk,
                          form.LabelRkm, form.LabelB1, form.LabelB2})
      EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
    // Exact equality is meant: the same calculation on the same texts must give identical numbers,
    // so a rounded or re-read value would be noticed.
    EXPECT_EQ(form.data().S, expectedData.S);
    EXPECT_EQ(form.data().RazvArea, expectedData.RazvArea);

    // Unlocks the fields for the next row, which then also runs after a calculation of the other
    // type.
    form.ButtonNewRaschet->click();
  }
}

TEST_F(Form1Test, InitialDimensionsShowTheAngleInDegreesAndMinutes) {
  Calculate();
  EXPECT_EQ(form.Label1Grad->text(), U("56.92°"));
  EXPECT_EQ(form.Label1Grad->toolTip(), U("56°55'"));
  EXPECT_TRUE(form.LabelSpravka->text().startsWith(U("Заготовка: площадь 0.486 кв. м;\n")));
}

TEST_F(Form1Test, FailedCheckShowsItsMessageAndFocusesItsField) {
  struct Row {
    const char* name;
    const char *dv, *dn, *h, *s, *objectSnap;
    const char* message;
    const char* field;
  };
  // The order of the checks shows in the row with two faults: Dv 1 and S 0.09 report the
  // thickness, so it is examined before the diameters. A lone point counts as no number and gets
  // the message for an empty field.
  const Row rows[] = {
      {"no thickness", "200", "400", "300", "", "15359", "Введите толщину материала!", "EditS"},
      {"thin sheet", "200", "400", "300", "0.09", "15359",
       "Толщина материала \nдолжна быть не менее 0.1 мм!", "EditS"},
      {"thickness and diameter wrong", "1", "400", "300", "0.09", "15359",
       "Толщина материала \nдолжна быть не менее 0.1 мм!", "EditS"},
      {"lone point", ".", "400", "300", "0.5", "15359", "Введите меньший из диаметров!",
       "EditDv"},
      {"small diameter too small", "1.09", "400", "300", "0.5", "15359",
       "Необходимо увеличить \nменьший из диаметров!", "EditDv"},
      {"larger smaller than smaller", "400", "200", "300", "0.5", "15359",
       "Необходимо увеличить \nбольший из диаметров!", "EditDn"},
      {"no larger diameter", "200", "", "300", "0.5", "15359", "Введите больший из диаметров!",
       "EditDn"},
      {"no height", "200", "400", "", "0.5", "15359", "Введите высоту перехода!", "EditH"},
      {"low height", "200", "400", "0.9", "0.5", "15359",
       "Необходимо увеличить \nвысоту перехода!", "EditH"},
      {"no object snap", "200", "400", "300", "0.5", "",
       "Введите число, определяющее набор привязок!", "EditObjectSnap"},
      {"pasted object snap with a letter", "200", "400", "300", "0.5", "12a",
       Tr(Text::ObjectSnapDigits), "EditObjectSnap"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Boxes pile up over the whole test, so they are cleared for each row to let the count of one
    // mean this calculation.
    boxes.clear();
    // The focus starts on a button outside the fields; otherwise a row could pass merely because
    // the previous one had left it in the right place.
    form.ButtonAboutProgram->setFocus();
    SetTexts(row.dv, row.dn, row.h, row.s, row.objectSnap);
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Message);
    EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Переход"));
    EXPECT_EQ(boxes[0].text, U(row.message));
    // The window's own focusWidget() is asked, which works even while the window is not active.
    EXPECT_EQ(form.focusWidget(), form.findChild<QWidget*>(row.field));
    EXPECT_TRUE(InInputState());
  }
}

TEST_F(Form1Test, PlatformFailureGoesToTheErrorBoxInTheInputState) {
  struct Row {
    const char* name;
    const char *dv, *dn, *h, *s;
    const char* error;
  };
  // A blank is not treated as an empty field but fails as a number. The last row has readable
  // inputs near 1e300, yet the blank's area multiplies two such lengths, about 1e600, beyond the
  // largest double of roughly 1.8e308.
  const Row rows[] = {
      {"pasted comma", "200", "400", "300", "1,5", "'1,5' is not a valid floating point value."},
      {"blank only", "200", " ", "300", "0.5", "' ' is not a valid floating point value."},
      {"value beyond a double", "200", "1E500", "300", "0.5", "Floating point overflow."},
      {"blank beyond a double", "10", "1e300", "1e300", "1", "Floating point overflow."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    form.ButtonAboutProgram->setFocus();
    SetTexts(row.dv, row.dn, row.h, row.s);
    Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    // The kind separates these failures from the failed checks above, which arrive as
    // BoxKind::Message and move the focus to a field.
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Переход"));
    EXPECT_EQ(boxes[0].text, U(row.error));
    EXPECT_EQ(form.focusWidget(), form.ButtonAboutProgram) << "the focus does not move";
    EXPECT_TRUE(InInputState());
  }
}

TEST_F(Form1Test, HiddenCreditIsShownAndTheCalculationStillRuns) {
  // These four dimensions reveal LabelZZZ and are an ordinary valid input besides, so the result
  // state must be reached without any box.
  SetTexts("1000", "8000", "516.5", "0.5");
  Calculate();
  EXPECT_TRUE(form.LabelZZZ->isVisible());
  EXPECT_TRUE(InResultState());
  EXPECT_TRUE(boxes.empty());

  form.ButtonNewRaschet->click();
  // Other dimensions after a reset must not hide the label again; the reset leaves it out when it
  // hides the results.
  SetTexts("200", "400", "300", "0.5");
  Calculate();
  EXPECT_TRUE(form.LabelZZZ->isVisible()) << "once shown, the credit stays";
}

TEST_F(Form1FilesTest, FileButtonsWriteTheirFilesAndNameThem) {
  Calculate();
  form.ButtonFileSCR->click();
  EXPECT_EQ(form.ButtonFileSCR->text(), U("Файл  \"400x200x300x0.5.scr\""));
  // The expected script comes from the form's own data and the default object snap text. It is
  // joined in UTF-8 and converted at the end, then compared byte for byte.
  std::string script;
  for (const std::string& line : WholeScript(form.data(), "15359")) script += line + "\r\n";
  EXPECT_EQ(Bytes("400x200x300x0.5.scr").toStdString(), ToCp1251(script));

  form.ButtonSaveRezult->click();
  EXPECT_EQ(form.ButtonSaveRezult->text(), U("Файл результатов создан"));
  // The report contains the time of writing, so the test asks only that the file exists and has
  // content; its lines are covered by the writers' tests.
  EXPECT_FALSE(Bytes(U("Расчет перехода 400x200x300x0.5.txt")).isEmpty());
  EXPECT_TRUE(boxes.empty());
  // Writing does not end the result state, so both files can be made from one calculation, in any
  // order and repeatedly.
  EXPECT_TRUE(InResultState());
}

// A file that cannot be written: the error box with the platform's message, the
// caption as it was before the click, the result state kept, and no other file touched.
TEST_F(Form1FilesTest, FileFaultsLeaveTheCaptionAndTheResultState) {
  const QString script = "400x200x300x0.5.scr";
  const QString report = U("Расчет перехода 400x200x300x0.5.txt");
  struct Row {
    const char* name;
    // Prepares the fault in a folder that has just been emptied. The captures are by reference, as
    // the names and the folder live for the whole test.
    std::function<void()> arrange;
    bool scriptButton;
    const char* box;
    QStringList entries;  // the folder afterwards
    bool fullDisk = false;  // no file may grow while the button writes
  };
  // A previous file of that name, which a failed write leaves as it was.
  const auto Previous = [](const QString& name) {
    QFile file(name);
    // A failed ASSERT inside the lambda leaves the lambda alone, not the test; the failure is
    // still recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  };
  const auto removeFolder = [&] { QDir(directory.path()).removeRecursively(); };
  const Row rows[] = {
      {"a folder of the script's name", [&] { QDir().mkdir(script); }, true, "File access denied.",
       {script}},
      {"a folder of the report's name", [&] { QDir().mkdir(report); }, false, "File access denied.",
       {report}},
      {"the script on a full disk", [&] { Previous(script); }, true, "I/O error 27.", {script},
       true},
      {"the report on a full disk", [&] { Previous(report); }, false, "I/O error 27.", {report},
       true},
      {"the script in a current folder that was removed", removeFolder, true, "File not found.",
       {}},
      {"the report in a current folder that was removed", removeFolder, false, "File not found.",
       {}},
  };
  // One calculation serves all the rows. A fault that dropped the result state would therefore
  // also disturb the rows after it.
  Calculate();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The folder is rebuilt for each row because the previous one left something in it or removed
    // it. setCurrent is repeated as well: a process standing in a deleted folder does not move to
    // a new one of the same name.
    QDir(directory.path()).removeRecursively();
    QDir().mkpath(directory.path());
    ASSERT_TRUE(QDir::setCurrent(directory.path()));
    row.arrange();
    boxes.clear();
    QPushButton* button = row.scriptButton ? form.ButtonFileSCR : form.ButtonSaveRezult;
    // Taken before the click, so the comparison afterwards shows that a failed write does not
    // announce a file.
    const QString caption = button->text();
    {
      // The limit lasts just for the click. It has to end before the checks, since it would hit
      // other files written by the test process too.
      std::optional<FileSizeLimit> full;
      if (row.fullDisk) full.emplace(0);
      button->click();
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Переход"));
    EXPECT_EQ(boxes[0].text, U(row.box));
    EXPECT_EQ(button->text(), caption);
    EXPECT_TRUE(InResultState());
    // Hidden and system entries are listed too, so that a temporary file left by a failed write is
    // noticed. For the removed folder the list is empty.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              row.entries);
    if (row.fullDisk) {
      // The old content has to survive, which rules out emptying the previous file before the new
      // bytes are known to fit.
      EXPECT_EQ(Bytes(row.entries[0]), QByteArray("old"));
    }
  }
  EXPECT_EQ(form.ButtonFileSCR->text(), U("Файл развертки \"по точкам\""));
  EXPECT_EQ(form.ButtonSaveRezult->text(), U("Файл результатов расчета"));
}

// Root may write any file, so under root this case runs as an unprivileged user
// through its own ctest entry (ui_tests.read_only).
TEST_F(Form1FilesTest, ReadOnlyFileIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root overrides file permissions";
  const QString script = "400x200x300x0.5.scr";
  {
    // The inner block closes the file, so its bytes are on disk before the permissions are taken
    // away.
    QFile old(script);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  // The folder itself stays writable. Replacing the file by a rename would need nothing more than
  // that, so the refusal has to come from the permissions of the file.
  ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ReadOther));
  Calculate();
  form.ButtonFileSCR->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("File access denied."));
  EXPECT_EQ(form.ButtonFileSCR->text(), U("Файл развертки \"по точкам\""));
  EXPECT_TRUE(InResultState());
  EXPECT_EQ(Bytes(script), QByteArray("old"));
  // Apart from the untouched script nothing may lie in the folder, not even a partly written copy.
  EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{script});
}

TEST_F(Form1FilesTest, ALongObjectSnapTextEndsTheScriptWhole) {
  // A text this long exceeds the usual buffer sizes. It is set directly, which bypasses the
  // keystroke filter just as pasting does, and digits alone pass the object snap check.
  const std::string digits(40000, '7');
  form.EditObjectSnap->setText(QString::fromStdString(digits));  // pasted
  Calculate();
  form.ButtonFileSCR->click();
  const QByteArray bytes = Bytes("400x200x300x0.5.scr");
  // The last two script lines restore the object snap, so a cut anywhere in the number would lose
  // digits or the final line break.
  EXPECT_TRUE(bytes.endsWith(QByteArray("_osmode\r\n") + QByteArray::fromStdString(digits) + "\r\n"));
}

TEST_F(Form1FilesTest, ResetRestoresTheInputStateForACalculationOfTheOtherType) {
  Calculate();
  // Both files are written first because that changes both captions, and the reset has to bring
  // the original ones back.
  form.ButtonFileSCR->click();
  form.ButtonSaveRezult->click();
  form.ButtonNewRaschet->click();

  EXPECT_TRUE(InInputState());
  for (QLabel* label : {form.LabRk, form.LabRkm, form.LabB1, form.LabB2, form.Lab1Grad,
                        form.Lab2Grad, form.LabelRk, form.LabelRkm, form.LabelB1, form.LabelB2,
                        form.Label1Grad, form.Label2Grad})
    EXPECT_FALSE(label->isVisible()) << label->objectName().toStdString();
  // Compared with the text after a reset, which lacks one blank of the text at the start; the two
  // are deliberately kept apart in these tests.
  EXPECT_EQ(form.LabelSpravka->text(),
            U("После ввода диаметров при одинарном щелчке (one click) по изображениюперехода в "
              "окне ввода длины перехода появится размер, оптимальный с точки зрения "
              "габаритных размеров и потерь давления в переходе"));
  EXPECT_EQ(form.ButtonFileSCR->text(), U("Файл развертки \"по точкам\""));
  EXPECT_EQ(form.ButtonSaveRezult->text(), U("Файл результатов расчета"));
  // The reset unlocks the fields but keeps what was typed, so a single dimension can be changed
  // for the next calculation.
  EXPECT_EQ(form.EditDv->text(), U("200"));

  // Switching from type 1 to type 2 shows whether anything of the first result comes back: its
  // picture and its angle must stay hidden.
  SetTexts("100", "1000", "50", "1");
  Calculate();
  EXPECT_TRUE(form.ImageRazv2->isVisible());
  EXPECT_TRUE(form.Lab2Grad->isVisible());
  EXPECT_FALSE(form.ImageRazv1->isVisible());
  EXPECT_FALSE(form.Label1Grad->isVisible());
}

TEST_F(Form1FilesTest, AboutBoxWritesTheDescriptionOnlyOnYes) {
  // No comes before Yes, because the file made by the second pass would otherwise already be there
  // when its absence is checked.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    boxes.clear();
    answerYes = yes;
    form.ButtonAboutProgram->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes[0].title, U("О программе"));
    // The text is compared by lines, so the count of 16 has to hold before single lines are
    // indexed.
    const QStringList lines = boxes[0].text.split('\n');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], U("Программа Qir_KVELMANTOR"));
    EXPECT_EQ(lines[1], U("\"Переход прямой с круглого сечения на круглое\"."));
    EXPECT_EQ(lines[12], QString());
    EXPECT_EQ(lines[14], U("в той же папке, где расположен ехе-файл программы."));
    EXPECT_EQ(lines[15], U("Создать файл описания работы?"));
    // One comparison covers both answers: the file must be there after Yes and absent after No.
    EXPECT_EQ(QFile::exists(U(kOpisanieFileName)), yes);
    EXPECT_TRUE(InInputState());
  }
}

TEST_F(Form1Test, OptimalHeightFromTheTypedDiameters) {
  struct Row {
    const char* name;
    const char *dv, *dn;
    Qt::MouseButton button;
    const char* height;
    BoxKind kind;
    const char* box;  // nullptr: no box
  };
  // Diameters 200 and 400 replace the height by 567, and equal ones give 0 without complaint. When
  // Dn is smaller or empty the old 300 stays. The rows also use different mouse buttons, as any of
  // the three triggers it.
  const Row rows[] = {
      {"initial diameters", "200", "400", Qt::LeftButton, "567", BoxKind::Message, nullptr},
      {"equal diameters, right button", "300", "300", Qt::RightButton, "0", BoxKind::Message,
       nullptr},
      {"larger smaller", "400", "200", Qt::LeftButton, "300", BoxKind::Message,
       "Необходимо увеличить \nбольший из диаметров!"},
      {"empty larger", "200", "", Qt::MiddleButton, "300", BoxKind::Error,
       "'' is not a valid floating point value."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    boxes.clear();
    // The height goes back to 300 for each row, so that an unchanged field can be told from a
    // newly calculated one.
    SetTexts(row.dv, row.dn, "300", "0.5");
    // A press on an empty part of the transition sketch's box, through the window.
    QTest::mouseClick(form.windowHandle(), row.button, {}, QPoint(10, 300));
    EXPECT_EQ(form.EditH->text(), U(row.height));
    if (!row.box) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, row.kind);
    EXPECT_EQ(boxes[0].text, U(row.box));
    // A failed check moves the focus to the larger diameter. For the error box this test makes no
    // claim about the focus.
    if (row.kind == BoxKind::Message) {
      EXPECT_EQ(form.focusWidget(), form.EditDn);
    }
  }
}

TEST_F(Form1Test, OptimalHeightLeavesALockedOrCoveredHeightAlone) {
  // The label lies over the sketch at this point. A press on it must not pass through to the
  // picture behind and change the height.
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_EQ(form.EditH->text(), U("300")) << "a press on LabelVvod stays with the label";

  Calculate();
  // The same point that works in the input state. After a calculation the height is part of the
  // results and of the file names, so it must not change under them, and no box explains the
  // refusal.
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(10, 300));
  EXPECT_EQ(form.EditH->text(), U("300")) << "the result state keeps the files' height";
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Form1Test, ClosingSaysFarewell) {
  // The farewell is a plain message that cannot hold the window back: it appears once and the
  // window is hidden when close() returns.
  form.close();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Message);
  EXPECT_EQ(boxes[0].title, U("Qir_KVELMANTOR Переход"));
  EXPECT_EQ(boxes[0].text, U("Надеюсь, Вы довольны результатами работы программы. Успехов!"));
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
