// The English window in a real X session: started as the program starts (the
// language from the locale), driven by X input events from xdotool as a user
// drives it - Return calculates, a click on "Template, DXF…" opens the dialog, a
// click on "Save DXF" writes the drawing and its box is closed with Return - and
// every text shown on the way, the X window titles included, is English. Run by
// x_session.sh on an X server of its own, under an English locale.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/language.h"
#include "ui/U_KVELMANTOR.h"
#include "ui/pattern_dialog.h"
#include "ui/window_language.h"

using namespace perekhod;

namespace {

// Runs xdotool with `arguments`; true when it succeeded.
bool Xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QString Id(const QWidget& window) { return QString::number(window.winId()); }

// A click of the left button at the middle of `control`, through the X server.
bool ClickX(const QWidget& control) {
  const QWidget& window = *control.window();
  const QPoint middle = control.mapTo(&window, control.rect().center());
  return Xdotool({"mousemove", "--sync", "--window", Id(window), QString::number(middle.x()),
                  QString::number(middle.y()), "click", "1"});
}

bool KeyX(const QWidget& window, const char* key) {
  return Xdotool({"windowfocus", "--sync", Id(window)}) && Xdotool({"key", "--window", Id(window), key});
}

// The title of the X window as the X server holds it.
QString XTitle(const QWidget& window) {
  QProcess name;
  name.start(QStringLiteral("xdotool"), {"getwindowname", Id(window)});
  name.waitForFinished();
  return QString::fromUtf8(name.readAllStandardOutput()).trimmed();
}

bool HasCyrillic(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  }
  return false;
}

// Every text that `window` shows: its title, and the texts and tool-tips of its
// visible labels and buttons. Collected as the user sees them.
QStringList ShownTexts(const QWidget& window) {
  QStringList texts = {window.windowTitle(), XTitle(window)};
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    if (auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
    texts << control->toolTip();
  }
  return texts;
}

void ExpectEnglish(const QWidget& window) {
  for (const QString& text : ShownTexts(window)) {
    EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
  }
}

// Calls `stage` once a modal widget of type T is up, from within its own event loop.
template <class T>
void WhenModal(const std::function<void(T&)>& stage) {
  auto* poll = new QTimer;
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, [poll, stage] {
    if (auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
      poll->stop();
      poll->deleteLater();
      if (QTest::qWaitForWindowExposed(modal)) stage(*modal);
    }
  });
  poll->start();
}

TEST(XSession, TheEnglishWindowCalculatesOpensTheDialogAndSaves) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir::setCurrent(folder.path()));

  UseLanguage(StartLanguage());
  ASSERT_EQ(CurrentLanguage(), Language::English) << "the locale names English";
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(XTitle(form), QStringLiteral("Straight round-to-round transition"));
  ExpectEnglish(form);

  ASSERT_TRUE(KeyX(form, "Return"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.ButtonShablonDXF->isEnabled(); }, 10000)) << "calculated";
  EXPECT_TRUE(form.LabelSpravka->text().startsWith(QStringLiteral("Blank: area 0.486 sq. m;")));
  ExpectEnglish(form);

  bool dialogSeen = false, boxSeen = false;
  QStringList boxTexts;
  WhenModal<PatternDialog>([&](PatternDialog& dialog) {
    dialogSeen = true;
    EXPECT_EQ(XTitle(dialog), QStringLiteral("Flat pattern to scale"));
    ExpectEnglish(dialog);
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      boxTexts = ShownTexts(box);
      boxTexts << box.text();
      ExpectEnglish(box);
      EXPECT_TRUE(KeyX(box, "Return"));
      boxSeen = true;
    });
    EXPECT_TRUE(ClickX(*dialog.saveDxf));
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxSeen && QApplication::activeModalWidget() == &dialog; }, 10000));
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Close")) close = button;
    }
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(ClickX(*close));
  });
  ASSERT_TRUE(ClickX(*form.ButtonShablonDXF));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogSeen && QApplication::activeModalWidget() == nullptr; }, 20000));
  EXPECT_TRUE(boxSeen);
  EXPECT_TRUE(boxTexts.contains(QStringLiteral("Wrote the file “400x200x300x0.5.dxf”."))) << boxTexts.join('|').toStdString();
  EXPECT_TRUE(boxTexts.contains(QStringLiteral("OK"))) << "Qt's own button in English";
  EXPECT_TRUE(QFile::exists(QStringLiteral("400x200x300x0.5.dxf")));
  ExpectEnglish(form);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
