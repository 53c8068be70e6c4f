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

csv=$build/bench.csv
# Repetitions of different benchmarks run interleaved in random order, so that a
# slow spell of the disk does not fall on one benchmark only.
"$build/bench/perekhod_bench" --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$csv" --benchmark_out_format=csv

# The medians of wall-clock time, in nanoseconds, and the ratios to the floor.
# The table keeps the order in which the benchmarks are declared.
declared=$("$build/bench/perekhod_bench" --benchmark_list_tests | tr '\n' ' ')
LC_ALL=C awk -F, -v repetitions="$repetitions" -v declared="$declared" '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    scale = $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : $5 == "s" ? 1e9 : 1
    real[name] = $3 * scale; cpu[name] = $4 * scale; perSecond[name] = $7
  }
  END {
    printf "\nMedians of %d repetitions (ns):\n", repetitions
    printf "| %-24s | %12s | %12s |\n", "Benchmark", "Wall", "CPU"
    printf "|%s|%s|%s|\n", "--------------------------", "--------------", "--------------"
    n = split(declared, order, " ")
    for (i = 1; i <= n; ++i) printf "| %-24s | %12.0f | %12.0f |\n", order[i], real[order[i]], cpu[order[i]]
    floor = real["BM_FloorFile"]
    if (floor <= 0) { print "no floor measured" > "/dev/stderr"; exit 1 }
    printf "\nScript in memory / floor: %.3f (aim: below 1)\n", real["BM_ScriptInMemory"] / floor
    printf "Script file / floor:      %.3f (aim: at most 1.5)\n", real["BM_ScriptFile"] / floor
    printf "Replace file / floor:     %.3f\n", real["BM_ReplaceFile"] / floor
    if (real["BM_EmptyPdfPages"] > 0)
      printf "Template PDF / empty pages: %.3f (aim: at most 3)\n", real["BM_TemplatePdf"] / real["BM_EmptyPdfPages"]
    if (perSecond["BM_TemplatePdfLarge"] > 0)
      printf "Template PDF per page, 763 pages / 13 pages: %.3f (aim: at most 1.5)\n",
        perSecond["BM_TemplatePdf"] / perSecond["BM_TemplatePdfLarge"]
    dxfFloor = real["BM_DxfFloorFile"]
    if (dxfFloor <= 0) { print "no DXF floor measured" > "/dev/stderr"; exit 1 }
    printf "DXF file / its floor:     %.3f (aim: at most 1.5)\n", real["BM_DxfFile"] / dxfFloor
    eccentricFloor = real["BM_EccentricDxfFloorFile"]
    if (eccentricFloor <= 0) { print "no eccentric DXF floor measured" > "/dev/stderr"; exit 1 }
    printf "Eccentric DXF / its floor: %.3f (aim: at most 1.5)\n", real["BM_EccentricDxfFile"] / eccentricFloor
  }' "$csv"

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
