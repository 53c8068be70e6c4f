#include "output/nest_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/fp.h"
#include "core/geom/distance.h"
#include "core/texts.h"
#include "output/cairo_canvas.h"
#include "output/format.h"
#include "output/nest_texts.h"
#include "output/pattern_drawing.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

// The page's parts, mm from its top-left corner.
constexpr double kMargin = 10;
constexpr double kTitleBaseline = 16;
constexpr double kFiguresBaseline = 23;
constexpr double kSummaryBaseline = kNestPageHeight - 8;
constexpr double kDrawingTop = 28;
constexpr double kDrawingBottom = kNestPageHeight - 16;
constexpr double kSideRoom = 6;  // beside the sheet, for the length of its side

constexpr double kSheetLine = 0.35;
constexpr double kPartLine = 0.25;
constexpr double kLargestNumber = 6;

// The sheet on the page: the map from the sheet (mm, y up) to the page (mm, y
// down), and the size it is drawn at.
struct SheetView {
  cairo_matrix_t map;
  double scale = 0;
  bool turned = false;
  double left = 0, top = 0, width = 0, height = 0;  // the drawn sheet on the page
};

// The sheet as large as the drawing area takes it, turned or not, centred in it.
SheetView FitSheet(const Box& sheet) {
  const double w = static_cast<double>(sheet.width()), l = static_cast<double>(sheet.height());
  const double roomX = kNestPageWidth - 2 * kMargin - kSideRoom;
  const double roomY = kDrawingBottom - kDrawingTop - kSideRoom;
  SheetView v;
  const double upright = std::min(roomX / w, roomY / l);
  const double turned = std::min(roomX / l, roomY / w);
  v.turned = turned > upright;
  v.scale = std::max(upright, turned);
  v.width = v.scale * (v.turned ? l : w);
  v.height = v.scale * (v.turned ? w : l);
  v.left = kMargin + kSideRoom + (roomX - v.width) / 2;
  v.top = kDrawingTop + (roomY - v.height) / 2;
  const double x0 = static_cast<double>(sheet.minX), y0 = static_cast<double>(sheet.minY);
  if (v.turned) {
    // The sheet's x runs down the page, its y to the right: a quarter turn clockwise.
    cairo_matrix_init(&v.map, 0, v.scale, v.scale, 0, v.left - v.scale * y0, v.top - v.scale * x0);
  } else {
    cairo_matrix_init(&v.map, v.scale, 0, 0, -v.scale, v.left - v.scale * x0, v.top + v.height + v.scale * y0);
  }
  return v;
}

// The parts' area over the sheet's; each placed part's area worked out once (a
// sheet of parts that differ holds a few of the job's many).
long double Usage(const Layout& sheet) {
  std::vector<std::optional<long double>> areas(sheet.parts.size());
  long double area = 0;
  for (const Placement& placement : sheet.placements) {
    std::optional<long double>& a = areas.at(placement.part);
    if (!a) a = std::fabs(SignedArea(Prepare(sheet.parts[placement.part].cut())));
    area += *a;
  }
  return area / (sheet.frame.width() * sheet.frame.height());
}

std::string Mm(long double v) { return Tr(Text::NestOverviewSide, {FormatGeneral(v)}); }

void SheetPage(cairo_t* cr, const Nest& nest, std::size_t index, const std::string& stem) {
  const SheetLayout& laid = nest.layouts[index];
  const Layout& sheet = laid.layout;
  const Box& frame = sheet.frame;
  const SheetView view = FitSheet(frame);

  const double right = kNestPageWidth - kMargin;
  ShowText(cr, kMargin, kTitleBaseline,
           Tr(Text::NestOverviewTitle,
              {WholeNumberText(static_cast<long long>(index) + 1),
               WholeNumberText(static_cast<long long>(nest.layouts.size())), WholeNumberText(laid.sheets),
               FormatGeneral(frame.width()), FormatGeneral(frame.height())}),
           {.size = 5, .bold = true, .maxWidth = (right - kMargin) * 0.7});
  ShowText(cr, right, kTitleBaseline, stem,
           {.size = 3, .align = Align::Right, .maxWidth = (right - kMargin) * 0.3 - 5});
  ShowText(cr, kMargin, kFiguresBaseline,
           Tr(Text::NestOverviewSheet, {WholeNumberText(static_cast<long long>(sheet.placements.size())),
                                        notation::F0(Usage(sheet) * 100)}),
           {.size = 3.5});

  cairo_save(cr);
  cairo_transform(cr, &view.map);
  cairo_rectangle(cr, static_cast<double>(frame.minX), static_cast<double>(frame.minY),
                  static_cast<double>(frame.width()), static_cast<double>(frame.height()));
  SetCutLine(cr, kSheetLine / view.scale);
  cairo_stroke(cr);
  LayoutPath(sheet).Stroke(cr, view.scale, kPartLine);
  cairo_restore(cr);

  for (const Placement& placement : sheet.placements) {
    const std::optional<PartLabel>& numbered = sheet.parts.at(placement.part).label();
    if (!numbered) continue;
    const PartLabel& label = *numbered;
    const Point at = placement.transform.Apply(label.at);
    double x = static_cast<double>(at.x), y = static_cast<double>(at.y);
    cairo_matrix_transform_point(&view.map, &x, &y);
    const double size = std::clamp(static_cast<double>(label.height) * view.scale, kSmallestText, kLargestNumber);
    ShowText(cr, x, y + 0.36 * size, WholeNumberText(placement.number), {.size = size, .align = Align::Centre});
  }

  // The lengths of the drawn sheet's sides: across under it, down at its left.
  const long double across = view.turned ? frame.height() : frame.width();
  const long double down = view.turned ? frame.width() : frame.height();
  ShowText(cr, view.left + view.width / 2, view.top + view.height + 4.5, Mm(across),
           {.size = 3, .align = Align::Centre});
  cairo_save(cr);
  cairo_translate(cr, view.left - 2, view.top + view.height / 2);
  cairo_rotate(cr, static_cast<double>(-fp::kPi / 2));
  ShowText(cr, 0, 0, Mm(down), {.size = 3, .align = Align::Centre});
  cairo_restore(cr);

  ShowText(cr, kMargin, kSummaryBaseline, NestSummaryLine(nest, {frame.width(), frame.height()}),
           {.size = 3.5, .maxWidth = right - kMargin});
  cairo_show_page(cr);
}

}  // namespace

std::string NestPdfBytes(const Nest& nest, const std::string& stem) {
  std::string bytes;
  CairoSurface surface = CreatePdfSurface(&bytes, kNestPageWidth, kNestPageHeight);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                 Tr(Text::NestOverviewMetadataTitle, {stem}).c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, Tr(Text::ApplicationTitle));
  {
    CairoContext cr = PageContext(surface.get(), kPointsPerMm);
    for (std::size_t k = 0; k < nest.layouts.size(); ++k) SheetPage(cr.get(), nest, k, stem);
  }
  FinishSurface(surface.get());
  return bytes;
}

void WriteNestPdf(const std::string& fileName, const Nest& nest, const std::string& stem) {
  WriteWholeFile(fileName, NestPdfBytes(nest, stem));
}

}  // namespace perekhod
