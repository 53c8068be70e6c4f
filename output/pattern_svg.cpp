/*
 * Draws a layout at 1:1 into an SVG held in memory, with an equal clearance on all four sides, and
 * writes the finished bytes to a file in one go.
 */
#include "output/pattern_svg.h"

#include "output/cairo_canvas.h"
#include "output/pattern_drawing.h"
#include "output/text_file.h"

namespace perekhod {

namespace {
constexpr double kLineWidth = 0.3;
}  // namespace

std::string PatternSvgBytes(const Layout& layout) {
  std::string bytes;
  const Box extent = DrawnExtent(layout);
  const double width = static_cast<double>(extent.width() + 2 * kSvgClearance);
  const double height = static_cast<double>(extent.height() + 2 * kSvgClearance);
  CairoSurface surface = CreateSvgSurface(&bytes, width, height);
  {
    // The inner block ends the context before the surface is finished; the bytes are complete only
    // after that.
    CairoContext cr = PageContext(surface.get(), 1);
    // The top left corner of the extent, moved out by the clearance, lands on the page's (0, 0).
    MapDrawing(cr.get(), 1, extent.minX - kSvgClearance, extent.maxY + kSvgClearance, 0, 0);
    StrokeLayout(cr.get(), layout, 1, kLineWidth);
  }
  FinishSurface(surface.get());
  return bytes;
}

void WriteSvg(const std::string& fileName, const Layout& layout) {
  WriteWholeFile(fileName, PatternSvgBytes(layout));
}

}  // namespace perekhod
