#include "ui/edit_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  // No length limit: an object-snap text of any length goes into the script whole.
  setMaxLength(std::numeric_limits<int>::max());
}

void EditField::setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

void EditField::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Editing and navigation keys type no character (Delete among them, though
  // some platforms give it a text); Tab moves the focus and is no character either.
  const int k = event->key();
  const bool typesCharacter =
      !text.isEmpty() && k != Qt::Key_Delete && k != Qt::Key_Tab && k != Qt::Key_Backtab;
  if (!keyFilter_ || !typesCharacter) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QChar key = text.front();
  keyFilter_(*this, key);
  if (key.isNull()) {
    event->accept();
  } else if (text.size() == 1 && key == text.front()) {
    QLineEdit::keyPressEvent(event);
  } else {
    insert(QString(key));
    event->accept();
  }
}

void EditField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  // Returning from the field's context menu keeps the selection, so that a paste
  // replaces what the user chose.
  if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) selectAll();
}
