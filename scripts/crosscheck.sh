#!/usr/bin/env bash
# Runs the same random calculations on the Linux and the Windows build (under
# Wine) and compares everything they show and write: screen texts, the script's
# and the report's bytes, every stored double, the optimal height and the number
# parser's results. Prints the number of cases and of differing lines.
#
# Usage: scripts/crosscheck.sh LINUX_BUILD WINDOWS_BUILD [COUNT] [SEED]
#   both builds must hold crosscheck/perekhod-crosscheck(.exe); the Windows
#   build's Wine prefix is the one scripts/test-windows.sh made.
set -euo pipefail

linux=$(cd "${1:?the Linux build folder}" && pwd)
windows=$(cd "${2:?the Windows build folder}" && pwd)
count=${3:-130000}
seed=${4:-20261222}

out=$windows/crosscheck-run
mkdir -p "$out"
: >"$out/wine.log"
export WINEPREFIX=$windows/wine/prefix HOME=$windows/wine/home
export WINEDLLOVERRIDES=winemenubuilder.exe=d WINEDEBUG=-all

trap 'wineserver -k </dev/null >>"$out/wine.log" 2>&1 || true' EXIT

# Both platforms run at once.
"$linux/crosscheck/perekhod-crosscheck" "$seed" "$count" "$out/linux.txt" &
wine "$windows/crosscheck/perekhod-crosscheck.exe" "$seed" "$count" "$out/windows.txt" \
  </dev/null >>"$out/wine.log" 2>&1
wait

lines=$(wc -l <"$out/linux.txt")
calculations=$(awk -F'|' 'NR % 2 == 1 && $7 !~ /^check: / && $7 !~ /^platform: /' "$out/linux.txt" | wc -l)
differing=$(diff "$out/linux.txt" "$out/windows.txt" | grep -c '^<' || true)
echo "cases: $count ($calculations complete calculations, $((lines / 2)) parser texts)"
echo "differing lines: $differing"
[ "$differing" -eq 0 ]
