// The program's work against the floor of the machine: parsing and formatting
// one number, the checks and the calculation of one development, the script and
// the report built in memory, the script and the DXF written to files, the
// script's bytes replacing a file whole, and for each file a plain
// create-write-close of its bytes with no formatting at all; the template PDF
// against cairo writing as many empty pages, and a template of 763 pages
// against it page for page.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/layouts/nesting.h"
#include "core/layouts/one_part.h"
#include "core/layouts/paper_tiles.h"
#include "core/nest_choice.h"
#include "core/parse_number.h"
#include "core/raschet.h"
#include "core/shapes/concentric_cone.h"
#include "core/shapes/eccentric_cone.h"
#include "core/shapes/shape.h"
#include "output/cp1251.h"
#include "output/dxf.h"
#include "output/outputs.h"
#include "output/format.h"
#include "output/platform.h"
#include "output/report.h"
#include "output/script.h"
#include "output/cairo_canvas.h"
#include "output/template_pdf.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

const FieldTexts kInitial;  // 400, 200, 300, 0.5, 15359: a type-1 development

RaschetData Calculated() {
  RaschetData data;
  Raschet(data, kInitial);
  return data;
}

// The bytes a file of these lines holds: Windows-1251, CR LF after every line.
std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += ToCp1251(line) + "\r\n";
  return bytes;
}

// A fresh folder for the file benchmarks, removed at exit.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "perekhod-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

const TempFolder& Folder() {
  static const TempFolder folder;
  return folder;
}

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumber(kInitial.s));
}
BENCHMARK(BM_ParseNumber);

// A script coordinate: FormatFixed(v, 10, 4).
void BM_FormatFixed(benchmark::State& state) {
  const long double x = Calculated().Rk * 0.7071067811865475244L;
  for (auto _ : state) benchmark::DoNotOptimize(FormatFixed(x, 10, 4));
}
BENCHMARK(BM_FormatFixed);

void BM_ChecksAndCalculation(benchmark::State& state) {
  for (auto _ : state) {
    RaschetData data;
    benchmark::DoNotOptimize(Raschet(data, kInitial));
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_ChecksAndCalculation);

// The whole pattern's layout, built and checked, as the script button draws it.
Layout Whole(const RaschetData& data) { return OnePartLayout(BuildConcentricPattern(data).part); }

// The 58 lines of the script from the field texts, the calculation and the
// pattern's build and self-check included.
void BM_ScriptInMemory(benchmark::State& state) {
  for (auto _ : state) {
    RaschetData data;
    Raschet(data, kInitial);
    benchmark::DoNotOptimize(ScriptLines(Whole(data), kInitial.objectSnap));
  }
}
BENCHMARK(BM_ScriptInMemory);

// The 28 report lines, with the date and the time read as the writer reads them.
void BM_ReportInMemory(benchmark::State& state) {
  const RaschetData data = Calculated();
  for (auto _ : state) {
    const platform::DateTimeTexts stamp = platform::UserDateTimeTexts();
    benchmark::DoNotOptimize(ReportLines(data, stamp.date, stamp.time));
  }
}
BENCHMARK(BM_ReportInMemory);

// What the script button does after a calculation: format, encode, create,
// write, close.
void BM_ScriptFile(benchmark::State& state) {
  const RaschetData data = Calculated();
  const std::string name = Folder().File(ScriptFileName(kInitial));
  for (auto _ : state) WriteScriptFile(name, Whole(data), kInitial.objectSnap);
}
BENCHMARK(BM_ScriptFile);

// The write path alone: the script's bytes replacing the file whole (a new
// hidden file beside it, written, closed and renamed over the name).
void BM_ReplaceFile(benchmark::State& state) {
  const std::string bytes = FileBytes(ScriptLines(Whole(Calculated()), kInitial.objectSnap));
  const std::string name = Folder().File(ScriptFileName(kInitial));
  for (auto _ : state) platform::ReplaceFile(name, bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReplaceFile);

// The floor: the same bytes under the same name, created, written and closed.
void FloorFile(benchmark::State& state, const std::string& bytes, const std::string& name) {
  for (auto _ : state) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::close(fd) != 0) {
      state.SkipWithError("the floor file cannot be written");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_FloorFile(benchmark::State& state) {
  FloorFile(state, FileBytes(ScriptLines(Whole(Calculated()), kInitial.objectSnap)), Folder().File(ScriptFileName(kInitial)));
}
BENCHMARK(BM_FloorFile);

// What writing the DXF does: the model, its self-check, the entities, create,
// write, close.
void BM_DxfFile(benchmark::State& state) {
  const RaschetData data = Calculated();
  const std::string name = Folder().File(OutputFileName(OutputKind::Dxf, kInitial));
  for (auto _ : state) WriteDxfFile(name, Whole(data));
}
BENCHMARK(BM_DxfFile);

void BM_DxfFloorFile(benchmark::State& state) {
  FloorFile(state, FileBytes(DxfLines(Whole(Calculated()))), Folder().File(OutputFileName(OutputKind::Dxf, kInitial)));
}
BENCHMARK(BM_DxfFloorFile);

// The eccentric worked case (neutral diameters 400 and 200, H 300, the offset
// 100): its development built and checked, the curves fitted as cubics and arcs.
const FieldTexts kEccentric{"200.5", "400.5", "300", "0.5", "15359"};
const EccentricShape kEccentricShape{100, SeamAt::Shortest};

RaschetData EccentricRecord() {
  RaschetData data;
  Raschet(data, kEccentric);
  return data;
}

void BM_EccentricPattern(benchmark::State& state) {
  const RaschetData data = EccentricRecord();
  for (auto _ : state) benchmark::DoNotOptimize(BuildEccentricPattern(data, kEccentricShape));
}
BENCHMARK(BM_EccentricPattern)->Unit(benchmark::kMicrosecond);

// Its DXF from the built pattern, as the drawings take it: the entities of the
// arcs, create, write, close; and that file's floor.
Layout EccentricDrawing() { return DrawingLayout(BuildEccentricPattern(EccentricRecord(), kEccentricShape)); }

void BM_EccentricDxfFile(benchmark::State& state) {
  const Layout drawing = EccentricDrawing();
  const std::string name = Folder().File("eccentric.dxf");
  for (auto _ : state) WriteDxfFile(name, drawing);
}
BENCHMARK(BM_EccentricDxfFile);

void BM_EccentricDxfFloorFile(benchmark::State& state) {
  FloorFile(state, FileBytes(DxfLines(EccentricDrawing())), Folder().File("eccentric.dxf"));
}
BENCHMARK(BM_EccentricDxfFloorFile);

// The template of the initial inputs on A4 in memory: the cover and every tile,
// the pattern drawn from its Bézier pieces, the texts set in DejaVu Sans.
// Both count their pages as items, for the time per page.
void TemplatePdf(benchmark::State& state, const FieldTexts& texts, const std::string& stem) {
  RaschetData data;
  Raschet(data, texts);
  const ConcentricPattern pattern = BuildConcentricPattern(data);
  const PaperLayout laid = LayOutOnPaper(OnePartLayout(pattern.part), Paper::A4);
  const TemplateInfo info{stem, TemplateFigures(data, pattern)};
  const std::size_t pages = 1 + laid.tiles.pages.size();
  for (auto _ : state) benchmark::DoNotOptimize(TemplatePdfBytes(laid, info));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pages));
  state.counters["pages"] = static_cast<double>(pages);
}

void BM_TemplatePdf(benchmark::State& state) { TemplatePdf(state, kInitial, "400x200x300x0.5"); }
BENCHMARK(BM_TemplatePdf);

// The initial inputs 45 times as large: 763 pages, whose time per page should
// be that of the 13 above.
void BM_TemplatePdfLarge(benchmark::State& state) {
  TemplatePdf(state, {"9000", "18000", "13500", "0.5", "15359"}, "18000x9000x13500x0.5");
}
BENCHMARK(BM_TemplatePdfLarge)->Unit(benchmark::kMillisecond);

// Its floor: cairo writing as many empty A4 pages into memory.
void BM_EmptyPdfPages(benchmark::State& state) {
  const std::size_t pages = 1 + LayOutTiles(Whole(Calculated()), Paper::A4).pages.size();
  for (auto _ : state) {
    std::string bytes;
    CairoSurface surface = CreatePdfSurface(&bytes, 210, 297);
    {
      CairoContext cr = PageContext(surface.get(), kPointsPerMm);
      for (std::size_t i = 0; i < pages; ++i) cairo_show_page(cr.get());
    }
    FinishSurface(surface.get());
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_EmptyPdfPages);

// Nesting Q transitions of the initial inputs in n gores on 1250 × 2500 with a
// gap and margin of 10 mm: the search for the sheet's layout and the placements
// of every distinct sheet. Q × n = 10 × 8 against 1000 × 8 shows that the time
// does not grow with the quantity; 10 × 4, 10 × 8 and 10 × 40 that it grows with
// the count on a sheet.
void BM_Nest(benchmark::State& state) {
  const int quantity = static_cast<int>(state.range(0));
  const int segments = static_cast<int>(state.range(1));
  const ShapePattern pattern = BuildConcentricPattern(Calculated(), {segments, 0});
  const NestSettings settings{{1250, 2500}, 10, 10};
  int perSheet = 0, sheets = 0;
  for (auto _ : state) {
    const Nest nest = std::get<Nest>(NestTransitions(pattern, quantity, settings));
    perSheet = static_cast<int>(nest.layouts.front().layout.placements.size());
    sheets = nest.sheets;
    benchmark::DoNotOptimize(nest);
  }
  state.counters["per_sheet"] = perSheet;
  state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Nest)->Args({10, 4})->Args({1000, 8})->Args({10, 8})->Args({10, 40})->Unit(benchmark::kMillisecond);

// The split that needs the fewest sheets for 10 transitions: every count of
// gores from 1 to 100 nested, or passed over by the area bound.
void BM_NestChoice(benchmark::State& state) {
  const RaschetData data = Calculated();
  const NestSettings settings{{1250, 2500}, 10, 10};
  for (auto _ : state) benchmark::DoNotOptimize(SegmentsForNest(data, {}, 0, 10, settings));
}
BENCHMARK(BM_NestChoice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
