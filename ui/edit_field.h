#pragma once
// An edit field of the window: a single-line QLineEdit whose typed characters
// pass a key filter before the field inserts them, and which selects its whole
// text when the focus arrives from the keyboard or the program (a mouse click
// places the caret instead). The editing shortcuts (select all, copy, cut, paste,
// undo and their Insert/Delete forms), Return and Enter are keys of the field
// itself, not typed characters. Pasted or dropped text is not filtered, and the
// text has no length limit.

#include <QLineEdit>
#include <QString>
#include <functional>

namespace perekhod {

// True when a key press with `text` and `modifiers` types a character for the key
// filter: a printable character or Backspace, with Ctrl not held. Everything else
// (shortcuts, Return, Tab, Delete, Escape) is the field's own key.
bool TypesCharacter(const QString& text, Qt::KeyboardModifiers modifiers);

// The text that a typed character keeps of `text`: all of it but the selection of
// `length` characters from `start` (start -1: no selection), which the character replaces.
QString TextKeptByTyping(const QString& text, qsizetype start, qsizetype length);

class EditField : public QLineEdit {
 public:
  // Sees each typed character `key` before `field` inserts it; may replace it, or
  // discard it by setting it to QChar() (code 0). Backspace arrives as code 8.
  using KeyFilter = std::function<void(QLineEdit& field, QChar& key)>;

  explicit EditField(QWidget* parent);
  void setKeyFilter(KeyFilter filter);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  KeyFilter keyFilter_;
};

}  // namespace perekhod
