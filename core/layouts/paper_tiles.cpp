#include "core/layouts/paper_tiles.h"

#include <cmath>
#include <utility>

#include "core/geom/hit_test.h"
#include "core/utf8.h"

namespace perekhod {

namespace {

struct PaperName {
  std::string_view name;
  Paper paper;
};
constexpr PaperName kPaperNames[] = {{"a4", Paper::A4}, {"a3", Paper::A3}, {"plotter", Paper::Plotter}};

// The fewest tiles of `size` with `step` between their starts that cover `length`.
int TilesAcross(long double length, double size, double step) {
  if (length <= size) return 1;
  return 1 + static_cast<int>(std::ceil((length - size) / step));
}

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
  const long double top = area.maxY - static_cast<long double>(row - 1) * stepY;
  return {left, top - tileHeight, left + tileWidth, top};
}

bool HoldsLine(const Layout& drawing, const Box& area) {
  for (const Placement& placement : drawing.placements) {
    const Part& part = drawing.parts.at(placement.part);
    if (Meets(Placed(part.cut().edges, placement.transform), area)) return true;
    for (const Path& mark : part.marks()) {
      if (Meets(Placed(mark.edges, placement.transform), area)) return true;
    }
  }
  return false;
}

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
  grid.columns = TilesAcross(boxWidth, grid.tileWidth, grid.stepX);
  grid.rows = TilesAcross(boxHeight, grid.tileHeight, grid.stepY);
  const long double left = e.minX - kPatternClearance;
  const long double top = e.maxY + kPatternClearance;
  grid.area = {left, top - (grid.rows - 1) * static_cast<long double>(grid.stepY) - grid.tileHeight,
               left + (grid.columns - 1) * static_cast<long double>(grid.stepX) + grid.tileWidth,
               top};
  for (int row = 1; row <= grid.rows; ++row) {
    for (int column = 1; column <= grid.columns; ++column) {
      const Box area = grid.TileArea(row, column);
      if (HoldsLine(drawing, area)) grid.pages.push_back({row, column, area});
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
  laid.drawing = std::move(drawing);
  return laid;
}

}  // namespace perekhod
