#!/usr/bin/env bash
# Builds the window and the command line for 64-bit Windows and packs them with
# what they need into perekhod-win64.zip: perekhod.exe, perekhod-cli.exe, the
# Qt DLLs, the platform and style plugins, Qt's Russian and English translations and the
# GCC run-time DLLs that Qt uses. Qt and cairo come from
# scripts/build-qt-windows.sh and scripts/build-cairo-windows.sh (built once per
# machine); cairo is linked into perekhod.exe.
#
# Usage: scripts/build-windows.sh [BUILD_FOLDER]   (default build-windows)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-windows}
jobs=${JOBS:-$(nproc)}

packages=(g++-mingw-w64-x86-64-posix wine wine64 ninja-build meson pkg-config dpkg-dev zip xvfb
          xdotool imagemagick qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
          libz-mingw-w64-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

qt=$("$here/scripts/build-qt-windows.sh" | tail -n1)
cairo=$("$here/scripts/build-cairo-windows.sh" | tail -n1)
libcsv=$("$here/scripts/build-libcsv-windows.sh" | tail -n1)
export PKG_CONFIG_LIBDIR=$cairo/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPEREKHOD_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DPEREKHOD_BUILD_TESTS=OFF -DPEREKHOD_WERROR=ON \
  -DPEREKHOD_LIBCSV="$libcsv/lib/libcsv.a" -DPEREKHOD_LIBCSV_INCLUDE="$libcsv/include"
cmake --build "$build" -j "$jobs" --target perekhod perekhod-cli

stage=$build/perekhod-win64
rm -rf "$stage" && mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
cp "$build/app/perekhod.exe" "$build/cli/perekhod-cli.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_ru.qm /usr/share/qt6/translations/qtbase_en.qm "$stage/translations/"
mingw=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
for dll in libgcc_s_seh-1.dll libstdc++-6.dll; do cp "$mingw/$dll" "$stage/"; done
cp /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll /usr/x86_64-w64-mingw32/lib/zlib1.dll "$stage/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Every DLL a shipped file asks for is shipped or is the system's own: one that
# Qt or MinGW provides must be in the package.
for f in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p'); do
    if [ -f "$qt/bin/$dll" ] || [ -f "$mingw/$dll" ] || [ -f "/usr/x86_64-w64-mingw32/lib/$dll" ]; then
      [ -f "$stage/$dll" ] || { echo "$f needs $dll, which is not packed" >&2; exit 1; }
    fi
  done
done

rm -f "$here/perekhod-win64.zip"
(cd "$build" && zip -qr "$here/perekhod-win64.zip" perekhod-win64)
echo "$here/perekhod-win64.zip"
