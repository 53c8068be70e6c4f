/*
 * Spreads a flat pattern over overlapping office sheets and drops the sheets that would carry no
 * line. LayOutTiles lays a grid over the pattern's extent plus a clearance, then asks PatternLines
 * about each tile and keeps those that a cut edge or the mark reaches. The geometry helpers test
 * segments and arcs against a tile in the pattern's own coordinates, where y grows upward, so row
 * 1 has the largest y. Plotter paper needs no grid: PlotterPage sizes one page to the whole
 * extent.
 */
#include "output/template_layout.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/errors.h"
#include "core/texts.h"
#include "output/format.h"

namespace perekhod {

namespace {

struct PaperName {
  std::string_view name;
  Paper paper;
};
constexpr PaperName kPaperNames[] = {{"a4", Paper::A4}, {"a3", Paper::A3}, {"plotter", Paper::Plotter}};

// Folds just A to Z, and just in text, so lower must already be in small letters, as kPaperNames
// is.
bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

// The fewest tiles of `size` with `step` between their starts that cover `length`.
long double TilesAcross(long double length, double size, double step) {
  // The first tile covers size and each further one adds step. With size 190 and step 180, a
  // length of 500 takes 1 + ceil(310 / 180) = 3 tiles. The count stays a long double so that the
  // caller can compare it with the limit before converting it.
  if (length <= size) return 1;
  return 1 + std::ceil((length - size) / step);
}

PlatformError TooManyPages(Paper paper) {
  return PlatformError(Tr(Text::TemplateTooManyPages,
                          {paper == Paper::A3 ? "A3" : "A4", WholeNumberText(kMaxTemplatePages)}));
}

bool Inside(const Box& b, const Point& p) {
  return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY;
}

// Positive when b lies counter-clockwise from a by less than half a turn, with y upward; zero when
// they are in line.
long double Cross(long double ax, long double ay, long double bx, long double by) {
  return ax * by - ay * bx;
}

// Liang–Barsky: the segment meets the closed box.
bool SegmentMeets(const Line& line, const Box& b) {
  const long double dx = line.to.x - line.from.x;
  const long double dy = line.to.y - line.from.y;
  // The stretch t0 to t1 of the segment is what remains inside the sides tested so far. From x =
  // -10 to 30 against a box from 0 to 20, the left side raises t0 to 10/40 = 0.25 and the right
  // side lowers t1 to 30/40 = 0.75.
  long double t0 = 0, t1 = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {line.from.x - b.minX, b.maxX - line.from.x, line.from.y - b.minY,
                            b.maxY - line.from.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side, so the whole segment is on one side of it and there is nothing to
    // divide by. A segment of zero length comes here four times and is tested as a point.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    // Strict, so that a segment touching the box at a single point still counts.
    if (t0 > t1) return false;
  }
  return true;
}

// A point of the arc's circle lies on the arc when it falls in the wedge of one
// of the arc's pieces (each well under a half turn, their ends on the arc).
bool OnArc(const Arc& arc, const std::vector<CubicBezier>& pieces, const Point& p) {
  const long double px = p.x - arc.centre.x, py = p.y - arc.centre.y;
  for (const CubicBezier& piece : pieces) {
    // Both products are non-negative when p lies between the piece's ends. For a piece from (1, 0)
    // to (0, 1) about the origin, p = (0.6, 0.8) gives 0.8 and 0.6, while the opposite point gives
    // -0.8 and is refused. The distance from the centre is not tested.
    long double from = Cross(piece.p0.x - arc.centre.x, piece.p0.y - arc.centre.y, px, py);
    long double to = Cross(px, py, piece.p3.x - arc.centre.x, piece.p3.y - arc.centre.y);
    // A clockwise arc runs the other way, which turns both signs round.
    if (arc.sweep < 0) {
      from = -from;
      to = -to;
    }
    if (from >= 0 && to >= 0) return true;
  }
  return false;
}

// Where the circle crosses the line `coordinate` = c (x when vertical), between
// lo and hi along the other axis, and whether a crossing lies on the arc.
bool ArcCrossesSide(const Arc& arc, const std::vector<CubicBezier>& pieces, bool vertical,
                    long double c, long double lo, long double hi) {
  // For a circle of radius 5 about the origin and the side x = 3, rest is 25 - 9 = 16, so the
  // crossings are at y = -4 and y = 4. A negative rest means that the circle never reaches the
  // line.
  const long double across = c - (vertical ? arc.centre.x : arc.centre.y);
  const long double rest = arc.radius * arc.radius - across * across;
  if (rest < 0) return false;
  const long double half = std::sqrt(rest);
  const long double mid = vertical ? arc.centre.y : arc.centre.x;
  for (const long double along : {mid - half, mid + half}) {
    if (along < lo || along > hi) continue;
    const Point p = vertical ? Point{c, along} : Point{along, c};
    if (OnArc(arc, pieces, p)) return true;
  }
  return false;
}

// The pattern's lines, each arc with its Bézier pieces worked out once for all
// the tiles it is tested against.
class PatternLines {
 public:
  // Keeps a reference, so the pattern must outlive this object. pieces_ gets one entry per arc, in
  // the order of the edges, and Meet relies on that order.
  explicit PatternLines(const FlatPattern& pattern) : pattern_(pattern) {
    for (const Edge& edge : pattern.cut.edges) {
      if (const Arc* arc = std::get_if<Arc>(&edge)) pieces_.push_back(BezierPieces(*arc));
    }
  }

  bool Meet(const Box& area) const {
    // Counts arcs alone, not edges, to pair each arc with its entry in pieces_; it must advance
    // once for every arc visited.
    std::size_t arcs = 0;
    for (const Edge& edge : pattern_.cut.edges) {
      const bool meets = std::visit(
          [&](const auto& e) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Line>) {
              return SegmentMeets(e, area);
            } else {
              return ArcMeets(e, pieces_[arcs++], area);
            }
          },
          edge);
      if (meets) return true;
    }
    return pattern_.mark && SegmentMeets(*pattern_.mark, area);
  }

 private:
  static bool ArcMeets(const Arc& arc, const std::vector<CubicBezier>& pieces, const Box& b) {
    // An arc wholly inside the box crosses none of its sides, so its start is tested first. If the
    // start is outside, an arc that reaches the box has to cross a side.
    if (Inside(b, pieces.front().p0)) return true;
    return ArcCrossesSide(arc, pieces, true, b.minX, b.minY, b.maxY) ||
           ArcCrossesSide(arc, pieces, true, b.maxX, b.minY, b.maxY) ||
           ArcCrossesSide(arc, pieces, false, b.minY, b.minX, b.maxX) ||
           ArcCrossesSide(arc, pieces, false, b.maxY, b.minX, b.maxX);
  }

  const FlatPattern& pattern_;
  std::vector<std::vector<CubicBezier>> pieces_;
};

}  // namespace

std::optional<Paper> PaperByName(std::string_view name) {
  for (const PaperName& p : kPaperNames) {
    if (SameLetters(name, p.name)) return p.paper;
  }
  return std::nullopt;
}

PageSize OfficeSheet(Paper paper) {
  // Upright sheets in mm. Any value other than A3 gets the A4 size.
  return paper == Paper::A3 ? PageSize{297, 420} : PageSize{210, 297};
}

PageSize Frame(Paper paper) {
  const PageSize sheet = OfficeSheet(paper);
  return {sheet.width - 2 * kPageMargin, sheet.height - 2 * kPageMargin};
}

PageSize PlotterPage(const Box& extent) {
  return {static_cast<double>(extent.width() + 2 * kPlotterMargin),
          static_cast<double>(extent.height() + 2 * kPlotterMargin)};
}

Box TileGrid::TileArea(int row, int column) const {
  // Rows and columns count from 1, rows downward: with stepY 180, row 3 has its top 360 below
  // area.maxY. The step is shorter than the tile by the overlap, so neighbours share a strip.
  const long double left = area.minX + static_cast<long double>(column - 1) * stepX;
  const long double top = area.maxY - static_cast<long double>(row - 1) * stepY;
  return {left, top - tileHeight, left + tileWidth, top};
}

// Works out the arc pieces anew on each call; for many tiles keep one PatternLines, as LayOutTiles
// does.
bool HoldsLine(const FlatPattern& pattern, const Box& area) { return PatternLines(pattern).Meet(area); }

TileGrid LayOutTiles(const FlatPattern& pattern, Paper paper) {
  const PageSize frame = Frame(paper);
  TileGrid grid;
  grid.tileWidth = frame.width;
  grid.tileHeight = frame.height;
  grid.stepX = frame.width - kTileOverlap;
  grid.stepY = frame.height - kTileOverlap;
  const Box& e = pattern.extent;
  const long double boxWidth = e.width() + 2 * kPatternClearance;
  const long double boxHeight = e.height() + 2 * kPatternClearance;
  // The outline spans the box, so every row and every column holds a line: a
  // grid longer than the limit either way holds too many pages.
  const long double columns = TilesAcross(boxWidth, grid.tileWidth, grid.stepX);
  const long double rows = TilesAcross(boxHeight, grid.tileHeight, grid.stepY);
  // Has to precede the casts below, since converting a value too large for int is undefined.
  if (columns > kMaxTemplatePages || rows > kMaxTemplatePages) throw TooManyPages(paper);
  grid.columns = static_cast<int>(columns);
  grid.rows = static_cast<int>(rows);
  const long double left = e.minX - kPatternClearance;
  const long double top = e.maxY + kPatternClearance;
  // Reaches to the far edges of the last tiles, so it is usually larger than the box, with the
  // surplus at the right and bottom: three tiles of 190 at step 180 span 550 for a box of 500.
  // TileArea reads area and the steps, so they must be set before the loop.
  grid.area = {left, top - (grid.rows - 1) * static_cast<long double>(grid.stepY) - grid.tileHeight,
               left + (grid.columns - 1) * static_cast<long double>(grid.stepX) + grid.tileWidth,
               top};
  const PatternLines lines(pattern);
  for (int row = 1; row <= grid.rows; ++row) {
    for (int column = 1; column <= grid.columns; ++column) {
      const Box area = grid.TileArea(row, column);
      if (!lines.Meet(area)) continue;
      // Tested before adding, so exactly kMaxTemplatePages pages are allowed and the next one
      // throws. Skipped tiles take no place in pages, and the page numbers printed from its
      // indices run without gaps.
      if (grid.pages.size() == kMaxTemplatePages) throw TooManyPages(paper);
      grid.pages.push_back({row, column, area});
    }
  }
  return grid;
}

}  // namespace perekhod
