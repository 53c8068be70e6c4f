#pragma once
// What a value label of fixed width shows. A number that is wider than its box
// is never cut into another number: it is elided with "…" on the side that does
// not fit, and its whole text goes into the tool-tip.

#include <QFontMetrics>
#include <QString>

namespace perekhod {

struct LabelValue {
  QString shown;
  QString toolTip;
};

// `text` as a label `width` pixels wide, in `metrics`, shows it: the text itself
// when it fits, else elided on the left for a right-aligned label (which grows to
// the left) and on the right otherwise. The tool-tip is `hint`, preceded by the
// whole text on a line of its own when the text is elided.
LabelValue FitLabelValue(const QString& text, const QString& hint, const QFontMetrics& metrics,
                         int width, Qt::Alignment alignment);

}  // namespace perekhod
