// The real modal boxes behind the window's seam: their titles, icons and
// buttons, answered from a timer as a user would answer them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <string>

#include "ui/message_boxes.h"

using namespace perekhod;

namespace {

// Filled from inside the timer callback. If no message box is up by then it keeps these defaults,
// and the comparison with the request's title fails.
struct Seen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// Shows the box, reads it once it is up and presses the button with `answer`.
bool ShowAndAnswer(const BoxRequest& request, const QString& answer, Seen& seen) {
  QWidget owner;
  owner.show();
  // Armed before the call below, because that call does not return until the box is answered. The
  // callback therefore runs in the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen = {box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    for (QAbstractButton* button : box->buttons()) {
      // Leaves the callback at the first match, so the reject further down is reached when no
      // button matched.
      if (button->text() == answer) return button->click();
    }
    box->reject();  // no such button: end the box rather than wait for ever
  });
  return ShowModalBox(owner, request);
}

TEST(MessageBoxes, ShowTitleIconAndButtonsOfTheirKind) {
  struct Row {
    BoxKind kind;
    QMessageBox::Icon icon;
    QStringList buttons;
    const char* answer;
    bool result;
  };
  const Row rows[] = {
      {BoxKind::Message, QMessageBox::NoIcon, {"OK"}, "OK", false},
      {BoxKind::Error, QMessageBox::Critical, {"OK"}, "OK", false},
      {BoxKind::Question, QMessageBox::Question, {"Да", "Нет"}, "Да", true},
      {BoxKind::Question, QMessageBox::Question, {"Да", "Нет"}, "Нет", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    const BoxRequest request{row.kind, "Qir_KVELMANTOR Переход", "первая\nвторая"};
    Seen seen;
    EXPECT_EQ(ShowAndAnswer(request, QString::fromUtf8(row.answer), seen), row.result);
    EXPECT_EQ(seen.title, request.title);
    EXPECT_EQ(seen.text, request.text);
    EXPECT_EQ(seen.icon, row.icon);
    // QMessageBox orders its buttons by the platform's style, so both lists are sorted and
    // compared as sets of captions.
    QStringList buttons = seen.buttons;
    buttons.sort();
    QStringList expected = row.buttons;
    expected.sort();
    EXPECT_EQ(buttons, expected);
  }
}

TEST(MessageBoxes, AQuestionsThirdButtonRunsItsActionAfterTheBox) {
  for (const char* answer : {"English", "Да", "Нет"}) {
    SCOPED_TRACE(answer);
    int runs = 0;
    const BoxRequest request{BoxKind::Question, "О программе", "?", "English", [&runs] { ++runs; }};
    Seen seen;
    const bool yes = ShowAndAnswer(request, QString::fromUtf8(answer), seen);
    // "English" and "Нет" both return false, so the result alone cannot tell them apart. The run
    // counter does: 1 for "English", 0 for the other two.
    EXPECT_EQ(yes, std::string(answer) == "Да");
    EXPECT_EQ(runs, std::string(answer) == "English" ? 1 : 0);
    QStringList buttons = seen.buttons;
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"English", "Да", "Нет"}));
  }
}

}  // namespace
