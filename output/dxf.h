#pragma once
// A layout as an ASCII DXF (R12, AC1009) for cutting machines: true arcs and
// lines in millimetres, in the layout's frame, never a spline. Each placed
// part's cut contour goes on layer CUT, its edges in order (the part's own arc
// cut when it has one, else each cubic as arcs and lines within 0.001 mm), its
// mark lines on the dashed layer MARK and its bend lines on the dashed layer
// BEND, both dashed on the entity too, and, for a part that says where, the
// copy's number as a TEXT on layer LABEL (the last two layers only when there
// is such a line or number). The header gives millimetres ($INSUNITS 4,
// $MEASUREMENT 1), the exact extent of what is drawn and $HANDLING 1: every
// table record and entity has its own handle.

#include <string>
#include <vector>

#include "core/geom/layout.h"
#include "core/layouts/nesting.h"

namespace perekhod {

// A coordinate or length rounded to a double, as the shortest text that reads
// back to the same double, in plain decimals with "." ("-12.5", "0.000001").
std::string DxfNumber(long double value);

// The DXF's lines (group code and value alternating), no line ends.
std::vector<std::string> DxfLines(const Layout& layout);

// Replaces the file whole, with CR LF line ends. Throws PlatformError.
void WriteDxfFile(const std::string& fileName, const Layout& layout);

// A nesting's sheet: the layout as above, its frame as four lines on layer
// SHEET (the first layer), and the frame as the extent.
std::vector<std::string> SheetDxfLines(const Layout& sheet);
void WriteSheetDxfFile(const std::string& fileName, const Layout& sheet);

// A nesting's sheet: its frame as four lines on layer SHEET, the parts on CUT
// and MARK as above, and each copy's number on layer LABEL, centred on its
// part's label moved with the copy; the extent is the frame.
std::vector<std::string> SheetDxfLines(const Layout& sheet, const std::vector<PartLabel>& labels);
void WriteSheetDxfFile(const std::string& fileName, const Layout& sheet, const std::vector<PartLabel>& labels);

}  // namespace perekhod
