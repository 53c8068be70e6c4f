#include "output/template_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/errors.h"
#include "core/fp.h"
#include "core/shapes/shape.h"
#include "core/texts.h"
#include "output/cairo_canvas.h"
#include "output/format.h"
#include "output/pattern_drawing.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

// Line widths and sizes on paper, mm.
constexpr double kCutWidth = 0.3;
constexpr double kEdgeWidth = 0.1;
constexpr double kCrossWidth = 0.15;
constexpr double kCrossArm = 3;
constexpr double kOverlapGrey = 0.88;
constexpr double kEdgeGrey = 0.45;
constexpr double kMapCutWidth = 0.25;
constexpr double kBendNumberSize = 3;

// The test square on the cover, its outer edges from the page's top-left corner.
constexpr double kSquareLeft = 10;
constexpr double kSquareTop = 160;
constexpr double kSquareSide = 100;
constexpr double kSquareLine = 0.3;

constexpr double kScaleBarLength = 100;

std::string Mm(long double v) { return notation::F2(v); }

// How many parts the drawing asks to cut: each placed part as often as its quantity.
long long PartsToCut(const Layout& drawing) {
  long long count = 0;
  for (const Placement& placement : drawing.placements) count += drawing.parts.at(placement.part).quantity();
  return count;
}

// One part to be cut several times: every page says how many. Parts that
// differ are told apart by their numbers instead, each cut once.
bool Gores(const Layout& drawing) { return drawing.placements.size() == 1 && PartsToCut(drawing) > 1; }

std::string CutCount(const Layout& drawing) { return Tr(Text::TemplateCutCount, {WholeNumberText(PartsToCut(drawing))}); }

bool AnyMarks(const Layout& drawing) {
  for (const Placement& placement : drawing.placements) {
    if (!drawing.parts.at(placement.part).marks().empty()) return true;
  }
  return false;
}

bool AnyBends(const Layout& drawing) {
  for (const Placement& placement : drawing.placements) {
    if (!drawing.parts.at(placement.part).bends().empty()) return true;
  }
  return false;
}

void AddSegment(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// The x (or y) of every tile edge in sheet space: 0, then both edges of each
// overlap, then the far side.
std::vector<double> TileEdges(int count, double step, double tile) {
  std::vector<double> edges{0};
  for (int i = 1; i < count; ++i) {
    edges.push_back(i * step);
    edges.push_back((i - 1) * step + tile);
  }
  edges.push_back((count - 1) * step + tile);
  return edges;
}

// Sheet space: mm, y down, its origin at the top-left corner of the tile grid.
// Each page shows its own window of one drawing in it: every item is drawn in
// sheet space whichever page shows it, so that neighbours agree in their common
// strip pixel for pixel. A page records only its window and the items that
// reach into it, which keeps a page's work the same however many pages there
// are (cairo's PDF surface goes through all of a recording on every page it is
// painted on).
struct SheetEdges {
  std::vector<double> xs, ys;  // TileEdges across and down
};

struct Span {
  double from = 0, to = 0;
};

// What may show in a tile's frame along one axis: the tile, and the crosses'
// arms reaching into it from beyond its edges.
Span Reach(int index, double step, double tile) {
  const double start = (index - 1) * step;
  return {start - kCrossArm, start + tile + kCrossArm};
}

// The indices [first, last) of the sorted edges within the span.
std::pair<std::size_t, std::size_t> EdgesWithin(const std::vector<double>& edges, Span span) {
  const auto first = std::lower_bound(edges.begin(), edges.end(), span.from);
  const auto last = std::upper_bound(first, edges.end(), span.to);
  return {static_cast<std::size_t>(first - edges.begin()), static_cast<std::size_t>(last - edges.begin())};
}

// The overlap strips k = 1 … count - 1, each from k * step to k * step +
// kTileOverlap, that meet the span: [first, last].
std::pair<int, int> StripsWithin(int count, double step, Span span) {
  const int first = std::max(1, static_cast<int>(std::ceil((span.from - kTileOverlap) / step)));
  const int last = std::min(count - 1, static_cast<int>(std::floor(span.to / step)));
  return {first, last};
}

// The alignment crosses within the spans: every meeting of two tile edges, but
// the grid's four outer corners, which overlap nothing.
std::vector<std::pair<double, double>> CrossCentres(const SheetEdges& edges, Span across, Span down) {
  const auto [i0, i1] = EdgesWithin(edges.xs, across);
  const auto [j0, j1] = EdgesWithin(edges.ys, down);
  std::vector<std::pair<double, double>> centres;
  for (std::size_t i = i0; i < i1; ++i) {
    for (std::size_t j = j0; j < j1; ++j) {
      const bool outerX = i == 0 || i + 1 == edges.xs.size();
      const bool outerY = j == 0 || j + 1 == edges.ys.size();
      if (!(outerX && outerY)) centres.emplace_back(edges.xs[i], edges.ys[j]);
    }
  }
  return centres;
}

// The window of the sheet: the overlap strips, their edges, the pattern and
// the crosses that reach into it.
CairoSurface DrawSheetWindow(const LayoutPath& pattern, const TileGrid& grid, const SheetEdges& edges,
                             Span across, Span down) {
  const double width = static_cast<double>(grid.area.width());
  const double height = static_cast<double>(grid.area.height());
  CairoSurface sheet =
      CreateRecordingSurface(across.from, down.from, across.to - across.from, down.to - down.from);
  CairoContext cr = PageContext(sheet.get(), 1);
  const auto [c0, c1] = StripsWithin(grid.columns, grid.stepX, across);
  for (int c = c0; c <= c1; ++c) cairo_rectangle(cr.get(), c * grid.stepX, 0, kTileOverlap, height);
  const auto [r0, r1] = StripsWithin(grid.rows, grid.stepY, down);
  for (int r = r0; r <= r1; ++r) cairo_rectangle(cr.get(), 0, r * grid.stepY, width, kTileOverlap);
  cairo_set_source_rgb(cr.get(), kOverlapGrey, kOverlapGrey, kOverlapGrey);
  cairo_fill(cr.get());
  const auto [i0, i1] = EdgesWithin(edges.xs, across);
  for (std::size_t i = std::max<std::size_t>(i0, 1); i < std::min(i1, edges.xs.size() - 1); ++i) {
    AddSegment(cr.get(), edges.xs[i], 0, edges.xs[i], height);
  }
  const auto [j0, j1] = EdgesWithin(edges.ys, down);
  for (std::size_t j = std::max<std::size_t>(j0, 1); j < std::min(j1, edges.ys.size() - 1); ++j) {
    AddSegment(cr.get(), 0, edges.ys[j], width, edges.ys[j]);
  }
  SetThinLine(cr.get(), kEdgeWidth, kEdgeGrey);
  cairo_stroke(cr.get());
  cairo_save(cr.get());
  MapDrawing(cr.get(), 1, grid.area.minX, grid.area.maxY, 0, 0);
  pattern.Stroke(cr.get(), 1, kCutWidth);
  pattern.NumberBends(cr.get(), kBendNumberSize);
  pattern.NumberParts(cr.get());
  cairo_restore(cr.get());
  for (const auto& [x, y] : CrossCentres(edges, across, down)) {
    AddSegment(cr.get(), x - kCrossArm, y, x + kCrossArm, y);
    AddSegment(cr.get(), x, y - kCrossArm, x, y + kCrossArm);
  }
  SetCutLine(cr.get(), kCrossWidth);
  cairo_stroke(cr.get());
  return sheet;
}

// A bar of ten 10 mm fields, alternately filled, from (x, y) to the right.
void ScaleBar(cairo_t* cr, double x, double y, double height) {
  for (int i = 0; i < 10; i += 2) cairo_rectangle(cr, x + 10 * i, y, 10, height);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, kScaleBarLength, height);
  SetCutLine(cr, kEdgeWidth);
  cairo_stroke(cr);
  ShowText(cr, x + kScaleBarLength + 2, y + height, Tr(Text::TemplateScaleUnit), {.size = 2.5});
}

void TilePage(cairo_t* cr, const LayoutPath& path, const SheetEdges& edges, const TileGrid& grid,
              std::size_t index, const Layout& drawing, const TemplateInfo& info, const PageSize& page) {
  const Tile& tile = grid.pages[index];
  const Span across = Reach(tile.column, grid.stepX, grid.tileWidth);
  const Span down = Reach(tile.row, grid.stepY, grid.tileHeight);
  const double dx = kPageMargin - (tile.column - 1) * grid.stepX;
  const double dy = kPageMargin - (tile.row - 1) * grid.stepY;
  {
    const CairoSurface sheet = DrawSheetWindow(path, grid, edges, across, down);
    cairo_save(cr);
    cairo_rectangle(cr, kPageMargin, kPageMargin, grid.tileWidth, grid.tileHeight);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet.get(), dx, dy);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // Crosses on the frame's edge reach on into the margin, drawn here outside
  // the frame only, where no neighbour needs to agree.
  const double frameRight = kPageMargin + grid.tileWidth;
  const double frameBottom = kPageMargin + grid.tileHeight;
  for (const auto& [sx, sy] : CrossCentres(edges, across, down)) {
    const double x = sx + dx, y = sy + dy;
    if (x < kPageMargin || x > frameRight || y < kPageMargin || y > frameBottom) continue;
    if (x == kPageMargin) AddSegment(cr, x, y, x - kCrossArm, y);
    if (x == frameRight) AddSegment(cr, x, y, x + kCrossArm, y);
    if (y == kPageMargin) AddSegment(cr, x, y, x, y - kCrossArm);
    if (y == frameBottom) AddSegment(cr, x, y, x, y + kCrossArm);
  }
  SetCutLine(cr, kCrossWidth);
  cairo_stroke(cr);

  const double left = kPageMargin + 15;
  const double right = page.width - kPageMargin - 15;
  const std::string label =
      Tr(Text::TemplateTileLabel, {WholeNumberText(static_cast<long long>(index) + 1),
                                   WholeNumberText(static_cast<long long>(grid.pages.size())),
                                   WholeNumberText(tile.row), WholeNumberText(tile.column)});
  ShowText(cr, left, 6.5, label, {.size = 3.5, .bold = true});
  ShowText(cr, right, 6.5, info.stem,
           {.size = 3, .align = Align::Right, .maxWidth = (right - left) / 2 - 5});
  ScaleBar(cr, left, page.height - 6.5, 1.5);
  if (Gores(drawing)) {
    ShowText(cr, right, page.height - 5, CutCount(drawing),
             {.size = 3.5, .align = Align::Right, .bold = true});
  }
  cairo_show_page(cr);
}

// Where the map draws the grid: its top-left corner and its scale.
struct MapFrame {
  double originX, originY, scale;
};

MapFrame FitGrid(const TileGrid& grid, double x, double y, double width, double height) {
  const double gridWidth = static_cast<double>(grid.area.width());
  const double gridHeight = static_cast<double>(grid.area.height());
  const double scale = std::min(width / gridWidth, height / gridHeight);
  return {x + (width - gridWidth * scale) / 2, y + (height - gridHeight * scale) / 2, scale};
}

// The smallest of 1, 2, 5, 10, 20, 50 … whose that many cells span `room`.
int LabelEvery(double cell, double room) {
  for (int every = 1;; every *= 10) {
    for (int k : {every, 2 * every, 5 * every}) {
      if (k * cell >= room) return k;
    }
  }
}

// Rows numbered down the grid's left side and columns along its top, every
// so many where the cells are smaller than a number.
void GridRulers(cairo_t* cr, const TileGrid& grid, const MapFrame& map) {
  const double gap = 1;
  const double lift = kSmallestText * 0.36;  // from a number's middle to its baseline
  const double widest = TextWidth(cr, WholeNumberText(grid.columns), {.size = kSmallestText});
  const int everyColumn = LabelEvery(grid.stepX * map.scale, widest + gap);
  for (int c = 1; c <= grid.columns; c += everyColumn) {
    const double centre = map.originX + ((c - 1) * grid.stepX + grid.tileWidth / 2) * map.scale;
    ShowText(cr, centre, map.originY - gap, WholeNumberText(c),
             {.size = kSmallestText, .align = Align::Centre});
  }
  const int everyRow = LabelEvery(grid.stepY * map.scale, kSmallestText + gap);
  for (int r = 1; r <= grid.rows; r += everyRow) {
    const double middle = map.originY + ((r - 1) * grid.stepY + grid.tileHeight / 2) * map.scale;
    ShowText(cr, map.originX - gap, middle + lift, WholeNumberText(r),
             {.size = kSmallestText, .align = Align::Right});
  }
}

// The whole tile grid and the pattern, scaled into the box, each kept tile
// outlined with its page number; where the numbers would be smaller than any
// text may be, the rows and columns are numbered along the grid's edges
// instead, as each page names its own.
void AssemblyMap(cairo_t* cr, const LayoutPath& path, const TileGrid& grid, double x,
                 double y, double width, double height) {
  MapFrame map = FitGrid(grid, x, y, width, height);
  const double numberSize = std::min(8.0, 0.35 * map.scale * std::min(grid.stepX, grid.stepY));
  const bool numbered = numberSize >= kSmallestText;
  if (!numbered) {
    const double rowLabels = TextWidth(cr, WholeNumberText(grid.rows), {.size = kSmallestText}) + 1;
    const double columnLabels = kSmallestText + 1;
    map = FitGrid(grid, x + rowLabels, y + columnLabels, width - rowLabels, height - columnLabels);
    GridRulers(cr, grid, map);
  }
  for (std::size_t k = 0; k < grid.pages.size(); ++k) {
    const Tile& tile = grid.pages[k];
    const double left = map.originX + (tile.column - 1) * grid.stepX * map.scale;
    const double top = map.originY + (tile.row - 1) * grid.stepY * map.scale;
    cairo_rectangle(cr, left, top, grid.tileWidth * map.scale, grid.tileHeight * map.scale);
    SetThinLine(cr, 0.2, 0.55);
    cairo_stroke(cr);
    if (!numbered) continue;
    const double centreX = left + grid.tileWidth * map.scale / 2;
    const double centreY = top + grid.tileHeight * map.scale / 2 + numberSize * 0.36;
    ShowText(cr, centreX, centreY, WholeNumberText(static_cast<long long>(k) + 1),
             {.size = numberSize, .align = Align::Centre, .bold = true});
  }
  cairo_save(cr);
  MapDrawing(cr, map.scale, grid.area.minX, grid.area.maxY, map.originX, map.originY);
  path.Stroke(cr, map.scale, kMapCutWidth);
  cairo_restore(cr);
}

enum class Stroke { Cut, Mark, Bend };

void LegendLine(cairo_t* cr, double x, double y, Stroke stroke, Text label) {
  AddSegment(cr, x, y - 1, x + 12, y - 1);
  switch (stroke) {
    case Stroke::Cut: SetCutLine(cr, kCutWidth); break;
    case Stroke::Mark: SetMarkLine(cr, kCutWidth, 1); break;
    case Stroke::Bend: SetBendLine(cr, kCutWidth, 1); break;
  }
  cairo_stroke(cr);
  ShowText(cr, x + 15, y, Tr(label), {.size = 3});
}

void CoverPage(cairo_t* cr, const Layout& drawing, const LayoutPath& path, const TileGrid& grid,
               const TemplateInfo& info, const PageSize& page) {
  const double left = kPageMargin;
  const double textWidth = page.width - 2 * kPageMargin;
  ShowText(cr, left, 18, Tr(Text::TemplateTitle), {.size = 6, .bold = true, .maxWidth = textWidth});
  ShowText(cr, left, 25, Tr(Text::TemplateSubject), {.size = 4, .maxWidth = textWidth});
  std::vector<std::string> lines = info.figures;
  lines.push_back(Tr(Text::TemplateSheets, {info.stem, WholeNumberText(static_cast<long long>(grid.pages.size())),
                                            WholeNumberText(grid.rows), WholeNumberText(grid.columns)}));
  double y = 33;
  for (const std::string& line : lines) {
    ShowText(cr, left, y, line, {.size = 3.5, .maxWidth = textWidth});
    y += 5.5;
  }
  ShowText(cr, left, y + 1.5, Tr(Text::TemplatePrintAt100), {.size = 4, .bold = true, .maxWidth = textWidth});

  const double mapTop = y + 6;
  AssemblyMap(cr, path, grid, left, mapTop, textWidth, kSquareTop - 6 - mapTop);

  const double half = kSquareLine / 2;
  cairo_rectangle(cr, kSquareLeft + half, kSquareTop + half, kSquareSide - kSquareLine,
                  kSquareSide - kSquareLine);
  SetCutLine(cr, kSquareLine);
  cairo_stroke(cr);
  const double squareMiddle = kSquareLeft + kSquareSide / 2;
  ShowText(cr, squareMiddle, kSquareTop + 49, Tr(Text::TemplateSquare),
           {.size = 5, .align = Align::Centre, .bold = true});
  ShowText(cr, squareMiddle, kSquareTop + 56, Tr(Text::TemplateSquareHint), {.size = 3.5, .align = Align::Centre});

  const double notesLeft = kSquareLeft + kSquareSide + 8;
  const double notesWidth = page.width - kPageMargin - notesLeft;
  double noteY = kSquareTop + 5;
  // The assembly steps, one printed line per line of the text; the first is the heading.
  const std::string_view notes = Tr(Text::TemplateAssembly);
  for (std::size_t start = 0; start <= notes.size(); noteY += 5) {
    const std::size_t end = std::min(notes.find('\r', start), notes.size());
    ShowText(cr, notesLeft, noteY, std::string(notes.substr(start, end - start)),
             {.size = 3.2, .bold = start == 0, .maxWidth = notesWidth});
    start = end + 1;
  }
  double legendY = kSquareTop + kSquareSide + 8;
  LegendLine(cr, left, legendY, Stroke::Cut, Text::TemplateCutLegend);
  if (AnyMarks(drawing)) {
    legendY += 5;
    LegendLine(cr, left, legendY, Stroke::Mark, Text::TemplateMarkLegend);
  }
  if (AnyBends(drawing)) {
    legendY += 5;
    LegendLine(cr, left, legendY, Stroke::Bend, Text::TemplateBendLegend);
  }
  legendY += 5;
  cairo_rectangle(cr, left, legendY - 2.5, 12, 3);
  cairo_set_source_rgb(cr, kOverlapGrey, kOverlapGrey, kOverlapGrey);
  cairo_fill(cr);
  ShowText(cr, left + 15, legendY, Tr(Text::TemplateOverlapLegend), {.size = 3});
  cairo_show_page(cr);
}

void PlotterSheet(cairo_t* cr, const Layout& drawing, const TemplateInfo& info, const PageSize& page) {
  const Box extent = DrawnExtent(drawing);
  MapDrawing(cr, 1, extent.minX - kPlotterMargin, extent.maxY + kPlotterMargin, 0, 0);
  const LayoutPath path(drawing);
  path.Stroke(cr, 1, kCutWidth);
  path.NumberBends(cr, kBendNumberSize);
  path.NumberParts(cr);
  cairo_identity_matrix(cr);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  const std::string caption =
      Gores(drawing) ? Tr(Text::TemplatePlotterCaptionGores, {info.stem, WholeNumberText(PartsToCut(drawing))})
                     : Tr(Text::TemplatePlotterCaption, {info.stem});
  // In the bottom margin; on a page too narrow for it even at the smallest
  // size, up the left margin when that is longer.
  const TextStyle style{.size = 3.5};
  const double width = page.width - 2 * kPlotterMargin;
  const double height = page.height - 2 * kPlotterMargin;
  const double smallest = TextWidth(cr, caption, style) * kSmallestText / style.size;
  if (smallest <= width || width >= height) {
    ShowText(cr, kPlotterMargin, page.height - 3.5, caption, {.size = style.size, .maxWidth = width});
  } else {
    cairo_save(cr);
    cairo_translate(cr, kPlotterMargin - 3.5, page.height - kPlotterMargin);
    cairo_rotate(cr, static_cast<double>(-fp::kPi / 2));
    ShowText(cr, 0, 0, caption, {.size = style.size, .maxWidth = height});
    cairo_restore(cr);
  }
  if (width >= kScaleBarLength + 15) ScaleBar(cr, kPlotterMargin, 4.5, 1.5);
  cairo_show_page(cr);
}

void SetMetadata(cairo_surface_t* surface, const TemplateInfo& info) {
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                 Tr(Text::TemplateMetadataTitle, {info.stem}).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, Tr(Text::ApplicationTitle));
}

}  // namespace

std::vector<std::string> TemplateFigures(const RaschetData& d, const ConcentricPattern& pattern) {
  const GoreSplit& split = pattern.sector.gore;
  const Box& extent = pattern.part.extent();
  const std::string segments = WholeNumberText(split.segments);
  const std::string seam = FormatGeneral(split.seam);
  return {Tr(Text::TemplateInputs, {FormatGeneral(d.Dn), FormatGeneral(d.Dv), FormatGeneral(d.H), FormatGeneral(d.S)}),
          Tr(Text::TemplateResults, {Mm(d.Rk), Mm(d.Rkm), Mm(d.B1), Mm(d.B2)}),
          split.segments > 1 ? Tr(Text::TemplateGores, {segments, seam, Mm(extent.width()), Mm(extent.height())})
                             : Tr(Text::TemplateWhole, {segments, seam})};
}

std::vector<std::string> EccentricTemplateFigures(const RaschetData& d, const EccentricPattern& pattern) {
  const GoreSplit& split = pattern.split;
  const EccentricFigures& f = pattern.figures;
  const std::string segments = WholeNumberText(split.segments);
  const std::string seam = FormatGeneral(split.seam);
  const Box largest = LargestGoreExtent(ShapePattern(pattern));
  return {Tr(Text::TemplateInputs, {FormatGeneral(d.Dn), FormatGeneral(d.Dv), FormatGeneral(d.H), FormatGeneral(d.S)}),
          Tr(pattern.shape.seam == SeamAt::Shortest ? Text::TemplateEccentricShortest : Text::TemplateEccentricLongest,
             {FormatGeneral(f.offset), Mm(f.shortest), Mm(f.longest)}),
          Tr(Text::TemplateEccentricResults, {Mm(f.width), Mm(f.height), Mm(f.angle * fp::kRadToDeg)}),
          split.segments > 1
              ? Tr(Text::TemplateGoresLargest, {segments, seam, Mm(largest.width()), Mm(largest.height())})
              : Tr(Text::TemplateWhole, {segments, seam})};
}

std::string TemplatePdfBytes(const PaperLayout& laid, const TemplateInfo& info) {
  std::string bytes;
  const Layout& drawing = laid.drawing;
  const PageSize& page = laid.page;
  if (laid.paper == Paper::Plotter) {
    if (page.width > kMaxPdfPageSide || page.height > kMaxPdfPageSide) {
      const std::string limit = WholeNumberText(static_cast<long long>(kMaxPdfPageSide));
      throw PlatformError(Tr(Text::PlotterPageTooLarge, {Mm(page.width), Mm(page.height), limit}));
    }
    CairoSurface surface = CreatePdfSurface(&bytes, page.width, page.height);
    SetMetadata(surface.get(), info);
    {
      CairoContext cr = PageContext(surface.get(), kPointsPerMm);
      PlotterSheet(cr.get(), drawing, info, page);
    }
    FinishSurface(surface.get());
    return bytes;
  }
  const TileGrid& grid = laid.tiles;
  const SheetEdges edges{TileEdges(grid.columns, grid.stepX, grid.tileWidth),
                         TileEdges(grid.rows, grid.stepY, grid.tileHeight)};
  const LayoutPath path(drawing);
  CairoSurface surface = CreatePdfSurface(&bytes, page.width, page.height);
  SetMetadata(surface.get(), info);
  {
    CairoContext cr = PageContext(surface.get(), kPointsPerMm);
    CoverPage(cr.get(), drawing, path, grid, info, page);
    for (std::size_t k = 0; k < grid.pages.size(); ++k) {
      TilePage(cr.get(), path, edges, grid, k, drawing, info, page);
    }
  }
  FinishSurface(surface.get());
  return bytes;
}

void WriteTemplatePdf(const std::string& fileName, const PaperLayout& laid, const TemplateInfo& info) {
  WriteWholeFile(fileName, TemplatePdfBytes(laid, info));
}

}  // namespace perekhod
