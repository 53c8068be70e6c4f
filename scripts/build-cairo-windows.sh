#!/usr/bin/env bash
# Builds cairo (with its PDF, SVG, PNG and Win32 font parts) for 64-bit Windows
# as static archives, from the upstream sources in Debian's own source packages
# of pixman, libpng1.6 and cairo, cross-compiled with MinGW-w64 against Debian's MinGW zlib. Cached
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

# A deb-src list of our own, so the machine's apt configuration stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite-updates main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
          -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" -q update >>"$log" 2>&1

# Unpacks a source package's upstream tarball into $work/src/NAME and prints
# that folder.
unpack() {
  local package=$1 name=$2 tarball
  if [ ! -d "$work/src/$name" ]; then
    (cd "$work/src" && apt-get "${apt_opts[@]}" -q source --download-only "$package") >>"$log" 2>&1 || true
    tarball=$(ls "$work/src/${package}_"*.orig.tar.* | head -n1)
    mkdir -p "$work/src/$name" && tar -xf "$tarball" -C "$work/src/$name" --strip-components=1
  fi
  echo "$work/src/$name"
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

png=$(unpack libpng1.6 libpng)
(cd "$png" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared --enable-static \
   CC=x86_64-w64-mingw32-gcc-posix && make -j "$jobs" "${autotools[@]}" && make install "${autotools[@]}") \
  >>"$log" 2>&1

pixman=$(unpack pixman pixman)
rm -rf "$pixman/build-mingw"
(meson setup "$pixman/build-mingw" "$pixman" --cross-file "$cross" --prefix="$prefix" \
   --default-library=static -Dtests=disabled -Dgtk=disabled -Dlibpng=disabled -Dopenmp=disabled &&
 ninja -C "$pixman/build-mingw" -j "$jobs" install) >>"$log" 2>&1

cairo=$(unpack cairo cairo)
(cd "$cairo" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-static --disable-shared \
   --enable-win32=yes --enable-win32-font=yes --enable-pdf=yes --enable-svg=yes --enable-png=yes \
   --enable-xlib=no --enable-xlib-xrender=no --enable-xcb=no --enable-ft=no --enable-fc=no \
   --enable-ps=no --enable-script=no --enable-interpreter=no --enable-trace=no --enable-gobject=no \
   --enable-egl=no --enable-glx=no --enable-wgl=no --disable-valgrind --enable-symbol-lookup=no \
   CC=x86_64-w64-mingw32-gcc-posix CFLAGS=-O2 &&
 make -C src -j "$jobs" "${autotools[@]}" && make -C src install "${autotools[@]}") >>"$log" 2>&1

touch "$stamp"
echo "$prefix"
