/*
 * Calculates the rows of a CSV table one after another and returns the table with result, file and
 * status columns added. RunBatch reads the table and has FindColumns turn its header into cell
 * indexes; TextsOfRow then picks each row's texts, CalculateJob and WriteOutputs do the work, and
 * ResultRow lines the outcome up under ResultHeader. A refusal or platform failure in one row
 * becomes its status and the run goes on, while an unusable table, results file or folder stops
 * the run before the first row. The results stay in memory until the last row is done.
 */
#include "cli/batch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "cli/console.h"
#include "cli/csv_table.h"
#include "cli/terminal_text.h"
#include "core/errors.h"
#include "core/texts.h"
#include "output/format.h"
#include "output/outputs.h"
#include "output/platform.h"
#include "output/text_file.h"

namespace perekhod {

namespace {

constexpr const char* kProgram = "perekhod-cli: ";
// The run reached its end and its results were written, but at least one row has a failure as its
// status.
constexpr int kExitRowFailed = 1;
// The table, the results file or the files' folder could not be used.
constexpr int kExitPlatform = 2;

// A nesting's result columns, after the results of the calculation.
constexpr const char* kNestColumns[] = {"nest_segments", "nest_sheets", "nest_parts", "nest_utilisation",
                                        "nest_files"};

// The result columns after the input's, as ResultRow fills them.
constexpr const char* kResultColumns[] = {
    "type", "angle", "Rk", "Rkm", "B1", "B2",
    "blank_area_m2", "blank_steel_kg", "blank_aluminium_kg", "blank_copper_kg",
    "razv_area_m2", "razv_steel_kg", "razv_aluminium_kg", "razv_copper_kg"};

// The progress line on a terminal's standard error, redrawn in place at most
// ten times a second; nothing when standard error is not a terminal.
class Progress {
 public:
  explicit Progress(std::size_t total) : total_(total), shown_(console::IsTerminal(console::kStandardError)) {}

  void Update(std::size_t done) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // The last row passes this limit, so the line reaches its full count even when rows finish
    // quickly.
    if (done < total_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    constexpr std::size_t kBar = 20;
    // Whole division rounds the bar down: 200 of 800 rows give 200 * 20 / 800 = 5 marks and 15
    // dashes. The time left assumes the pace so far: if those 200 took 30 s, the other 600 need 30
    // * 600 / 200 = 90 s, split into 1 minute and 30 seconds.
    const std::size_t filled = total_ == 0 ? kBar : done * kBar / total_;
    const long double elapsed = std::chrono::duration<long double>(now - start_).count();
    const long double left = done == 0 ? 0 : elapsed * static_cast<long double>(total_ - done) / done;
    const auto minutes = static_cast<long long>(left / 60);
    const auto seconds = static_cast<long long>(left - static_cast<long double>(minutes) * 60);
    const std::string bar = std::string(filled, '#') + std::string(kBar - filled, '-');
    // The carriage return goes back to the start of the line, and the erase code after the text
    // removes the tail of a longer line drawn before.
    WriteToStandardError("\r" +
                         Tr(Text::Progress, {WholeNumberText(static_cast<long long>(done)),
                                             WholeNumberText(static_cast<long long>(total_)), bar,
                                             WholeNumberText(minutes),
                                             (seconds < 10 ? "0" : "") + WholeNumberText(seconds)}) +
                         "\x1b[K");
    drawn_ = true;
  }

  // Clears the line, so that a message can take it.
  void Clear() {
    // drawn_ is set only after a line was shown, so no control codes reach a standard error that
    // is not a terminal.
    if (drawn_) WriteToStandardError("\r\x1b[K");
    drawn_ = false;
  }

 private:
  std::size_t total_;
  bool shown_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace

BatchColumns FindColumns(const std::vector<std::string>& header) {
  // Goes on to the end of the header after a match, because a second column of the same key must
  // be refused, not silently ignored. Returns nothing when the column is absent.
  const auto find = [&](std::string_view name) -> std::optional<std::size_t> {
    std::optional<std::size_t> at;
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (ColumnKey(header[i]) != name) continue;
      if (at) throw CsvError(1, Tr(Text::ColumnTwice, {name}));
      at = i;
    }
    return at;
  };
  // The missing names are gathered first, so one message lists them all.
  std::string missing;
  std::size_t found[4] = {};
  for (std::size_t i = 0; i < kRequiredColumns.size(); ++i) {
    if (const auto at = find(kRequiredColumns[i])) {
      found[i] = *at;
    } else {
      missing += (missing.empty() ? "" : ", ") + std::string(kRequiredColumns[i]);
    }
  }
  if (!missing.empty()) throw CsvError(1, Tr(Text::ColumnsMissing, {missing}));
  // The values are matched by position: found follows the order of kRequiredColumns, and this list
  // the order of the members of BatchColumns. A change to one order must be made in the others
  // too.
  return {found[0],         found[1],     found[2],       found[3],          find("osnap"),
          find("segments"), find("seam"), find("offset"), find("seam_at"),   find("bend_lines"),
          find("nest"),     find("quantity"), find("gap"), find("margin")};
}

// cells must be as long as the header that columns was found in, since the indexes are used
// unchecked.
RowTexts TextsOfRow(const BatchColumns& columns, const std::vector<std::string>& cells) {
  RowTexts t;
  t.fields.dv = cells[columns.dv];
  t.fields.dn = cells[columns.dn];
  t.fields.h = cells[columns.h];
  t.fields.s = cells[columns.s];
  // An absent column leaves the default text in place, but an empty cell in a present one replaces
  // it with an empty text. The same holds for seam, quantity, gap and margin.
  if (columns.osnap) t.fields.objectSnap = cells[*columns.osnap];
  if (columns.segments) t.gores.segments = cells[*columns.segments];
  if (columns.seam) t.gores.seam = cells[*columns.seam];
  // A shape cell left empty takes the default: a table may hold transitions of both shapes.
  const auto given = [&](const std::optional<std::size_t>& column) -> const std::string* {
    if (!column || cells[*column].find_first_not_of(' ') == std::string::npos) return nullptr;
    return &cells[*column];
  };
  if (const std::string* offset = given(columns.offset)) t.shape.offset = *offset;
  if (const std::string* seamAt = given(columns.seamAt)) t.shape.seamAt = *seamAt;
  if (const std::string* bendLines = given(columns.bendLines)) t.shape.bendLines = *bendLines;
  // Only a wholly empty cell means no nesting for this row; unlike in the shape cells, a single
  // space is handed on as a sheet.
  if (columns.nest && !cells[*columns.nest].empty()) t.nest.sheet = cells[*columns.nest];
  if (columns.quantity) t.nest.quantity = cells[*columns.quantity];
  if (columns.gap) t.nest.gap = cells[*columns.gap];
  if (columns.margin) t.nest.margin = cells[*columns.margin];
  return t;
}

// The column groups must keep the order and widths that ResultRow uses: input cells, results,
// nesting, files, status.
std::vector<std::string> ResultHeader(const std::vector<std::string>& inputHeader, const OutputRequest& request,
                                      bool nested) {
  std::vector<std::string> header = inputHeader;
  header.insert(header.end(), std::begin(kResultColumns), std::end(kResultColumns));
  if (nested) header.insert(header.end(), std::begin(kNestColumns), std::end(kNestColumns));
  // One column per requested file, in the order the files are written.
  for (const OutputRow& row : Outputs()) {
    if (request.Wants(row.kind)) header.emplace_back(row.column);
  }
  header.emplace_back("status");
  return header;
}

// job is null for a row that was not calculated; its result cells are then left empty. files must
// already hold one cell per file column, or the status would land under the wrong heading.
std::vector<std::string> ResultRow(const std::vector<std::string>& cells, const CalculatedJob* job,
                                   const std::vector<std::string>& files, const std::string& status, bool nested,
                                   const std::vector<std::string>& sheetFiles) {
  std::vector<std::string> row = cells;
  if (job != nullptr) {
    const RezultTexts& t = job->texts;
    // The angle shown, without its degree sign.
    const std::string angle = t.angle.substr(0, t.angle.rfind("°"));
    // These values stand in the order of kResultColumns and must be as many as its names.
    row.insert(row.end(), {t.type1 ? "1" : "2", angle, t.rk, t.rkm, t.b1, t.b2, t.blankArea, t.blankSteel,
                           t.blankAluminium, t.blankCopper, t.razvArea, t.razvSteel, t.razvAluminium,
                           t.razvCopper});
  } else {
    row.resize(row.size() + std::size(kResultColumns));
  }
  if (nested && job != nullptr && job->nest) {
    const Nest& nest = job->nest->nest;
    std::string names;
    for (const std::string& name : sheetFiles) names += (names.empty() ? "" : "; ") + name;
    // The utilisation is a share, shown in percent: 0.5 becomes 50. The sheets' file names share
    // one cell, joined by "; ".
    row.insert(row.end(), {WholeNumberText(job->gores.split.segments), WholeNumberText(nest.sheets),
                           WholeNumberText(nest.parts), notation::F0(nest.utilisation * 100), names});
  } else if (nested) {
    // In a table with a nest column, a row that failed or asks for no nesting still takes up the
    // nesting's columns.
    row.resize(row.size() + std::size(kNestColumns));
  }
  row.insert(row.end(), files.begin(), files.end());
  row.push_back(status);
  return row;
}

// Turns a run of line ends into one space, so "a\r\nb" becomes "a b". Line ends at the start are
// dropped, and none adds a space after an existing one.
std::string OneLine(std::string_view message) {
  std::string line;
  for (const char c : message) {
    if (c != '\r' && c != '\n') {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  return line;
}

int RunBatch(const BatchOptions& options, ResultsOutput& out) {
  const std::string source = options.input == "-" ? Tr(Text::StandardInput) : EscapeControls(options.input);
  // Escapes the problem itself, so callers pass it raw.
  const auto stop = [&](const std::string& problem) {
    WriteToStandardError(kProgram + source + ": " + EscapeControls(problem) + "\n");
    return kExitPlatform;
  };
  CsvTable table;
  BatchColumns columns;
  try {
    const bool fromInput = options.input == "-";
    table = ReadCsv(fromInput ? console::ReadStandardInput() : platform::ReadWholeFile(options.input),
                    kRequiredColumns);
    columns = FindColumns(table.header);
  } catch (const PlatformError& error) {
    return stop(error.message());
  } catch (const CsvError& error) {
    return stop(Tr(Text::AtLine, {WholeNumberText(static_cast<long long>(error.line())), error.what()}));
  }

  // The results file is checked as the table was, before any row runs: it
  // must be one that can be replaced, and not the table itself.
  const std::optional<std::string> resultsName =
      options.out && *options.out != "-" ? options.out : std::nullopt;
  // Unlike stop, expects text from outside to be escaped by the caller; only the file's name is
  // escaped here.
  const auto stopAtResults = [&](const std::string& problem) {
    WriteToStandardError(kProgram + Tr(Text::AtPath, {EscapeControls(*resultsName), problem}) + "\n");
    return kExitPlatform;
  };
  std::string resultsFile;
  if (resultsName) {
    try {
      // Named from the folder the user is in, before the files' folder is entered.
      resultsFile = platform::AbsoluteName(*resultsName);
      // Checked now so that a long run does not end with nowhere to put its results.
      platform::CheckReplaceable(resultsFile);
    } catch (const PlatformError& error) {
      return stopAtResults(EscapeControls(ErrorBoxText(error.message())));
    }
    // Writing the results would otherwise replace the user's own table.
    if (options.input != "-" && platform::SameFile(options.input, resultsFile)) {
      return stopAtResults(Tr(Text::ResultsOverInput, {source}));
    }
  }
  // A nesting writes its sheets' DXFs as a requested file would.
  const bool nested = columns.nest.has_value();
  const bool writes = options.outputs.Any() || nested;
  try {
    if (writes && !options.dir.empty()) platform::ChangeCurrentFolder(options.dir);
  } catch (const PlatformError& error) {
    WriteToStandardError(PlatformFailureText(error, "") + "\n");
    return kExitPlatform;
  }
  const std::string entered = writes ? options.dir : std::string();

  // One cell per requested kind, to match the file columns of ResultHeader.
  const auto fileKinds = static_cast<std::size_t>(
      std::count(options.outputs.wanted.begin(), options.outputs.wanted.end(), true));
  std::vector<std::vector<std::string>> results = {ResultHeader(table.header, options.outputs, nested)};
  Progress progress(table.rows.size());
  bool anyFailed = false;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const CsvRow& row = table.rows[i];
    const RowTexts texts = TextsOfRow(columns, row.cells);
    // Declared outside the try block: when writing a file fails after the calculation, the row
    // still shows its results and the names reported so far, beside the failure in its status.
    std::optional<CalculatedJob> job;
    std::vector<std::string> files, sheetFiles;
    std::optional<std::string> failure;
    try {
      auto calculated = CalculateJob(texts.fields, texts.shape, texts.gores, texts.nest, options.outputs.AnyDrawing());
      if (auto* refusal = std::get_if<Refusal>(&calculated)) {
        failure = OneLine(refusal->message);
      } else {
        job = std::move(std::get<CalculatedJob>(calculated));
        if (job->nest) sheetFiles = NestFileNames(*job, texts.fields, options.outputs);
        // The requested files' names go into their columns; the nesting's into its own.
        std::size_t sheetsWritten = 0;
        // Sheet names are recognised in the order of sheetFiles. With sheets a and b, the reported
        // names x, a, b leave only x in files, while sheetsWritten goes to 2.
        WriteOutputs(*job, texts.fields, options.outputs, [&](const std::string& name) {
          if (sheetsWritten < sheetFiles.size() && name == sheetFiles[sheetsWritten]) {
            ++sheetsWritten;
          } else {
            files.push_back(name);
          }
        });
      }
    } catch (const PlatformError& error) {
      // The message may quote a cell: its control characters (a NUL, a line
      // end) are shown as on standard error, so the status stays one line.
      failure = FailureMessage(error, entered);
    }
    if (failure) {
      anyFailed = true;
      progress.Clear();
      WriteToStandardError(kProgram + source + ": " +
                           Tr(Text::AtLine, {WholeNumberText(static_cast<long long>(row.line)), EscapeControls(*failure)}) +
                           "\n");
    }
    // Fills up with empty names after a refusal or failure, which keeps the status in its own
    // column.
    files.resize(fileKinds);
    results.push_back(ResultRow(row.cells, job ? &*job : nullptr, files, failure ? *failure : Tr(Text::RowDone),
                                nested, sheetFiles));
    progress.Update(i + 1);
  }
  // The results may go to the same terminal, so the progress line must be gone first.
  progress.Clear();

  // Keeps the separator and byte order mark of the table that was read.
  const std::string text = CsvText(results, table.separator, table.bom);
  if (resultsName) {
    try {
      // The name was made absolute earlier, so the change of folder does not move the file.
      WriteWholeFile(resultsFile, text);
    } catch (const PlatformError& error) {
      return stopAtResults(EscapeControls(ErrorBoxText(error.message())));
    }
  } else {
    out.Write(text);
  }
  return anyFailed ? kExitRowFailed : 0;
}

}  // namespace perekhod
