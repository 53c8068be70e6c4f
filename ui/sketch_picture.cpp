#include "ui/sketch_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "ui/sketches.h"

namespace perekhod {

SketchPicture::SketchPicture(QWidget* parent) : QWidget(parent) {}

void SketchPicture::setSketch(const Sketch* sketch) {
  sketch_ = sketch;
  update();
}

void SketchPicture::setMouseDown(std::function<void()> handler) {
  mouseDown_ = std::move(handler);
}

void SketchPicture::paintEvent(QPaintEvent*) {
  if (!sketch_) return;
  QPainter painter(this);
  // The tables hold window coordinates; the picture's own origin is its place.
  painter.translate(-x(), -y());
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::black);

  for (const SketchLine& l : sketch_->lines) painter.drawLine(l.x1, l.y1, l.x2, l.y2);
  for (const SketchDot& d : sketch_->dots) painter.drawPoint(d.x, d.y);
  for (const SketchArc& a : sketch_->arcs) {
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise as the table.
    const QRectF box(a.cx - a.a, a.cy - a.b, 2 * a.a, 2 * a.b);
    painter.drawArc(box, static_cast<int>(std::lround(a.t1 * 16)),
                    static_cast<int>(std::lround((a.t2 - a.t1) * 16)));
  }
  // Arrowheads are three times as long as wide; smoothing keeps them triangles.
  painter.setRenderHint(QPainter::Antialiasing);
  for (const SketchArrow& r : sketch_->arrows) {
    const QPointF tip(r.tipX, r.tipY);
    const QPointF way = QPointF(r.towardX, r.towardY) - tip;
    const QPointF along = way / std::hypot(way.x(), way.y());
    const QPointF base = tip + along * sketch_->arrowLength;
    const QPointF half = QPointF(-along.y(), along.x()) * (sketch_->arrowWidth / 2);
    painter.drawPolygon(QPolygonF({tip, base + half, base - half}));
  }
}

void SketchPicture::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  if (mouseDown_ &&
      (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)) {
    mouseDown_();
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace perekhod
