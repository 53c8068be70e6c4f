#pragma once
// Many transitions at once: a CSV table whose rows hold the field texts, one
// calculation per row exactly as a single run with those texts, and a results
// table with one row per input row.

#include <optional>
#include <string>
#include <vector>

#include "cli/job.h"
#include "cli/standard_streams.h"
#include "core/gore_choice.h"
#include "core/raschet_data.h"

namespace perekhod {

// Where the texts of a row stand. Required: dv, dn, h, s; optional: osnap,
// segments, seam, offset, seam_at, bend_lines (a missing one takes the single
// run's default, and so does an empty or blank cell of the last three), and a
// nesting's nest (the sheet), quantity, gap and margin (a missing one takes the
// single run's default; a row whose nest cell is empty is not nested).
struct BatchColumns {
  std::size_t dv = 0, dn = 0, h = 0, s = 0;
  std::optional<std::size_t> osnap, segments, seam, offset, seamAt, bendLines;
  std::optional<std::size_t> nest, quantity, gap, margin;
};

inline const std::vector<std::string_view> kRequiredColumns = {"dv", "dn", "h", "s"};

// Finds the columns by name (blanks at the ends and letter case ignored).
// Throws CsvError on line 1 naming the required columns that are missing, or a
// column named twice.
BatchColumns FindColumns(const std::vector<std::string>& header);

struct RowTexts {
  FieldTexts fields;
  ShapeTexts shape;
  GoreTexts gores;
  NestTexts nest;
};

// The texts of one row, each cell exactly as it stands.
RowTexts TextsOfRow(const BatchColumns& columns, const std::vector<std::string>& cells);

// The results table's header: the input's columns, then type, angle, Rk, Rkm,
// B1, B2, the areas (m²) and masses (kg) of blank and development, with a nest
// column the nesting's nest_segments, nest_sheets, nest_parts,
// nest_utilisation (whole per cent) and nest_files (the nesting's files: the
// sheets' DXFs and, with the PDF, their overview; "; "
// between them), one column per requested file (the outputs' columns: scr,
// report, dxf, pdf, svg) and status.
std::vector<std::string> ResultHeader(const std::vector<std::string>& inputHeader, const OutputRequest& request,
                                      bool nested = false);

// One results row: the input cells, the job's texts (empty without a job), the
// nesting's columns when `nested` (empty for a row not nested), the names of
// the files written (one per requested kind, empty where none was written) and
// the status: Text::RowDone, or the row's message on one line.
std::vector<std::string> ResultRow(const std::vector<std::string>& cells, const CalculatedJob* job,
                                   const std::vector<std::string>& files, const std::string& status,
                                   bool nested = false, const std::vector<std::string>& sheetFiles = {});

// A message on one line: each of its line breaks becomes a blank.
std::string OneLine(std::string_view message);

struct BatchOptions {
  std::string input;               // a file name, or "-" for standard input
  std::optional<std::string> out;  // the results file; standard output without it or for "-"
  OutputRequest outputs;
  std::string dir;                 // the folder for the files
};

// Runs the batch: 0 when every row succeeded, 1 when one failed (each reported
// on standard error with its line), 2 when the input cannot be read or is not a
// table with the required columns, the results file cannot be replaced or is the
// input table itself, or the folder cannot be entered (each found before any
// row runs), or the results cannot be written (no results file is written
// then). The results go to `out` unless options.out names a file.
int RunBatch(const BatchOptions& options, ResultsOutput& out);

}  // namespace perekhod
