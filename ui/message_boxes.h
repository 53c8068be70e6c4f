#pragma once
// The three modal boxes of the program. The message box shows the program's own
// messages (no icon, OK), the error box a failure met by the platform (error
// icon, OK), the question box asks "Да" or "Нет" (question icon).

#include <QString>

class QWidget;

namespace perekhod {

enum class BoxKind { Message, Error, Question };

struct BoxRequest {
  BoxKind kind;
  QString title;
  QString text;  // plain text; "\n" starts a new line
};

// Shows the box modal, owned by `owner`, until the user dismisses it. True when
// a question box was answered Yes; false otherwise.
bool ShowModalBox(QWidget& owner, const BoxRequest& request);

}  // namespace perekhod
