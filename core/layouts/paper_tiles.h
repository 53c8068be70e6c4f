#pragma once
// The layout of a full-size drawing on paper: where it falls on the pages. Page sizes and frames are in
// millimetres; tile areas are in the drawing's own frame (mm, y up).
//
// On office paper the extent of what is drawn, grown by kPatternClearance on every
// side, is covered by tiles of the frame's size laid from its top-left corner,
// neighbours overlapping by kTileOverlap. Rows count from the top, columns from
// the left, both from 1; tiles that hold no cut or mark line of the drawing are
// left out and the rest are numbered as pages in reading order. Bend lines keep
// no tile of their own: each runs straight between two points of its part's cut,
// which the kept tiles show, and a straightedge joins them.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/geom/layout.h"

namespace perekhod {

enum class Paper { A4, A3, Plotter };

// The paper named "A4", "A3" or "plotter" (any letter case); none for other names.
std::optional<Paper> PaperByName(std::string_view name);

struct PageSize {
  double width = 0;
  double height = 0;
};

inline constexpr double kPageMargin = 10;        // paper edge to frame, office paper
inline constexpr double kTileOverlap = 10;       // common strip of two neighbours
inline constexpr double kPatternClearance = 5;   // pattern extent to tiled box
inline constexpr double kPlotterMargin = 10;     // pattern extent to plotter page edge
// The longest page side a PDF reader must take without a user unit (200 in).
inline constexpr double kMaxPdfPageSide = 5080;
// The most tile pages one template holds.
inline constexpr std::size_t kMaxTemplatePages = 2000;

// The portrait sheet of office paper: A4 210 × 297, A3 297 × 420.
PageSize OfficeSheet(Paper paper);
// The frame inside the margins: A4 190 × 277.
PageSize Frame(Paper paper);
// The single plotter page: the drawing's extent plus kPlotterMargin each side.
PageSize PlotterPage(const Box& extent);

struct Tile {
  int row = 0;     // from 1 at the top
  int column = 0;  // from 1 at the left
  Box area;        // the frame's area in the drawing
};

struct TileGrid {
  Box area;         // all rows and columns together; its top-left is the box's
  int rows = 0;
  int columns = 0;
  double tileWidth = 0, tileHeight = 0;  // the frame
  double stepX = 0, stepY = 0;           // the frame less the overlap
  std::vector<Tile> pages;               // the tiles that hold a line, in page order
  Box TileArea(int row, int column) const;
};

// The tiles of the drawing's extent on office paper (A4 or A3). Throws
// PlatformError when more than kMaxTemplatePages tiles hold a line.
TileGrid LayOutTiles(const Layout& drawing, Paper paper);

// True when a line of the drawing (a cut contour or a mark line of any placed
// part) meets the closed rectangle, judged from the true edges.
bool HoldsLine(const Layout& drawing, const Box& area);

// A drawing at 1:1 on paper: on office paper the tiles that hold a line, on the
// plotter one page of the drawing's extent plus kPlotterMargin each side.
struct PaperLayout {
  Layout drawing;
  Paper paper = Paper::A4;
  PageSize page;   // the sheet of office paper, or the plotter's page
  TileGrid tiles;  // office paper only
};

// Throws PlatformError as LayOutTiles does.
PaperLayout LayOutOnPaper(Layout drawing, Paper paper);

}  // namespace perekhod
