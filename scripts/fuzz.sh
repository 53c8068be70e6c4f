#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz with clang++, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given number of seconds
# (default 60) on a fresh copy of its seed corpus under build-fuzz/corpus/, so
# that the repository stays clean. A crash, a leak, a sanitizer report or a
# broken property saves the input under build-fuzz/findings/ and fails the run.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
targets=(parse_number_fuzzer format_fuzzer whole_path_fuzzer csv_table_fuzzer)

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPEREKHOD_FUZZ=ON -DPEREKHOD_BUILD_UI=OFF -DPEREKHOD_BUILD_TESTS=OFF \
  -DPEREKHOD_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

mkdir -p "$build/findings" "$build/logs" "$build/tmp"
# The whole-path target writes its files under TMPDIR; a run that stops at a
# finding leaves them there, beside the rest of the build.
export TMPDIR=$build/tmp ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$root/fuzz/corpus/$target/"* "$corpus/"
  log=$build/logs/$target.log
  echo "== $target: ${seconds} s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/findings/$target-" "$corpus" >"$log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$log" || true
  else
    failed+=("$target")
    tail -n 40 "$log"
    echo "== $target FAILED; input saved as: $(sed -n 's/.*Test unit written to //p' "$log")"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (logs in $build/logs/)" >&2
  exit 1
fi
echo "fuzzing: no findings"
