#include "output/template_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <vector>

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

bool Gores(const Layout& drawing) { return PartsToCut(drawing) > 1; }

std::string CutCount(const Layout& drawing) { return Tr(Text::TemplateCutCount, {WholeNumberText(PartsToCut(drawing))}); }

bool AnyMarks(const Layout& drawing) {
  for (const Placement& placement : drawing.placements) {
    if (!drawing.parts.at(placement.part).marks().empty()) return true;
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
// What lies inside the frames is recorded once in it, so that each page shows
// its own window of the same drawing and neighbours agree in their common strip.

// The alignment crosses: every meeting of two tile edges, but the grid's four
// outer corners, which overlap nothing.
std::vector<std::pair<double, double>> CrossCentres(const TileGrid& grid) {
  const std::vector<double> xs = TileEdges(grid.columns, grid.stepX, grid.tileWidth);
  const std::vector<double> ys = TileEdges(grid.rows, grid.stepY, grid.tileHeight);
  std::vector<std::pair<double, double>> centres;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    for (std::size_t j = 0; j < ys.size(); ++j) {
      const bool outerX = i == 0 || i + 1 == xs.size();
      const bool outerY = j == 0 || j + 1 == ys.size();
      if (!(outerX && outerY)) centres.emplace_back(xs[i], ys[j]);
    }
  }
  return centres;
}

// The overlap strips, their edges, the pattern and the crosses in sheet space.
CairoSurface DrawSheet(const Layout& drawing, const TileGrid& grid) {
  const double width = static_cast<double>(grid.area.width());
  const double height = static_cast<double>(grid.area.height());
  CairoSurface sheet = CreateRecordingSurface(width, height);
  CairoContext cr = PageContext(sheet.get(), 1);
  for (int c = 1; c < grid.columns; ++c) {
    cairo_rectangle(cr.get(), c * grid.stepX, 0, kTileOverlap, height);
  }
  for (int r = 1; r < grid.rows; ++r) {
    cairo_rectangle(cr.get(), 0, r * grid.stepY, width, kTileOverlap);
  }
  cairo_set_source_rgb(cr.get(), kOverlapGrey, kOverlapGrey, kOverlapGrey);
  cairo_fill(cr.get());
  const std::vector<double> xs = TileEdges(grid.columns, grid.stepX, grid.tileWidth);
  const std::vector<double> ys = TileEdges(grid.rows, grid.stepY, grid.tileHeight);
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) AddSegment(cr.get(), xs[i], 0, xs[i], height);
  for (std::size_t i = 1; i + 1 < ys.size(); ++i) AddSegment(cr.get(), 0, ys[i], width, ys[i]);
  SetThinLine(cr.get(), kEdgeWidth, kEdgeGrey);
  cairo_stroke(cr.get());
  cairo_save(cr.get());
  MapDrawing(cr.get(), 1, grid.area.minX, grid.area.maxY, 0, 0);
  StrokeLayout(cr.get(), drawing, 1, kCutWidth);
  cairo_restore(cr.get());
  for (const auto& [x, y] : CrossCentres(grid)) {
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

void TilePage(cairo_t* cr, cairo_surface_t* sheet,
              const std::vector<std::pair<double, double>>& crosses, const TileGrid& grid,
              std::size_t index, const Layout& drawing, const TemplateInfo& info,
              const PageSize& page) {
  const Tile& tile = grid.pages[index];
  const double dx = kPageMargin - (tile.column - 1) * grid.stepX;
  const double dy = kPageMargin - (tile.row - 1) * grid.stepY;
  cairo_save(cr);
  cairo_rectangle(cr, kPageMargin, kPageMargin, grid.tileWidth, grid.tileHeight);
  cairo_clip(cr);
  cairo_set_source_surface(cr, sheet, dx, dy);
  cairo_paint(cr);
  cairo_restore(cr);
  // Crosses on the frame's edge reach on into the margin, drawn here outside
  // the frame only, where no neighbour needs to agree.
  const double frameRight = kPageMargin + grid.tileWidth;
  const double frameBottom = kPageMargin + grid.tileHeight;
  for (const auto& [sx, sy] : crosses) {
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

// The whole tile grid and the pattern, scaled into the box, each kept tile
// outlined with its page number.
void AssemblyMap(cairo_t* cr, const Layout& drawing, const TileGrid& grid, double x,
                 double y, double width, double height) {
  const double gridWidth = static_cast<double>(grid.area.width());
  const double gridHeight = static_cast<double>(grid.area.height());
  const double scale = std::min(width / gridWidth, height / gridHeight);
  const double originX = x + (width - gridWidth * scale) / 2;
  const double originY = y + (height - gridHeight * scale) / 2;
  const double numberSize = std::min(8.0, 0.35 * scale * std::min(grid.stepX, grid.stepY));
  for (std::size_t k = 0; k < grid.pages.size(); ++k) {
    const Tile& tile = grid.pages[k];
    const double left = originX + (tile.column - 1) * grid.stepX * scale;
    const double top = originY + (tile.row - 1) * grid.stepY * scale;
    cairo_rectangle(cr, left, top, grid.tileWidth * scale, grid.tileHeight * scale);
    SetThinLine(cr, 0.2, 0.55);
    cairo_stroke(cr);
    const double centreX = left + grid.tileWidth * scale / 2;
    const double centreY = top + grid.tileHeight * scale / 2 + numberSize * 0.36;
    ShowText(cr, centreX, centreY, WholeNumberText(static_cast<long long>(k) + 1),
             {.size = numberSize, .align = Align::Centre, .bold = true});
  }
  cairo_save(cr);
  MapDrawing(cr, scale, grid.area.minX, grid.area.maxY, originX, originY);
  StrokeLayout(cr, drawing, scale, kMapCutWidth);
  cairo_restore(cr);
}

void LegendLine(cairo_t* cr, double x, double y, bool dashed, Text label) {
  AddSegment(cr, x, y - 1, x + 12, y - 1);
  if (dashed) {
    SetMarkLine(cr, kCutWidth, 1);
  } else {
    SetCutLine(cr, kCutWidth);
  }
  cairo_stroke(cr);
  ShowText(cr, x + 15, y, Tr(label), {.size = 3});
}

void CoverPage(cairo_t* cr, const Layout& drawing, const TileGrid& grid,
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
  AssemblyMap(cr, drawing, grid, left, mapTop, textWidth, kSquareTop - 6 - mapTop);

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
  LegendLine(cr, left, legendY, false, Text::TemplateCutLegend);
  if (AnyMarks(drawing)) {
    legendY += 5;
    LegendLine(cr, left, legendY, true, Text::TemplateMarkLegend);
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
  StrokeLayout(cr, drawing, 1, kCutWidth);
  cairo_identity_matrix(cr);
  cairo_scale(cr, kPointsPerMm, kPointsPerMm);
  const std::string caption =
      Gores(drawing) ? Tr(Text::TemplatePlotterCaptionGores, {info.stem, WholeNumberText(PartsToCut(drawing))})
                     : Tr(Text::TemplatePlotterCaption, {info.stem});
  const double width = page.width - 2 * kPlotterMargin;
  ShowText(cr, kPlotterMargin, page.height - 3.5, caption, {.size = 3.5, .maxWidth = width});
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

std::string TemplatePdfBytes(const PaperLayout& laid, const TemplateInfo& info) {
  std::string bytes;
  const Layout& drawing = laid.drawing;
  if (laid.paper == Paper::Plotter) {
    CairoSurface surface = CreatePdfSurface(&bytes, laid.page.width, laid.page.height);
    SetMetadata(surface.get(), info);
    {
      CairoContext cr = PageContext(surface.get(), kPointsPerMm);
      PlotterSheet(cr.get(), drawing, info, laid.page);
    }
    FinishSurface(surface.get());
    return bytes;
  }
  const TileGrid& grid = laid.tiles;
  const CairoSurface sheet = DrawSheet(drawing, grid);
  const std::vector<std::pair<double, double>> crosses = CrossCentres(grid);
  CairoSurface surface = CreatePdfSurface(&bytes, laid.page.width, laid.page.height);
  SetMetadata(surface.get(), info);
  {
    CairoContext cr = PageContext(surface.get(), kPointsPerMm);
    CoverPage(cr.get(), drawing, grid, info, laid.page);
    for (std::size_t k = 0; k < grid.pages.size(); ++k) {
      TilePage(cr.get(), sheet.get(), crosses, grid, k, drawing, info, laid.page);
    }
  }
  FinishSurface(surface.get());
  return bytes;
}

void WriteTemplatePdf(const std::string& fileName, const PaperLayout& laid, const TemplateInfo& info) {
  WriteWholeFile(fileName, TemplatePdfBytes(laid, info));
}

}  // namespace perekhod
