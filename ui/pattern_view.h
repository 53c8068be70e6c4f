#pragma once
// A layout drawn to scale in the window: the cut contours solid, the mark lines
// and the bend lines dashed, one scale for x and y, fitted into the view
// whatever its size, with the dimension lines above the drawing; and the side
// sketch of the transition. The curves are the model's own Bézier pieces of
// each arc, so the view shows what the files hold.

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/geom/layout.h"
#include "core/shapes/eccentric_development.h"
#include "core/shapes/side_view.h"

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

  // Shows `drawing` with the dimension `lines` above it, each copy numbered at
  // its part's label (a part without one has no number). No drawing shows the
  // lines alone.
  void setDrawing(std::optional<Layout> drawing, QStringList lines);
  // A sheet's view draws the layout's frame (the sheet) and fits it, not only
  // the parts, into the view.
  void setSheetShown(bool shown);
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
  bool sheetShown_ = false;
};

// The transition from the side, fitted into the widget: its outline solid, the
// axes dash-dotted, the seam's generator thick in the warning colour.
class SideSketch : public QWidget {
 public:
  explicit SideSketch(QWidget* parent);

  // Shows `view` with its seam on the generator `seam`; none when the seam is
  // nowhere in particular (a concentric transition). No view shows nothing.
  void setView(std::optional<SideView> view, std::optional<SeamAt> seam);
  const std::optional<SideView>& view() const { return view_; }
  const std::optional<SeamAt>& seam() const { return seam_; }

  // The map from the view's millimetres onto the widget at its present size.
  QTransform viewTransform() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<SideView> view_;
  std::optional<SeamAt> seam_;
};

}  // namespace perekhod
