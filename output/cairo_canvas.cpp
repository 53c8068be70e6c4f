/*
 * Creates cairo surfaces that append their output to a caller's string, and sets line styles and
 * fitted text on scaled contexts. A caller creates a surface, draws through a context from
 * PageContext, then calls FinishSurface; the string must stay alive until then, since cairo may
 * hold bytes back. Failures become PlatformError at creation and at the finish, while the drawing
 * functions check nothing themselves. Styles and fonts are state of the context and last until the
 * next call changes them.
 */
#include "output/cairo_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <vector>

#include "core/errors.h"
#include "core/texts.h"
#include "output/line_styles.h"

namespace perekhod {

namespace {

// The closure is the string given at creation; bytes go after whatever it already holds.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PlatformError(Tr(Text::DrawingFailed, {cairo_status_to_string(status)}));
  }
}

CairoSurface Checked(cairo_surface_t* surface) {
  // Ownership comes before the check, so a surface in an error state is still destroyed when Check
  // throws.
  CairoSurface owned(surface);
  Check(cairo_surface_status(surface));
  return owned;
}

}  // namespace

CairoSurface CreatePdfSurface(std::string* bytes, double widthMm, double heightMm) {
  // PDF surfaces are measured in points: 210 mm becomes about 595.28.
  CairoSurface surface = Checked(cairo_pdf_surface_create_for_stream(
      AppendBytes, bytes, widthMm * kPointsPerMm, heightMm * kPointsPerMm));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                 "2000-01-01T00:00:00Z");
  return surface;
}

CairoSurface CreateSvgSurface(std::string* bytes, double widthMm, double heightMm) {
  CairoSurface surface =
      Checked(cairo_svg_surface_create_for_stream(AppendBytes, bytes, widthMm, heightMm));
  // Labels the sizes as millimetres without scaling them, so a width of 210 means 210 mm.
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
  return surface;
}

CairoSurface CreateRecordingSurface(double left, double top, double widthMm, double heightMm) {
  const cairo_rectangle_t extents{left, top, widthMm, heightMm};
  return Checked(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
}

void FinishSurface(cairo_surface_t* surface) {
  cairo_surface_finish(surface);
  // Read after the finish, because the last writes happen there and can still fail.
  Check(cairo_surface_status(surface));
}

CairoContext PageContext(cairo_surface_t* surface, double pointsPerUnit) {
  CairoContext cr(cairo_create(surface));
  Check(cairo_status(cr.get()));
  cairo_scale(cr.get(), pointsPerUnit, pointsPerUnit);
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_MITER);
  // The vector surfaces write curves as curves; the flattening tolerance only
  // bounds the extents cairo works out for each operation, so a coarse one
  // changes no byte of the output and spares work.
  cairo_set_tolerance(cr.get(), 1);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_BUTT);
  return cr;
}

void SetCutLine(cairo_t* cr, double width) { SetThinLine(cr, width, 0); }

void SetMarkLine(cairo_t* cr, double width, double unitsPerMm) {
  // SetThinLine clears the dash, so it has to run before the dash is set.
  SetThinLine(cr, width, 0);
  const double dash[] = {kMarkDash.stroke * unitsPerMm, kMarkDash.gap * unitsPerMm};
  cairo_set_dash(cr, dash, 2, 0);
}

void SetBendLine(cairo_t* cr, double width, double unitsPerMm) {
  SetThinLine(cr, width, 0);
  const double dash[] = {kBendDash.stroke * unitsPerMm, kBendDash.gap * unitsPerMm};
  cairo_set_dash(cr, dash, 2, 0);
}

void SetThinLine(cairo_t* cr, double width, double grey) {
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_set_line_width(cr, width);
  // Zero dashes means solid; without this a dash left by an earlier mark or bend line would
  // persist.
  cairo_set_dash(cr, nullptr, 0, 0);
}

namespace {

void SelectFont(cairo_t* cr, bool bold, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Advance(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  return extents.x_advance;
}

// The longest text of the first and last characters of utf8 around "…" that
// fits `width` in the current font: as many characters from each end, the
// first end taking the odd one.
std::string Elided(cairo_t* cr, const std::string& utf8, double width) {
  std::vector<std::size_t> starts;  // the byte where each character starts, then the end
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // UTF-8 continuation bytes look like 10xxxxxx, so only the other bytes start a character and
    // no cut splits one.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(utf8.size());
  const std::size_t count = starts.size() - 1;
  // With kept = 5 the first three and last two characters stay; with 0 only "…" is left.
  auto keeping = [&](std::size_t kept) {
    return utf8.substr(0, starts[(kept + 1) / 2]) + "…" + utf8.substr(starts[count - kept / 2]);
  };
  // Binary search: `fails` is a count known to be too wide, `fits` one that fits, except that 0 is
  // taken unmeasured. So "…" alone may still exceed the width.
  std::size_t fits = 0, fails = count;  // the whole text is too wide
  while (fails - fits > 1) {
    const std::size_t middle = (fits + fails) / 2;
    (Advance(cr, keeping(middle)) <= width ? fits : fails) = middle;
  }
  return keeping(fits);
}

}  // namespace

double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
  // Raises small sizes just as ShowText does, so both measure the same text alike.
  SelectFont(cr, style.bold, std::max(style.size, kSmallestText));
  return Advance(cr, utf8);
}

void ShowText(cairo_t* cr, double x, double y, const std::string& utf8, const TextStyle& style) {
  const double size = std::max(style.size, kSmallestText);
  SelectFont(cr, style.bold, size);
  std::string shown;
  double start = x;
  if (style.align != Align::Left || style.maxWidth > 0) {
    double width = Advance(cr, utf8);
    if (style.maxWidth > 0 && width > style.maxWidth) {
      // Width is taken as proportional to size. Size 4 and width 50 with maxWidth 40 give 3.2,
      // which is used; maxWidth 30 gives 2.4, below the minimum, so the text is set at 2.5 and
      // shortened.
      const double fitted = size * style.maxWidth / width;
      if (fitted >= kSmallestText) {
        cairo_set_font_size(cr, fitted);
        width = style.maxWidth;
      } else {
        cairo_set_font_size(cr, kSmallestText);
        shown = Elided(cr, utf8, style.maxWidth);
        width = Advance(cr, shown);
      }
    }
    if (style.align == Align::Centre) start -= width / 2;
    if (style.align == Align::Right) start -= width;
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, start, y);
  // An elided text holds at least "…", so an empty `shown` means the original is drawn.
  cairo_show_text(cr, shown.empty() ? utf8.c_str() : shown.c_str());
}

}  // namespace perekhod
