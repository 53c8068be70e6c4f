#!/usr/bin/env bash
# Builds libcsv (the command line's CSV parser) for 64-bit Windows as a static
# archive, from the upstream source in Debian's own source package, compiled
# with MinGW-w64. Cached under ${PEREKHOD_CACHE:-~/.cache/perekhod}, so it is
# built once per machine.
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
echo "Building libcsv for Windows (once per machine)" >&2
# A deb-src list of our own, so the machine's apt configuration stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
          -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" -q update >/dev/null
(cd "$work" && apt-get "${apt_opts[@]}" -q source --download-only libcsv >/dev/null)
src=$work/src
rm -rf "$src" && mkdir -p "$src"
tar -xzf "$(ls "$work"/libcsv_*.orig.tar.gz | head -n1)" -C "$src" --strip-components=1

rm -rf "$prefix" && mkdir -p "$prefix/include" "$prefix/lib"
x86_64-w64-mingw32-gcc-posix -O2 -c "$src/libcsv.c" -I"$src" -o "$work/libcsv.o"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libcsv.a" "$work/libcsv.o"
cp "$src/csv.h" "$prefix/include/"
touch "$prefix/.built"
echo "$prefix"
