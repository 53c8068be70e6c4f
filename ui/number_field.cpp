#include "ui/number_field.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QStringView>
#include <algorithm>

namespace perekhod {

namespace {

// QLineEdit keeps this many pixels between its contents and its text on each side.
constexpr int kTextInset = 2;

// The widest advance among `characters`.
int WidestOf(const QFontMetrics& metrics, QStringView characters) {
  int widest = 0;
  for (const QChar c : characters) widest = std::max(widest, metrics.horizontalAdvance(c));
  return widest;
}

}  // namespace

NumberField::NumberField(const QString& text, int length, QWidget* parent) : EditField(parent) {
  setMaxLength(length);
  setText(text);
  setKeyFilter([](QLineEdit&, QChar& key) {
    if (key == u',') key = u'.';
  });
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize NumberField::sizeHint() const {
  // A number by the fields' rule holds at most two signs (the mantissa's and the
  // exponent's); its other characters are digits, the point, the exponent's
  // letter and blanks around it.
  const QFontMetrics metrics = fontMetrics();
  const int length = maxLength();
  const int signs = std::min(length, 2);
  const int text = signs * WidestOf(metrics, u"+-") +
                   (length - signs) * WidestOf(metrics, u"0123456789.eE ");
  const QMargins margins = textMargins();
  const int contents = text + style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) +
                       2 * kTextInset + margins.left() + margins.right();
  QStyleOptionFrame option;
  initStyleOption(&option);
  QSize hint = EditField::sizeHint();
  const QSize framed =
      style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, hint.height()), this);
  hint.setWidth(framed.width());
  return hint;
}

QSize NumberField::minimumSizeHint() const { return sizeHint(); }

}  // namespace perekhod
