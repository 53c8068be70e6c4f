#!/usr/bin/env bash
# Builds Qt's Core, Gui and Widgets for 64-bit Windows from Debian's own qt6-base
# source package (its version pinned in scripts/debian-source.sh), cross-compiled
# with MinGW-w64 against the installed host tools (moc, rcc, uic), whose version
# must be the same. The result is cached under
# ${PEREKHOD_CACHE:-~/.cache/perekhod}, so it is built once per machine; a finished
# build is reused as it is.
#
# Usage: scripts/build-qt-windows.sh   (prints the install prefix on the last line)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${PEREKHOD_CACHE:-$HOME/.cache/perekhod}
jobs=${JOBS:-$(nproc)}

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
upstream=${host_version%%+*}
upstream=${upstream%%-*}
prefix=$cache/qt-$upstream-mingw64
stamp=$prefix/.built-from-$host_version

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-build
mkdir -p "$work"
log=$work/build.log
echo "Building Qt $upstream for Windows (once per machine); log: $log" >&2

. "$here/scripts/debian-source.sh"
pinned=${DEBIAN_SOURCE_VERSIONS[qt6-base]}
if [ "$host_version" != "$pinned" ]; then
  echo "The host's Qt tools are $host_version, the pinned qt6-base source $pinned;" \
    "pin the host's version in scripts/debian-source.sh" >&2
  exit 1
fi

src=$work/src
if [ ! -d "$src/qtbase" ]; then
  rm -rf "$src.tmp"
  DEBIAN_SOURCE_LOG=$log debian_source qt6-base "$src.tmp"
  unpacked=$(find "$src.tmp" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n1)
  [ -n "$unpacked" ] || { echo "qt6-base source not unpacked; see $log" >&2; exit 1; }
  rm -rf "$src" && mkdir -p "$src" && mv "$unpacked" "$src/qtbase" && rm -rf "$src.tmp"
fi

build=$work/build
rm -rf "$build" "$prefix"
cmake -S "$src/qtbase" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DBUILD_WITH_PCH=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_opengl=ON \
  -DINPUT_opengl=desktop \
  >>"$log" 2>&1
cmake --build "$build" -j "$jobs" >>"$log" 2>&1
cmake --install "$build" >>"$log" 2>&1
touch "$stamp"
echo "$prefix"
