#pragma once
// An edit field of the window: a single-line QLineEdit whose typed characters
// pass a key filter before the field inserts them, and which selects its whole
// text when the focus arrives from the keyboard or the program (a mouse click
// places the caret instead). Pasted or dropped text is not filtered, and the
// text has no length limit.

#include <QLineEdit>
#include <functional>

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
