#pragma once
// The flat pattern as an ASCII DXF (R12, AC1009) for cutting machines: true arcs
// and lines in millimetres, in the model's frame. One gore is drawn (the whole
// pattern when n = 1): on layer CUT exactly 2 ARC and 2 LINE entities forming
// one closed contour, and with a seam allowance the finished edge on the dashed
// layer MARK, dashed on the entity too. The header gives millimetres ($INSUNITS
// 4, $MEASUREMENT 1), the exact extent and $HANDLING 1: every table record and
// entity has its own handle.

#include <string>
#include <vector>

#include "core/flat_pattern.h"
#include "core/raschet_data.h"

namespace perekhod {

// A coordinate or length rounded to a double, as the shortest text that reads
// back to the same double, in plain decimals with "." ("-12.5", "0.000001").
std::string DxfNumber(long double value);

// The DXF's lines (group code and value alternating), no line ends.
std::vector<std::string> DxfLines(const FlatPattern& pattern);

// Runs the pattern's self-check against the record, and only then replaces the
// file whole, with CR LF line ends. Throws PlatformError (the broken invariant, or
// the file's error).
void WriteDxfFile(const std::string& fileName, const FlatPattern& pattern, const RaschetData& data);

}  // namespace perekhod
