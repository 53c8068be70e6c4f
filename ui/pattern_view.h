#pragma once
// A layout drawn to scale in the window: the cut contours solid, the mark lines
// dashed, one scale for x and y, fitted into the view whatever its size, with
// the dimension lines above the drawing. The curves are the model's own Bézier
// pieces of each arc, so the view shows what the files hold.

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/geom/layout.h"

namespace perekhod {

// The edges as one path in the drawing's millimetres (y up), closed or open: lines
// as lines, arcs as the model's Bézier pieces, cubics as they are.
QPainterPath EdgesPath(const std::vector<Edge>& edges, bool closed);

// The map from the drawing (mm, y up) onto `area` (pixels, y down): one scale for
// x and y, the largest at which `extent` fits `area`, with the extent centred.
QTransform FitTransform(const Box& extent, const QRectF& area);

class PatternView : public QWidget {
 public:
  explicit PatternView(QWidget* parent);

  // Shows `drawing` with the dimension `lines` above it; no drawing shows the
  // lines alone.
  void setDrawing(std::optional<Layout> drawing, QStringList lines);
  const std::optional<Layout>& drawing() const { return drawing_; }
  const QStringList& lines() const { return lines_; }

  // The map from the drawing onto the view at its present size.
  QTransform drawingTransform() const;
  // Where the drawing may lie: the view less its margin and the dimension lines.
  QRectF drawingArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Layout> drawing_;
  QStringList lines_;
};

}  // namespace perekhod
