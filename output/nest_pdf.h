#pragma once
// The overview of a nesting as PDF: one A4 landscape page for each distinct
// sheet layout, in the nesting's order. A page draws the sheet fitted to the
// page, turned a quarter turn clockwise when that draws it larger (its corner
// (0, 0) then top left, W running down), with its parts and each copy's number
// as the sheet's DXF numbers it; it says how many such sheets the job cuts,
// how many parts one holds and its usage, and it ends with the job's summary.

#include <string>

#include "core/layouts/nesting.h"

namespace perekhod {

inline constexpr double kNestPageWidth = 297;   // A4 landscape, mm
inline constexpr double kNestPageHeight = 210;

// The PDF document's bytes; equal inputs give equal bytes. `stem` is the
// file's name without its extension, shown on every page.
std::string NestPdfBytes(const Nest& nest, const std::string& stem);

// Writes the PDF whole or not at all. Throws PlatformError with the user's message.
void WriteNestPdf(const std::string& fileName, const Nest& nest, const std::string& stem);

}  // namespace perekhod
