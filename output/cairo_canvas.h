#pragma once
// cairo surfaces that write into memory, and what every vector drawing shares:
// millimetre page space, the line styles of cut and mark lines, and text set in
// DejaVu Sans from UTF-8. The page functions work in millimetres from the page's
// top-left corner, y down; each surface's unit is mapped once by PageContext.

#include <cairo.h>

#include <memory>
#include <string>

namespace perekhod {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// A PDF surface whose first page is widthMm × heightMm, appending to *bytes. The
// document carries a fixed creation date so equal drawings give equal files.
CairoSurface CreatePdfSurface(std::string* bytes, double widthMm, double heightMm);
// An SVG surface of widthMm × heightMm whose user unit is the millimetre.
CairoSurface CreateSvgSurface(std::string* bytes, double widthMm, double heightMm);
// A recording surface spanning [left, left + widthMm] × [top, top + heightMm],
// drawn once and painted where it is needed.
CairoSurface CreateRecordingSurface(double left, double top, double widthMm, double heightMm);
// Finishes the surface, flushing the rest of its bytes. Throws PlatformError
// when cairo failed on any step.
void FinishSurface(cairo_surface_t* surface);

// A context on the surface; pointsPerUnit scales millimetres to the surface's
// unit (kPointsPerMm for PDF, 1 for SVG and recording surfaces).
CairoContext PageContext(cairo_surface_t* surface, double pointsPerUnit);

// Line styles, widths in units of the current user space. Cut lines are solid
// black; mark lines are dashed, the dash sized for `unitsPerMm` user units to
// the page millimetre; thin lines are solid in a grey from 0 (black) to 1.
void SetCutLine(cairo_t* cr, double width);
void SetMarkLine(cairo_t* cr, double width, double unitsPerMm);
void SetBendLine(cairo_t* cr, double width, double unitsPerMm);
void SetThinLine(cairo_t* cr, double width, double grey);

// The smallest text on paper, in mm: a smaller size is set at this one.
inline constexpr double kSmallestText = 2.5;

enum class Align { Left, Centre, Right };
struct TextStyle {
  double size = 3.5;      // em size in user units (page millimetres), at least kSmallestText
  Align align = Align::Left;
  bool bold = false;
  double maxWidth = 0;    // when positive, the text shrinks to fit this width, down to
                          // kSmallestText; what then still overruns it is left out of the
                          // text's middle, marked "…"
};
// Sets one line of UTF-8 text in black DejaVu Sans, its baseline at y, x at the
// point the alignment names.
void ShowText(cairo_t* cr, double x, double y, const std::string& utf8, const TextStyle& style);
// The width the text takes at the style's size, before any fitting.
double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style);

}  // namespace perekhod
