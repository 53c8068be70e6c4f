#include "ui/edit_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

namespace perekhod {

bool TypesCharacter(const QString& text, Qt::KeyboardModifiers modifiers) {
  if (text.isEmpty() || modifiers.testFlag(Qt::ControlModifier)) return false;
  const QChar first = text.front();
  return first == QChar(8) || first.isPrint();
}

QString TextKeptByTyping(const QString& text, qsizetype start, qsizetype length) {
  if (start < 0 || length <= 0) return text;
  return QString(text).remove(start, length);
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  // No length limit: an object-snap text of any length goes into the script whole.
  setMaxLength(std::numeric_limits<int>::max());
}

void EditField::setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

void EditField::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (!keyFilter_ || !TypesCharacter(text, event->modifiers())) {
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

}  // namespace perekhod
