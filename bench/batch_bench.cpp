// The batch of 10,000 generated rows with the script, the report and the DXF,
// against a floor that writes the same bytes to the same names by plain
// create-write-close, both into an empty folder; and the batch without files
// (scripts/bench.sh turns its time into rows per second).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "output/format.h"

using namespace perekhod;

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 10000;

// A fresh folder, removed at exit.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "perekhod-batch-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// 10,000 rows of distinct texts, so that every row writes names of its own:
// Dv 100..199 and Dn 400..499.
std::string Table() {
  std::string table = "dv,dn,h,s\n";
  for (int i = 0; i < kRows; ++i) {
    table += FormatFixed(100 + i % 100, 18, 0) + "," + FormatFixed(400 + i / 100, 18, 0) + ",300,0.5\n";
  }
  return table;
}

struct Fixture {
  TempFolder folder;
  fs::path input = folder.path() / "rows.csv";
  fs::path out = folder.path() / "files";
  Fixture() {
    std::ofstream(input, std::ios::binary) << Table();
    fs::create_directory(out);
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Empties the files' folder, so that every run creates its files anew.
void ClearFiles() {
  for (const auto& entry : fs::directory_iterator(Shared().out)) fs::remove(entry.path());
}

int RunRows(bool withFiles) {
  Fixture& f = Shared();
  BatchOptions options;
  options.input = f.input.string();
  options.out = (f.folder.path() / "results.csv").string();
  for (const OutputKind kind : {OutputKind::Script, OutputKind::Report, OutputKind::Dxf}) {
    options.outputs.wanted[static_cast<std::size_t>(kind)] = withFiles;
  }
  options.dir = f.out.string();
  ResultsOutput unused(false);
  const fs::path here = fs::current_path();
  const int status = RunBatch(options, unused);
  fs::current_path(here);  // the batch enters the files' folder
  return status;
}

void BM_Batch(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ClearFiles();
    state.ResumeTiming();
    if (RunRows(true) != 0) state.SkipWithError("a row failed");
  }
}
BENCHMARK(BM_Batch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The names and bytes one batch writes, read back once.
std::vector<std::pair<std::string, std::string>> WrittenFiles() {
  RunRows(true);
  std::vector<std::pair<std::string, std::string>> files;
  Fixture& f = Shared();
  for (const auto& entry : fs::directory_iterator(f.out)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  const fs::path results = f.folder.path() / "results.csv";
  std::ifstream in(results, std::ios::binary);
  files.emplace_back(results.string(), std::string(std::istreambuf_iterator<char>(in), {}));
  return files;
}

void BM_BatchFloor(benchmark::State& state) {
  const auto files = WrittenFiles();
  for (auto _ : state) {
    state.PauseTiming();
    ClearFiles();
    state.ResumeTiming();
    for (const auto& [name, bytes] : files) {
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
          ::close(fd) != 0) {
        state.SkipWithError("the floor could not write");
      }
    }
  }
}
BENCHMARK(BM_BatchFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading the table, the checks, the calculation and the results table, no files.
void BM_BatchCalculation(benchmark::State& state) {
  for (auto _ : state) {
    if (RunRows(false) != 0) state.SkipWithError("a row failed");
  }
}
BENCHMARK(BM_BatchCalculation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
