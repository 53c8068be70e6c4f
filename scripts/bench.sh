#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench and runs them with
# repetitions; prints the median of each and the ratios against the floors (the
# plain create-write-close of the script's bytes, of the DXF's, and of the
# eccentric transition's DXF's). The file
# benchmarks write in $TMPDIR (default /tmp).
#   scripts/bench.sh [REPETITIONS]   (default 10)
set -euo pipefail

repetitions=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPEREKHOD_BENCH=ON \
  -DPEREKHOD_BUILD_UI=OFF -DPEREKHOD_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target perekhod_bench

out=$build/bench.json
# Repetitions of different benchmarks run interleaved in random order, so that a
# slow spell of the disk does not fall on one benchmark only. The results are
# read from Google Benchmark's JSON: its CSV writer stops at the first run whose
# counters differ from those of the first run it wrote.
"$build/bench/perekhod_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json

# The medians of wall-clock time, in nanoseconds, and the ratios to the floors,
# in the order in which the benchmarks are declared.
"$build/bench/perekhod_bench" --benchmark_list_tests > "$build/bench.list"
python3 - "$out" "$build/bench.list" "$repetitions" <<'PY'
import json, sys

scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
real, cpu, per_second = {}, {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"]
    real[name] = b["real_time"] * scale[b["time_unit"]]
    cpu[name] = b["cpu_time"] * scale[b["time_unit"]]
    per_second[name] = b.get("items_per_second", 0)
declared = open(sys.argv[2]).read().split()

print(f"\nMedians of {sys.argv[3]} repetitions (ns):")
print(f"| {'Benchmark':<28} | {'Wall':>14} | {'CPU':>14} |")
print(f"|{'-' * 30}|{'-' * 16}|{'-' * 16}|")
for name in declared:
    print(f"| {name:<28} | {real.get(name, 0):>14.0f} | {cpu.get(name, 0):>14.0f} |")

def ratio(label, a, b, aim=""):
    if real.get(b, 0) <= 0:
        sys.exit(f"no {b} measured")
    print(f"{label:<46} {real.get(a, 0) / real[b]:.3f}{aim}")

print()
ratio("Script in memory / floor:", "BM_ScriptInMemory", "BM_FloorFile", " (aim: below 1)")
ratio("Script file / floor:", "BM_ScriptFile", "BM_FloorFile", " (aim: at most 1.5)")
ratio("Replace file / floor:", "BM_ReplaceFile", "BM_FloorFile")
ratio("Template PDF / empty pages:", "BM_TemplatePdf", "BM_EmptyPdfPages", " (aim: at most 3)")
if per_second.get("BM_TemplatePdfLarge", 0) > 0:
    print(f"{'Template PDF per page, 763 pages / 13 pages:':<46} "
          f"{per_second['BM_TemplatePdf'] / per_second['BM_TemplatePdfLarge']:.3f} (aim: at most 1.5)")
ratio("DXF file / its floor:", "BM_DxfFile", "BM_DxfFloorFile", " (aim: at most 1.5)")
ratio("Eccentric DXF / its floor:", "BM_EccentricDxfFile", "BM_EccentricDxfFloorFile", " (aim: at most 1.5)")
for name, aim in (("BM_Nest/10/4", 0.2), ("BM_Nest/1000/8", 2)):
    if name in real:
        print(f"{'Nesting ' + name[8:].replace('/', ' x ') + ' (s):':<46} {real[name] / 1e9:.4f} (aim: under {aim})")
ratio("Nesting 1000 x 8 / 10 x 8:", "BM_Nest/1000/8", "BM_Nest/10/8", " (aim: about 1, not 100)")
PY

# The batch: 10,000 rows with the script, the report and the DXF against the
# create-write-close floor of the same bytes and names, and the batch without files.
cmake --build "$build" -j "$(nproc)" --target perekhod_batch_bench
batch_csv=$build/batch_bench.csv
"$build/bench/perekhod_batch_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$batch_csv" --benchmark_out_format=csv >/dev/null
LC_ALL=C awk -F, '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/\/real_time_median$/, "", name)
    scale = $5 == "us" ? 1e-3 : $5 == "ns" ? 1e-6 : $5 == "s" ? 1e3 : 1
    real[name] = $3 * scale
  }
  END {
    printf "\nBatch of 10000 rows (median ms): batch %.0f, floor %.0f, without files %.0f\n",
      real["BM_Batch"], real["BM_BatchFloor"], real["BM_BatchCalculation"]
    printf "Batch / floor: %.3f (aim: at most 2)\n", real["BM_Batch"] / real["BM_BatchFloor"]
    printf "Rows per second without files: %.0f\n", 10000 / (real["BM_BatchCalculation"] / 1000)
  }' "$batch_csv"
