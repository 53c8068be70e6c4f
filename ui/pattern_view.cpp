#include "ui/pattern_view.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <variant>

namespace perekhod {

namespace {

constexpr int kMargin = 12;  // pixels around the drawing

QPointF At(const Point& p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

void AddEdge(QPainterPath& path, const Edge& edge) {
  std::visit(Overloaded{[&](const Line& line) { path.lineTo(At(line.to)); },
                        [&](const Arc& arc) {
                          for (const Cubic& piece : BezierPieces(arc))
                            path.cubicTo(At(piece.p1), At(piece.p2), At(piece.p3));
                        },
                        [&](const Cubic& cubic) { path.cubicTo(At(cubic.p1), At(cubic.p2), At(cubic.p3)); }},
             edge);
}

}  // namespace

QPainterPath EdgesPath(const std::vector<Edge>& edges, bool closed) {
  QPainterPath path;
  if (edges.empty()) return path;
  path.moveTo(At(EdgeStart(edges.front())));
  for (const Edge& edge : edges) AddEdge(path, edge);
  if (closed) path.closeSubpath();
  return path;
}

QTransform FitTransform(const Box& extent, const QRectF& area) {
  const double width = static_cast<double>(extent.width());
  const double height = static_cast<double>(extent.height());
  if (!(width > 0) || !(height > 0) || area.isEmpty()) return {};
  const double scale = std::min(area.width() / width, area.height() / height);
  const QPointF centre = area.center();
  const double midX = static_cast<double>(extent.minX + extent.maxX) / 2;
  const double midY = static_cast<double>(extent.minY + extent.maxY) / 2;
  // x' = centre.x + scale·(x − midX), y' = centre.y − scale·(y − midY).
  return QTransform(scale, 0, 0, -scale, centre.x() - scale * midX, centre.y() + scale * midY);
}

PatternView::PatternView(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setMinimumSize(320, 240);
}

void PatternView::setDrawing(std::optional<Layout> drawing, QStringList lines) {
  drawing_ = std::move(drawing);
  lines_ = std::move(lines);
  update();
}

QRectF PatternView::drawingArea() const {
  const int textHeight = fontMetrics().lineSpacing() * static_cast<int>(lines_.size());
  return QRectF(rect()).adjusted(kMargin, kMargin + textHeight + kMargin / 2, -kMargin, -kMargin);
}

QTransform PatternView::drawingTransform() const {
  return drawing_ ? FitTransform(DrawnExtent(*drawing_), drawingArea()) : QTransform();
}

void PatternView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(QPalette::Text));
  const int lineSpacing = fontMetrics().lineSpacing();
  for (int i = 0; i < lines_.size(); ++i)
    painter.drawText(kMargin, kMargin + fontMetrics().ascent() + i * lineSpacing, lines_[i]);
  if (!drawing_) return;

  const QTransform map = drawingTransform();
  QPainterPath cuts, marks, bends;
  for (const Placement& placement : drawing_->placements) {
    const Part& part = drawing_->parts.at(placement.part);
    cuts.addPath(EdgesPath(Placed(part.cut().edges, placement.transform), true));
    for (const Path& mark : part.marks()) marks.addPath(EdgesPath(Placed(mark.edges, placement.transform), false));
    for (const Path& bend : part.bends()) bends.addPath(EdgesPath(Placed(bend.edges, placement.transform), false));
  }
  QPen cut(palette().color(QPalette::Text), 1.5);
  cut.setCosmetic(true);
  painter.setPen(cut);
  painter.drawPath(map.map(cuts));
  if (!marks.isEmpty()) {
    QPen mark(palette().color(QPalette::Text), 1, Qt::DashLine);
    mark.setCosmetic(true);
    painter.setPen(mark);
    painter.drawPath(map.map(marks));
  }
  if (!bends.isEmpty()) {
    QPen bend(palette().color(QPalette::Text), 1, Qt::DashDotLine);
    bend.setCosmetic(true);
    painter.setPen(bend);
    painter.drawPath(map.map(bends));
  }
}

}  // namespace perekhod
