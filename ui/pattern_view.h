#pragma once
// The flat pattern drawn to scale in the window: the cut contour solid, the mark
// line dashed, one scale for x and y, fitted into the view whatever its size, with
// the dimension lines above the drawing. The curves are the model's own Bézier
// pieces of each arc, so the view shows what the files hold.

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>
#include <optional>

#include "core/flat_pattern.h"

namespace perekhod {

// The contour as one closed path in the drawing's millimetres (y up): its lines as
// lines, its arcs as the model's Bézier pieces.
QPainterPath ContourPath(const Contour& contour);

// The map from the drawing (mm, y up) onto `area` (pixels, y down): one scale for
// x and y, the largest at which `extent` fits `area`, with the extent centred.
QTransform FitTransform(const Box& extent, const QRectF& area);

class PatternView : public QWidget {
 public:
  explicit PatternView(QWidget* parent);

  // Shows `pattern` with the dimension `lines` above it; no pattern shows the
  // lines alone.
  void setPattern(std::optional<FlatPattern> pattern, QStringList lines);
  const std::optional<FlatPattern>& pattern() const { return pattern_; }
  const QStringList& lines() const { return lines_; }

  // The map from the drawing onto the view at its present size.
  QTransform drawingTransform() const;
  // Where the drawing may lie: the view less its margin and the dimension lines.
  QRectF drawingArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<FlatPattern> pattern_;
  QStringList lines_;
};

}  // namespace perekhod
