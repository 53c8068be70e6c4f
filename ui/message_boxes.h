#pragma once
// The three modal boxes of the program. The message box shows the program's own
// messages (no icon, OK), the error box a failure met by the platform (error
// icon, OK), the question box asks "Да" or "Нет" (question icon), and may offer
// one more button that does something else.

#include <QString>
#include <functional>

class QWidget;

namespace perekhod {

enum class BoxKind { Message, Error, Question };

struct BoxRequest {
  BoxKind kind;
  QString title;
  QString text;  // plain text; "\n" starts a new line
  // A question box's third button, beside Yes and No, when `other` is not
  // empty: its caption and what a click on it does once the box has closed.
  QString otherCaption = {};
  std::function<void()> other = {};
};

// Shows the box modal, owned by `owner`, until the user dismisses it. True when
// a question box was answered Yes; false otherwise (the third button runs its
// action and answers false).
bool ShowModalBox(QWidget& owner, const BoxRequest& request);

}  // namespace perekhod
