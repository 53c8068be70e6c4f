/*
 * Draws layouts and the side sketch by one scheme: edges in millimetres become Qt paths or lines,
 * FitTransform supplies the map to pixels, and the mapped shapes are painted. The painter itself
 * keeps widget coordinates, so text is neither flipped nor scaled. The setters only store what to
 * show and call update(); the map is worked out afresh from the widget's present size at each
 * paint, so nothing has to be recalculated on a resize.
 */
#include "ui/pattern_view.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <variant>

#include "output/format.h"
#include "output/line_styles.h"

namespace perekhod {

namespace {

constexpr int kMargin = 12;       // pixels around the drawing
constexpr int kSketchMargin = 6;  // pixels around the side sketch
// A copy's number is drawn at its label's height, but at least the smallest
// size that reads and at most the largest, in pixels; none on a copy drawn too
// small to hold it.
constexpr double kSmallestNumber = 9;
constexpr double kLargestNumber = 28;

// Leaves y pointing up; the flip to the screen's direction happens in FitTransform alone.
QPointF At(const Point& p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// Continues from the path's current point and ignores the edge's own start, so consecutive edges
// must join end to end.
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
  // The front edge is read next, which an empty list does not have.
  if (edges.empty()) return path;
  path.moveTo(At(EdgeStart(edges.front())));
  for (const Edge& edge : edges) AddEdge(path, edge);
  // Joins the last point to the first with a straight line if they differ.
  if (closed) path.closeSubpath();
  return path;
}

QTransform FitTransform(const Box& extent, const QRectF& area) {
  const double width = static_cast<double>(extent.width());
  const double height = static_cast<double>(extent.height());
  // An extent without width or height would mean dividing by zero, so the identity map is
  // returned. The negated comparisons catch NaN as well.
  if (!(width > 0) || !(height > 0) || area.isEmpty()) return {};
  // The tighter direction decides: 1000 × 500 mm in 400 × 300 pixels gives min(0.4, 0.6) = 0.4, so
  // the drawing takes 400 × 200 pixels with 50 free above and below.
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

void PatternView::setSheetShown(bool shown) {
  sheetShown_ = shown;
  update();
}

// The dimension lines push the top down: three lines of 16 pixels put it at 12 + 48 + 6 = 66,
// which leaves 296 × 162 pixels in a 320 × 240 view.
QRectF PatternView::drawingArea() const {
  const int textHeight = fontMetrics().lineSpacing() * static_cast<int>(lines_.size());
  return QRectF(rect()).adjusted(kMargin, kMargin + textHeight + kMargin / 2, -kMargin, -kMargin);
}

QTransform PatternView::drawingTransform() const {
  if (!drawing_) return {};
  return FitTransform(sheetShown_ ? drawing_->frame : DrawnExtent(*drawing_), drawingArea());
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
  // The sheet is painted before the parts because its fill would otherwise cover them.
  if (sheetShown_) {
    const Box& sheet = drawing_->frame;
    QPen edge(palette().color(QPalette::Mid), 1);
    edge.setCosmetic(true);
    painter.setPen(edge);
    painter.setBrush(palette().color(QPalette::AlternateBase));
    painter.drawPolygon(map.map(QRectF(QPointF(double(sheet.minX), double(sheet.minY)),
                                       QPointF(double(sheet.maxX), double(sheet.maxY)))));
    // Without this reset the cut contours would be filled with the sheet's colour.
    painter.setBrush(Qt::NoBrush);
  }
  // Every copy's edges are gathered by kind, so each kind is drawn with one pen in one call, marks
  // over cuts and bends over both. Only cuts are closed; closing a mark or bend would add a line
  // that is not in the part.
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
    // The dash of every medium's bend lines, in line widths.
    QPen bend(palette().color(QPalette::Dark), 1, Qt::CustomDashLine);
    bend.setDashPattern({kBendDash.stroke, kBendDash.gap});
    bend.setCosmetic(true);
    painter.setPen(bend);
    painter.drawPath(map.map(bends));
  }
  // Restores the text colour, which the bend pen may have replaced.
  painter.setPen(palette().color(QPalette::Text));
  for (const Placement& placement : drawing_->placements) {
    const std::optional<PartLabel>& label = drawing_->parts.at(placement.part).label();
    if (!label) continue;
    // m11 is the map's scale in pixels per millimetre. A 20 mm label at 0.2 gives 4, raised to 9,
    // and its copy then needs a shorter side of at least 27 pixels, or 135 mm.
    const double size = std::clamp(double(label->height) * map.m11(), kSmallestNumber, kLargestNumber);
    const Box copy = PlacedExtent(*drawing_, placement);
    if (std::min(double(copy.width()), double(copy.height())) * map.m11() < 3 * size) continue;
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(size));
    painter.setFont(font);
    // The placement moves the label from the part onto the layout first; the view's map then takes
    // it to pixels.
    const QPointF at = map.map(At(placement.transform.Apply(label->at)));
    const QString number = QString::fromStdString(WholeNumberText(placement.number));
    // The box only centres the number and is made roomy so that no digit is cut off: "12" at size
    // 10 gets 80 × 20 pixels.
    QRectF box(0, 0, 4 * size * number.size(), 2 * size);
    box.moveCenter(at);
    painter.drawText(box, Qt::AlignCenter, number);
  }
}

SideSketch::SideSketch(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setMinimumSize(120, 80);
}

QSize SideSketch::sizeHint() const { return {160, 100}; }

void SideSketch::setView(std::optional<SideView> view, std::optional<SeamAt> seam) {
  view_ = std::move(view);
  seam_ = seam;
  update();
}

QTransform SideSketch::viewTransform() const {
  if (!view_) return {};
  // The axes are left out, so the outline alone sets the scale and the centre.
  const Box extent = Extent(std::vector<Edge>{view_->smallEnd, view_->largeEnd, view_->shortest, view_->longest});
  return FitTransform(extent, QRectF(rect()).adjusted(kSketchMargin, kSketchMargin, -kSketchMargin, -kSketchMargin));
}

void SideSketch::paintEvent(QPaintEvent*) {
  if (!view_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QTransform map = viewTransform();
  const auto draw = [&](const Line& line) { painter.drawLine(map.map(QLineF(At(line.from), At(line.to)))); };

  QPen axis(palette().color(QPalette::Mid), 1, Qt::DashDotLine);
  axis.setCosmetic(true);
  painter.setPen(axis);
  draw(view_->largeAxis);
  draw(view_->smallAxis);
  QPen outline(palette().color(QPalette::Text), 1.5);
  outline.setCosmetic(true);
  painter.setPen(outline);
  for (const Line& line : {view_->smallEnd, view_->largeEnd, view_->shortest, view_->longest}) draw(line);
  // Drawn last, so that the thick line covers the outline's thinner one on the same generator.
  if (seam_) {
    QPen seam(Qt::darkRed, 3.5);
    seam.setCosmetic(true);
    painter.setPen(seam);
    draw(*seam_ == SeamAt::Shortest ? view_->shortest : view_->longest);
  }
}

}  // namespace perekhod
