#!/usr/bin/env bash
# Start-up time and peak memory of the window program against a bare Qt window
# (the toolkit's floor) and the same window with one label (the floor of any
# window that shows text: it loads the fonts), all built by this project's CMake with the same flags
# and started the same way on a private Xvfb display without a window manager.
#
#   scripts/measure-startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 15)
#
# Each run starts the program under tools/first-map, which times it from just
# before the start until its window is mapped and reads its peak resident memory
# (VmHWM) half a second later, then kills it. The programs alternate; the
# table gives the median of the runs. Needs Xvfb (Debian package xvfb).
set -euo pipefail

build=${1:-build}
runs=${2:-15}
export LC_ALL=C

for program in "$build/app/perekhod" "$build/tools/bare-window" "$build/tools/first-map"; do
  [ -x "$program" ] || { echo "missing $program: build first (make build)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 1; }

display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$samples"' EXIT
samples=$(mktemp -d)
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do
  [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

# The programs' own diagnostics are not part of the measurement.
measure() { "$build/tools/first-map" "$@" 2>/dev/null; }
# One warm-up start of each, so that all find the libraries in the page cache.
for _ in 1 2; do
  measure "$build/app/perekhod" >/dev/null
  measure "$build/tools/bare-window" >/dev/null
  measure "$build/tools/bare-window" --label >/dev/null
done
for _ in $(seq "$runs"); do
  measure "$build/app/perekhod" >>"$samples/perekhod"
  measure "$build/tools/bare-window" >>"$samples/bare"
  measure "$build/tools/bare-window" --label >>"$samples/label"
done

median() {  # column $2 of file $1, as a whole number
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
p_us=$(median "$samples/perekhod" 1); p_kb=$(median "$samples/perekhod" 2)
b_us=$(median "$samples/bare" 1);     b_kb=$(median "$samples/bare" 2)
l_us=$(median "$samples/label" 1);    l_kb=$(median "$samples/label" 2)

echo "| Program | Start to first shown (ms) | Peak memory (MB) |"
echo "|---|---|---|"
awk -v pus="$p_us" -v pkb="$p_kb" -v bus="$b_us" -v bkb="$b_kb" -v lus="$l_us" -v lkb="$l_kb" \
    -v n="$runs" 'BEGIN {
  printf "| bare Qt window (tools/bare_window.cpp) | %.0f | %.1f |\n", bus / 1000, bkb / 1024
  printf "| bare Qt window with one label (--label) | %.0f | %.1f |\n", lus / 1000, lkb / 1024
  printf "| perekhod | %.0f | %.1f |\n", pus / 1000, pkb / 1024
  printf "| perekhod against the bare window | %.2f x | %+.1f MB |\n", pus / bus, (pkb - bkb) / 1024
  printf "| perekhod against the window with a label | %.2f x | %+.1f MB |\n", pus / lus, (pkb - lkb) / 1024
  printf "\nMedians of %d runs each.\n", n
}'
