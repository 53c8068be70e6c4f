#include "output/pattern_svg.h"

#include "output/cairo_canvas.h"
#include "output/pattern_drawing.h"
#include "output/text_file.h"

namespace perekhod {

namespace {
constexpr double kLineWidth = 0.3;
}  // namespace

std::string PatternSvgBytes(const FlatPattern& pattern) {
  std::string bytes;
  const double width = static_cast<double>(pattern.extent.width() + 2 * kSvgClearance);
  const double height = static_cast<double>(pattern.extent.height() + 2 * kSvgClearance);
  CairoSurface surface = CreateSvgSurface(&bytes, width, height);
  {
    CairoContext cr = PageContext(surface.get(), 1);
    MapDrawing(cr.get(), 1, pattern.extent.minX - kSvgClearance,
               pattern.extent.maxY + kSvgClearance, 0, 0);
    StrokePattern(cr.get(), pattern, 1, kLineWidth);
  }
  FinishSurface(surface.get());
  return bytes;
}

void WriteSvg(const std::string& fileName, const FlatPattern& pattern, const RaschetData& data) {
  VerifyFlatPattern(pattern, data);
  WriteWholeFile(fileName, PatternSvgBytes(pattern));
}

}  // namespace perekhod
