/*
 * Measures the text first and elides it only on overflow.
 */
#include "ui/value_label.h"

namespace perekhod {

LabelValue FitLabelValue(const QString& text, const QString& hint, const QFontMetrics& metrics,
                         int width, Qt::Alignment alignment) {
  if (metrics.horizontalAdvance(text) <= width) return {text, hint};
  // Centred text has no AlignRight flag, so its end is elided.
  const Qt::TextElideMode side = alignment.testFlag(Qt::AlignRight) ? Qt::ElideLeft : Qt::ElideRight;
  // An empty hint adds no line break.
  return {metrics.elidedText(text, side, width), hint.isEmpty() ? text : text + u'\n' + hint};
}

}  // namespace perekhod
