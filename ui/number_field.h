#pragma once
// A dialog's field for a number of mm. A typed comma types the decimal point, as
// in the main window's fields. The text holds at most `length` characters, and
// the field is never narrower than the widest number of that length in its font,
// so that what it shows is always the whole number in use.

#include "ui/edit_field.h"

namespace perekhod {

class NumberField : public EditField {
 public:
  NumberField(const QString& text, int length, QWidget* parent);

  // As wide as the widest number of maxLength() characters, cursor included.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

}  // namespace perekhod
