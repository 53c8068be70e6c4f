#!/usr/bin/env bash
# Cross-builds core, output and the command line for Windows (MinGW-w64), runs
# their GoogleTest suites under Wine through ctest, and runs the Linux build's
# command-line tests against the .exe.
#
# Usage: scripts/test-windows.sh LINUX_BUILD [WINDOWS_BUILD]
#   LINUX_BUILD    a built Linux build folder (its tests/cli/cli_tests is used)
#   WINDOWS_BUILD  the cross build's folder (default build-win)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
host_build=$(cd "${1:?the Linux build folder}" && pwd)
build=${2:-build-win}
jobs=${JOBS:-$(nproc)}

# The command line draws its PDF and SVG with cairo and reads its batch tables
# with libcsv, both built for Windows once per machine.
cairo=$("$here/scripts/build-cairo-windows.sh" | tail -n1)
libcsv=$("$here/scripts/build-libcsv-windows.sh" | tail -n1)
export PKG_CONFIG_LIBDIR=$cairo/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
  -DPEREKHOD_BUILD_UI=OFF -DPEREKHOD_WERROR=ON \
  -DPEREKHOD_LIBCSV="$libcsv/lib/libcsv.a" -DPEREKHOD_LIBCSV_INCLUDE="$libcsv/include" \
  -DPEREKHOD_HOST_CLI_TESTS="$host_build/tests/cli/cli_tests"
cmake --build "$build" -j "$jobs"

# A Wine of its own in the build folder. The server is started first and the
# prefix made before ctest, each with its output in a log and no standard
# input, or ctest would wait on the server that the first test leaves running.
build=$(cd "$build" && pwd)
export WINEPREFIX=$build/wine/prefix
export HOME=$build/wine/home
export WINEDLLOVERRIDES=winemenubuilder.exe=d
export WINEDEBUG=-all
mkdir -p "$HOME" "$WINEPREFIX"
log=$build/wine/wine.log
# One left from an earlier run of this prefix is stopped, and waited for: a
# server that the programs would start on demand instead of this persistent one
# loses a program (its client's "recvmsg: Connection reset by peer", status 1,
# none of its output) about once in 300 starts.
wineserver -k </dev/null >>"$log" 2>&1 || true
wineserver -w </dev/null >>"$log" 2>&1
wineserver -p </dev/null >>"$log" 2>&1
trap 'wineserver -k </dev/null >>"$log" 2>&1 || true' EXIT
wineboot -i </dev/null >>"$log" 2>&1

# One test at a time: Wine keeps the user's date and time formats in the
# prefix's registry and rewrites them when a program starts under another
# locale, so suites under two locales at once would read each other's formats.
# The whole run takes a few seconds.
cd "$build" && ctest --output-on-failure
