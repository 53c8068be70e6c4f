/*
 * Builds one message box from the request, runs it modally and reduces the answer to a bool.
 */
#include "ui/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace perekhod {

bool ShowModalBox(QWidget& owner, const BoxRequest& request) {
  QMessageBox box(&owner);
  box.setWindowTitle(request.title);
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  QPushButton* other = nullptr;
  switch (request.kind) {
    case BoxKind::Message:
      box.setIcon(QMessageBox::NoIcon);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case BoxKind::Error:
      box.setIcon(QMessageBox::Critical);
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case BoxKind::Question:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Named outright, so Escape or closing the window answers No even when a third button is
      // present.
      box.setEscapeButton(QMessageBox::No);
      box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("ShowModalBox", "Да"));
      box.button(QMessageBox::No)->setText(QCoreApplication::translate("ShowModalBox", "Нет"));
      if (request.other) other = box.addButton(request.otherCaption, QMessageBox::ActionRole);
      break;
  }
  const bool yes = box.exec() == QMessageBox::Yes;
  // A button added by role has no standard value for exec() to return, so it is recognised by its
  // pointer. Its action runs after exec() has returned, when the box no longer blocks.
  if (other != nullptr && box.clickedButton() == other) {
    request.other();
    return false;
  }
  return yes;
}

}  // namespace perekhod
