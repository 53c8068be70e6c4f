// The batch's table from arbitrary bytes: ReadCsv, the columns of its header,
// and the first rows' fields through the checks and the calculation into
// results rows, as the batch takes them. Every outcome is a table or a CsvError
// on a line of the text; a table's rows have the header's cells and start on
// lines in order; the table written back with CsvText reads back to the same
// cells, and so does the results table (unless a cell holds the other
// separator); a row's status is one line, and the
// text it shows on standard error holds no control character.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/csv_table.h"
#include "cli/job.h"
#include "cli/terminal_text.h"
#include "core/errors.h"

using namespace perekhod;

namespace {

// The rows of one table that go through the calculation; enough to reach a
// row's every kind of cell, few enough to keep the runs quick.
constexpr std::size_t kRowsCalculated = 4;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "csv_table_fuzzer: %s\n", what.c_str());
  std::abort();
}

// The most lines the text can have, whichever of CR, LF and CR LF ends them.
std::size_t MostLines(std::string_view text) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                      std::count(text.begin(), text.end(), '\r'));
}

std::vector<std::vector<std::string>> Cells(const CsvTable& table) {
  std::vector<std::vector<std::string>> rows = {table.header};
  for (const CsvRow& row : table.rows) rows.push_back(row.cells);
  return rows;
}

// The rows written as CSV read back as the same cells. A cell holding the other
// separator is written bare and may make the reader choose that one, and a
// first cell that begins with the byte order mark's bytes reads as one; such
// tables are left out.
void CheckReadsBack(const std::vector<std::vector<std::string>>& rows, char separator, bool bom,
                    const char* what) {
  if (!bom && rows.front().front().starts_with("\xEF\xBB\xBF")) return;
  const char other = separator == ',' ? ';' : ',';
  for (const auto& row : rows) {
    for (const std::string& cell : row) {
      if (cell.find(other) != std::string::npos) return;
    }
  }
  const std::string text = CsvText(rows, separator, bom);
  CsvTable again;
  try {
    again = ReadCsv(text, kRequiredColumns);
  } catch (const CsvError& e) {
    Fail(std::string(what) + " written back does not read: " + e.what() + ": " + EscapeControls(text));
  }
  if (again.bom != bom || Cells(again) != rows) Fail(std::string(what) + " reads back as other cells");
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The status of one row as the batch gives it.
std::string RowStatus(const RowTexts& texts, std::optional<CalculatedJob>& job) {
  try {
    auto calculated = CalculateJob(texts.fields, texts.shape, texts.gores, texts.nest, true);
    if (const auto* refusal = std::get_if<Refusal>(&calculated)) {
      if (refusal->input.empty() || refusal->message.empty()) Fail("a refusal without its input or message");
      return OneLine(refusal->message);
    }
    job = std::move(std::get<CalculatedJob>(calculated));
    if (!job->pattern) Fail("a calculated row without its pattern");
    return "ok";
  } catch (const PlatformError& e) {
    if (e.message().empty()) Fail("a platform failure without a message");
    return EscapeControls(ErrorBoxText(e.message()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CsvTable table;
  try {
    table = ReadCsv(text, kRequiredColumns);
  } catch (const CsvError& e) {
    if (e.line() < 1 || e.line() > MostLines(text)) Fail("an error on a line the text does not have");
    return 0;
  }
  if (table.header.empty()) Fail("a table without a header");
  std::size_t previous = 0;
  for (const CsvRow& row : table.rows) {
    if (row.cells.size() != table.header.size()) Fail("a row whose cells differ from the header's");
    if (row.line <= previous || row.line > MostLines(text)) Fail("rows on lines out of order");
    previous = row.line;
  }
  CheckReadsBack(Cells(table), table.separator, table.bom, "the table");

  BatchColumns columns;
  try {
    columns = FindColumns(table.header);
  } catch (const CsvError& e) {
    if (e.line() != 1) Fail("a header fault not on line 1");
    return 0;
  }
  const OutputRequest request;  // no files: the rows are calculated, not drawn
  std::vector<std::vector<std::string>> results = {ResultHeader(table.header, request)};
  for (std::size_t i = 0; i < std::min(table.rows.size(), kRowsCalculated); ++i) {
    const RowTexts texts = TextsOfRow(columns, table.rows[i].cells);
    std::optional<CalculatedJob> job;
    const std::string status = RowStatus(texts, job);
    if (status.empty() || status.find_first_of("\r\n") != std::string::npos) Fail("a status not on one line");
    if (HasControl(EscapeControls(status))) Fail("a control character in the status on standard error");
    results.push_back(ResultRow(table.rows[i].cells, job ? &*job : nullptr, {}, status));
    if (results.back().size() != results.front().size()) Fail("a results row unlike the results header");
  }
  CheckReadsBack(results, table.separator, table.bom, "the results");
  return 0;
}
