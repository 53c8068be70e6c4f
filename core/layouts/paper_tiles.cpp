/*
 * Cuts a full-size drawing into overlapping office-paper tiles, or sizes a single plotter page for
 * it. LayOutOnPaper picks the branch; for office paper, LayOutTiles works out the grid from the
 * drawn extent, then tests each tile against the drawing's placed edges and keeps those that meet
 * a line. DrawingLines places the edges and converts the arcs once, before the loop over the tiles
 * starts.
 */
#include "core/layouts/paper_tiles.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include <variant>

#include "core/errors.h"
#include "core/geom/hit_test.h"
#include "core/texts.h"
#include "core/utf8.h"

namespace perekhod {

namespace {

struct PaperName {
  std::string_view name;
  Paper paper;
};
// The names are in lower case because PaperByName lowers its input before comparing.
constexpr PaperName kPaperNames[] = {{"a4", Paper::A4}, {"a3", Paper::A3}, {"plotter", Paper::Plotter}};

// The fewest tiles of `size` with `step` between their starts that cover `length`.
long double TilesAcross(long double length, double size, double step) {
  // Without this case a length of 10 on A4's width would give 1 + ceil(-180 / 180) = 0 tiles.
  if (length <= size) return 1;
  // The first tile covers `size` and each further one adds `step`: a length of 400 with tiles of
  // 190 and a step of 180 gives 1 + ceil(210 / 180) = 3.
  return 1 + std::ceil((length - size) / step);
}

PlatformError TooManyPages(Paper paper) {
  char most[24];
  // to_chars writes no terminator, so the view takes its length from the end pointer.
  const char* end = std::to_chars(most, most + sizeof most, kMaxTemplatePages).ptr;
  const std::string_view count(most, static_cast<std::size_t>(end - most));
  return PlatformError(Tr(Text::TemplateTooManyPages, {paper == Paper::A3 ? "A3" : "A4", count}));
}

// The drawing's lines, placed, each arc with its Bézier pieces worked out once
// for all the tiles it is tested against.
class DrawingLines {
 public:
  explicit DrawingLines(const Layout& drawing) {
    for (const Placement& placement : drawing.placements) {
      const Part& part = drawing.parts.at(placement.part);
      Add(Placed(part.cut().edges, placement.transform));
      for (const Path& mark : part.marks()) Add(Placed(mark.edges, placement.transform));
    }
  }

  bool Meet(const Box& area) const {
    // Counts the arcs passed so far. It must advance on every arc, since it is the index into
    // pieces_.
    std::size_t arcs = 0;
    for (const Edge& edge : edges_) {
      const bool meets = std::visit(Overloaded{[&](const Line& e) { return Meets(e, area); },
                                               [&](const Arc& e) { return Meets(e, pieces_[arcs++], area); },
                                               [&](const Cubic& e) { return Meets(e, area); }},
                                    edge);
      if (meets) return true;
    }
    return false;
  }

 private:
  // Only arcs add an entry to pieces_, so the n-th arc in edges_ owns the n-th entry; Meet relies
  // on this order.
  void Add(const std::vector<Edge>& edges) {
    for (const Edge& edge : edges) {
      std::visit(Overloaded{[](const Line&) {}, [&](const Arc& e) { pieces_.push_back(BezierPieces(e)); },
                            [](const Cubic&) {}},
                 edge);
      edges_.push_back(edge);
    }
  }

  std::vector<Edge> edges_;
  std::vector<std::vector<Cubic>> pieces_;  // each arc's, in the edges' order
};

}  // namespace

std::optional<Paper> PaperByName(std::string_view name) {
  for (const PaperName& p : kPaperNames) {
    if (AsciiLower(name) == p.name) return p.paper;
  }
  return std::nullopt;
}

PageSize OfficeSheet(Paper paper) {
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
  const long double left = area.minX + static_cast<long double>(column - 1) * stepX;
  // y grows upwards while rows count downwards, hence the subtraction. On A4 with the area's top
  // at 300, row 1 spans y from 23 to 300 and row 2 from -244 to 33, sharing a strip of 10.
  const long double top = area.maxY - static_cast<long double>(row - 1) * stepY;
  return {left, top - tileHeight, left + tileWidth, top};
}

bool HoldsLine(const Layout& drawing, const Box& area) { return DrawingLines(drawing).Meet(area); }

TileGrid LayOutTiles(const Layout& drawing, Paper paper) {
  const PageSize frame = Frame(paper);
  TileGrid grid;
  grid.tileWidth = frame.width;
  grid.tileHeight = frame.height;
  grid.stepX = frame.width - kTileOverlap;
  grid.stepY = frame.height - kTileOverlap;
  const Box e = DrawnExtent(drawing);
  const long double boxWidth = e.width() + 2 * kPatternClearance;
  const long double boxHeight = e.height() + 2 * kPatternClearance;
  // The outline spans the box, so every row and every column holds a line: a
  // grid longer than the limit either way holds too many pages.
  const long double columns = TilesAcross(boxWidth, grid.tileWidth, grid.stepX);
  const long double rows = TilesAcross(boxHeight, grid.tileHeight, grid.stepY);
  // Compared while still long double, because a count too large for int must not reach the casts
  // below. The check also bounds the loops over the tiles.
  if (columns > kMaxTemplatePages || rows > kMaxTemplatePages) throw TooManyPages(paper);
  grid.columns = static_cast<int>(columns);
  grid.rows = static_cast<int>(rows);
  const long double left = e.minX - kPatternClearance;
  const long double top = e.maxY + kPatternClearance;
  // The area ends at the edges of the last row and column, so it can reach past the box at the
  // bottom and on the right.
  grid.area = {left, top - (grid.rows - 1) * static_cast<long double>(grid.stepY) - grid.tileHeight,
               left + (grid.columns - 1) * static_cast<long double>(grid.stepX) + grid.tileWidth,
               top};
  const DrawingLines lines(drawing);
  for (int row = 1; row <= grid.rows; ++row) {
    for (int column = 1; column <= grid.columns; ++column) {
      const Box area = grid.TileArea(row, column);
      if (!lines.Meet(area)) continue;
      // Tested before the push, so exactly kMaxTemplatePages pages pass and the next tile that
      // holds a line throws.
      if (grid.pages.size() == kMaxTemplatePages) throw TooManyPages(paper);
      grid.pages.push_back({row, column, area});
    }
  }
  return grid;
}

PaperLayout LayOutOnPaper(Layout drawing, Paper paper) {
  PaperLayout laid;
  laid.paper = paper;
  if (paper == Paper::Plotter) {
    laid.page = PlotterPage(DrawnExtent(drawing));
  } else {
    laid.page = OfficeSheet(paper);
    laid.tiles = LayOutTiles(drawing, paper);
  }
  // Moved last, since both branches above still read the drawing.
  laid.drawing = std::move(drawing);
  return laid;
}

}  // namespace perekhod
