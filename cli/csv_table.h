#pragma once
// Tables in CSV (RFC 4180) for the batch: read with Debian's libcsv, written
// back with the same separator.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace perekhod {

struct CsvRow {
  std::size_t line = 0;  // the line the row starts on, from 1
  std::vector<std::string> cells;
};

struct CsvTable {
  char separator = ',';
  bool bom = false;  // the text began with UTF-8's byte order mark
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

// A fault of the text as a whole, found on `line` (from 1).
class CsvError : public std::runtime_error {
 public:
  CsvError(std::size_t line, const std::string& what) : std::runtime_error(what), line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// Reads a table: UTF-8 with or without a byte order mark, CR LF, LF or CR line ends,
// cells quoted or not, a quoted cell may hold separators, quotes ("") and line
// ends. Cells are kept exactly, blanks included; empty lines are passed over.
// The separator is the comma or the semicolon, whichever splits the header into
// a table that has all of `required` (or, failing that, into more columns).
// Throws CsvError for no header, a malformed line, or a row whose number of
// cells differs from the header's.
CsvTable ReadCsv(std::string_view text, const std::vector<std::string_view>& required);

// The rows as CSV text with CR LF line ends; a cell is quoted only when it holds
// the separator, a quote, a line end or blanks or tabs at an end, or when it is
// the one empty cell of its row.
std::string CsvText(const std::vector<std::vector<std::string>>& rows, char separator, bool bom);

// The header name as compared: blanks at the ends dropped, ASCII letters in lower case.
std::string ColumnKey(std::string_view name);

}  // namespace perekhod
