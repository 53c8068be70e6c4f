#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, only when missing:
# the compiler and build tools, GoogleTest, Google Benchmark, clang (for the
# fuzzers), Qt 6 Widgets with its Russian and English translations and the
# Linguist tools (lupdate, lrelease) with their CMake support, CLI11, nlohmann-json and
# libcsv (the command line's arguments, JSON and batch tables), a Cyrillic
# sans-serif font, cairo (the PDF and SVG drawings) with pkg-config and
# fontconfig's headers, the readers the tests check the outputs with
# (poppler-utils, librsvg2-bin, python3, and for the DXF python3-ezdxf,
# LibreCAD, Inkscape with the modules its DXF input imports, FreeCAD's
# freecadcmd, and numpy to measure a rendered page), the ru_RU.UTF-8 locale,
# fa_IR.UTF-8 (a locale whose digits Windows-1251 lacks, for
# the report's stamp), the MinGW-w64 cross compiler and Wine (the Windows
# build's tests), with meson, ninja and MinGW's zlib, which building cairo for
# Windows from Debian's sources needs, and a virtual X server with window
# managers for the window's placement on a real screen and its English session.
set -euo pipefail

packages=(g++ make cmake googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
          qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libcli11-dev nlohmann-json3-dev libcsv-dev
          fonts-dejavu-core libcairo2-dev pkg-config libfontconfig-dev poppler-utils
          librsvg2-bin python3 python3-ezdxf librecad inkscape python3-lxml python3-cssselect
          python3-numpy freecad-python3 locales g++-mingw-w64-x86-64-posix wine wine64
          meson ninja-build libz-mingw-w64-dev)

# The window on a real X server: a virtual one, the X tools that read a window's
# frame, three window managers that frame windows each in their own way, and
# xdotool, which drives the window with X input events.
packages+=(xvfb x11-utils openbox twm icewm xdotool)

# Building and checking the Debian package: dpkg-shlibdeps and dpkg-buildflags,
# the command line's manual page, lintian, the desktop entry's and AppStream's
# validators, man, and a reader of machine-readable copyright files (the scalable
# icon is drawn by librsvg2-bin above).
packages+=(dpkg-dev help2man lintian desktop-file-utils appstream man-db python3-debian)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -q
  as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for name in ru_RU fa_IR; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$"; then
    echo "Generating the $name.UTF-8 locale"
    as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
