#include "cli/csv_table.h"

#include <csv.h>

#include <algorithm>

#include "core/texts.h"
#include "core/utf8.h"
#include "output/format.h"

namespace perekhod {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct Collector {
  std::vector<CsvRow> rows;
  std::vector<std::string> cells;
  std::size_t line = 0;         // the line being fed
  std::size_t rowStart = 0;     // the line the current row began on
  bool inRow = false;
};

void OnCell(void* bytes, std::size_t length, void* data) {
  auto& c = *static_cast<Collector*>(data);
  c.cells.emplace_back(static_cast<const char*>(bytes), length);
}

void OnRowEnd(int, void* data) {
  auto& c = *static_cast<Collector*>(data);
  c.rows.push_back({c.rowStart, std::move(c.cells)});
  c.cells.clear();
  c.inRow = false;
}

// libcsv trims blanks around unquoted cells unless told that nothing is a blank.
int NoBlanks(unsigned char) { return 0; }

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of("\r\n") == std::string_view::npos;
}

// Where the line that starts at `start` ends, its line end included: after a
// CR LF, a lone CR or a lone LF, or at the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t start) {
  const std::size_t at = text.find_first_of("\r\n", start);
  if (at == std::string_view::npos) return text.size();
  return at + (text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
}

// Parses the text with the separator; `lines` limits it to the first lines.
std::vector<CsvRow> Parse(std::string_view text, char separator, std::size_t lines) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw CsvError(1, Tr(Text::CsvOutOfMemory));
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  csv_set_space_func(&parser, NoBlanks);
  Collector c;
  const auto fail = [&](std::size_t line) {
    csv_free(&parser);
    throw CsvError(line, Tr(Text::CsvQuote));
  };
  // Line by line, so that every row knows the line it starts on.
  std::size_t start = 0;
  while (start < text.size() && c.line < lines) {
    const std::size_t end = LineEnd(text, start);
    const std::string_view line = text.substr(start, end - start);
    ++c.line;
    if (!c.inRow && !IsBlankLine(line)) {
      c.rowStart = c.line;
      c.inRow = true;
    }
    if (csv_parse(&parser, line.data(), line.size(), OnCell, OnRowEnd, &c) != line.size()) fail(c.line);
    start = end;
  }
  if (csv_fini(&parser, OnCell, OnRowEnd, &c) != 0) fail(c.rowStart);
  csv_free(&parser);
  return std::move(c.rows);
}

std::size_t CountFound(const std::vector<std::string>& header, const std::vector<std::string_view>& required) {
  std::size_t found = 0;
  for (const auto name : required) {
    const std::string key = ColumnKey(name);
    found += std::any_of(header.begin(), header.end(), [&](const std::string& h) { return ColumnKey(h) == key; });
  }
  return found;
}

// The separator that splits the header best: all required columns, else more columns.
char ChooseSeparator(std::string_view text, const std::vector<std::string_view>& required) {
  char best = ',';
  std::pair<std::size_t, std::size_t> bestScore{0, 0};
  for (const char separator : {',', ';'}) {
    std::vector<CsvRow> first;
    try {
      // The header is the first line that is not blank.
      first = Parse(text.substr(std::min(text.find_first_not_of("\r\n"), text.size())), separator, 1);
    } catch (const CsvError&) {
      continue;  // the full parse reports it
    }
    if (first.empty()) continue;
    const std::pair<std::size_t, std::size_t> score{CountFound(first[0].cells, required), first[0].cells.size()};
    if (score > bestScore) {
      bestScore = score;
      best = separator;
    }
  }
  return best;
}

bool NeedsQuotes(std::string_view cell, char separator) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t' || cell.back() == '\t') return true;
  return cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos;
}

}  // namespace

std::string ColumnKey(std::string_view name) {
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const std::size_t last = name.find_last_not_of(" \t");
  return AsciiLower(name.substr(first, last - first + 1));
}

CsvTable ReadCsv(std::string_view text, const std::vector<std::string_view>& required) {
  CsvTable table;
  if (text.substr(0, kBom.size()) == kBom) {
    table.bom = true;
    text.remove_prefix(kBom.size());
  }
  table.separator = ChooseSeparator(text, required);
  std::vector<CsvRow> rows = Parse(text, table.separator, static_cast<std::size_t>(-1));
  if (rows.empty()) throw CsvError(1, Tr(Text::CsvNoHeader));
  table.header = std::move(rows.front().cells);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].cells.size() != table.header.size()) {
      throw CsvError(rows[i].line, Tr(Text::CsvCellCount, {WholeNumberText(static_cast<long long>(rows[i].cells.size())),
                                                           WholeNumberText(static_cast<long long>(table.header.size()))}));
    }
    table.rows.push_back(std::move(rows[i]));
  }
  return table;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows, char separator, bool bom) {
  std::string text = bom ? std::string(kBom) : std::string();
  for (const auto& row : rows) {
    // A row of one empty cell, left bare, would be an empty line, which readers pass over.
    if (row.size() == 1 && row.front().empty()) text += "\"\"";
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += separator;
      const std::string& cell = row[i];
      if (!NeedsQuotes(cell, separator)) {
        text += cell;
        continue;
      }
      text += '"';
      for (const char ch : cell) {
        if (ch == '"') text += '"';
        text += ch;
      }
      text += '"';
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace perekhod
