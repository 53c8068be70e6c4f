#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/texts.h"

namespace perekhod {

bool ShowModalBox(QWidget& owner, const BoxRequest& request) {
  QMessageBox box(&owner);
  box.setWindowTitle(request.title);
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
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
      box.setEscapeButton(QMessageBox::No);
      box.button(QMessageBox::Yes)->setText(QString::fromUtf8(Tr(Text::YesButton)));
      box.button(QMessageBox::No)->setText(QString::fromUtf8(Tr(Text::NoButton)));
      break;
  }
  return box.exec() == QMessageBox::Yes;
}

}  // namespace perekhod
