#!/usr/bin/env bash
# Builds cairo (with its PDF, SVG, PNG and Win32 font parts) for 64-bit Windows
# as static archives, from the upstream sources in Debian's own source packages
# of pixman, libpng1.6 and cairo (scripts/debian-source.sh pins their versions),
# cross-compiled with MinGW-w64 against Debian's MinGW zlib. Cached
# under ${PEREKHOD_CACHE:-~/.cache/perekhod}, so it is built once per machine.
#
# Usage: scripts/build-cairo-windows.sh   (prints the install prefix on the last line)
set -euo pipefail

cache=${PEREKHOD_CACHE:-$HOME/.cache/perekhod}
jobs=${JOBS:-$(nproc)}
prefix=$cache/cairo-mingw64
stamp=$prefix/.built
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/cairo-build
log=$work/build.log
mkdir -p "$work/src"
: >"$log"
echo "Building cairo for Windows (once per machine); log: $log" >&2

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/scripts/debian-source.sh"
export DEBIAN_SOURCE_LOG=$log

# Unpacks the pinned source package's upstream tarball into $work/src/NAME.
unpack() {
  local package=$1 name=$2
  local version=${DEBIAN_SOURCE_VERSIONS[$package]}
  [ -d "$work/src/$name" ] && return
  debian_source "$package" "$work/src" --download-only --tar-only
  local tarball
  tarball=$(ls "$work/src/${package}_${version%-*}.orig.tar."*)
  rm -rf "$work/src/$name.tmp" && mkdir -p "$work/src/$name.tmp"
  tar -xf "$tarball" -C "$work/src/$name.tmp" --strip-components=1
  mv "$work/src/$name.tmp" "$work/src/$name"
}

cross=$work/meson-cross.ini
cat > "$cross" <<INI
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
pkgconfig = 'pkg-config'
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
INI
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig
rm -rf "$prefix" && mkdir -p "$prefix"
autotools=(ACLOCAL=: AUTOCONF=: AUTOMAKE=: AUTOHEADER=:)  # the unpacked build files as they are

unpack libpng1.6 libpng
png=$work/src/libpng
(cd "$png" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared --enable-static \
   CC=x86_64-w64-mingw32-gcc-posix && make -j "$jobs" "${autotools[@]}" && make install "${autotools[@]}") \
  >>"$log" 2>&1

unpack pixman pixman
pixman=$work/src/pixman
rm -rf "$pixman/build-mingw"
(meson setup "$pixman/build-mingw" "$pixman" --cross-file "$cross" --prefix="$prefix" \
   --default-library=static -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled -Dopenmp=disabled &&
 ninja -C "$pixman/build-mingw" -j "$jobs" install) >>"$log" 2>&1

unpack cairo cairo
cairo=$work/src/cairo
(cd "$cairo" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-static --disable-shared \
   --enable-win32=yes --enable-win32-font=yes --enable-pdf=yes --enable-svg=yes --enable-png=yes \
   --enable-xlib=no --enable-xlib-xrender=no --enable-xcb=no --enable-ft=no --enable-fc=no \
   --enable-ps=no --enable-script=no --enable-interpreter=no --enable-trace=no --enable-gobject=no \
   --enable-egl=no --enable-glx=no --enable-wgl=no --disable-valgrind --enable-symbol-lookup=no \
   CC=x86_64-w64-mingw32-gcc-posix CFLAGS=-O2 &&
 make -C src -j "$jobs" "${autotools[@]}" && make -C src install "${autotools[@]}") >>"$log" 2>&1

touch "$stamp"
echo "$prefix"
