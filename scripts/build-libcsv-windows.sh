#!/usr/bin/env bash
# Builds libcsv (the command line's CSV parser) for 64-bit Windows as a static
# archive, from the upstream source in Debian's own source package (its version
# pinned in scripts/debian-source.sh), compiled with MinGW-w64. Cached under
# ${PEREKHOD_CACHE:-~/.cache/perekhod}, so it is built once per machine.
#
# Usage: scripts/build-libcsv-windows.sh   (prints the install prefix on the last line)
set -euo pipefail

cache=${PEREKHOD_CACHE:-$HOME/.cache/perekhod}
prefix=$cache/libcsv-mingw64
if [ -f "$prefix/.built" ]; then
  echo "$prefix"
  exit 0
fi
work=$cache/libcsv-build
mkdir -p "$work"
echo "Building libcsv for Windows (once per machine); log: $work/build.log" >&2
: >"$work/build.log"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/debian-source.sh"
DEBIAN_SOURCE_LOG=$work/build.log debian_source libcsv "$work" --download-only --tar-only
src=$work/src
rm -rf "$src" && mkdir -p "$src"
tar -xzf "$work/libcsv_${DEBIAN_SOURCE_VERSIONS[libcsv]%-*}.orig.tar.gz" -C "$src" --strip-components=1

rm -rf "$prefix" && mkdir -p "$prefix/include" "$prefix/lib"
x86_64-w64-mingw32-gcc-posix -O2 -c "$src/libcsv.c" -I"$src" -o "$work/libcsv.o"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libcsv.a" "$work/libcsv.o"
cp "$src/csv.h" "$prefix/include/"
touch "$prefix/.built"
echo "$prefix"
