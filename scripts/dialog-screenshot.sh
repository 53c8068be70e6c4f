#!/usr/bin/env bash
# The user guide's picture of the dialog "Развертка в масштабе", from a real X session:
# perekhod on a private Xvfb display (no window manager), driven with xdotool as a
# user drives it - Return calculates the initial dimensions, a click on
# "Шаблон и DXF…" opens the dialog, four gores with a 10 mm allowance are typed in -
# and the dialog grabbed by tools/x-window-grab. LANGUAGE en shows the English
# window ("Template, DXF…", "Flat pattern to scale"). SCENE nest goes on to an
# eccentric transition with one side straight (e = 100 mm) and the nesting of ten
# of them on the sheet.
#
#   scripts/dialog-screenshot.sh [BUILD_DIR] [FILE] [LANGUAGE] [SCENE]
#   (defaults: build, docs/pattern_dialog.png, ru, gores)
set -euo pipefail

build=${1:-build}
file=$(realpath -m "${2:-docs/pattern_dialog.png}")
language=${3:-ru}
scene=${4:-gores}
case $language in
  ru) locale=C.UTF-8 main_title="^Переход прямой" dialog_title="^Развертка в масштабе$" ;;
  en) locale=en_US.UTF-8 main_title="^Straight round-to-round" dialog_title="^Flat pattern to scale$" ;;
  *) echo "LANGUAGE is ru or en, not $language" >&2; exit 64 ;;
esac
for program in "$build/app/perekhod" "$build/tools/x-window-grab"; do
  [ -x "$program" ] || { echo "missing $program: build first (make build)" >&2; exit 1; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
  { echo "Xvfb and xdotool are needed (apt-get install xvfb xdotool)" >&2; exit 1; }
build=$(realpath "$build")

display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
folder=$(mktemp -d)
trap 'kill $program $xvfb 2>/dev/null; rm -rf "$folder"' EXIT
# The locale alone chooses the language: no choice kept by an earlier run counts.
export DISPLAY=$display QT_QPA_PLATFORM=xcb LC_ALL=$locale XDG_CONFIG_HOME=$folder/config
for _ in $(seq 50); do
  [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

# Waits for a window whose name is $1 and prints its id.
window() {
  for _ in $(seq 50); do
    xdotool search --name "$1" 2>/dev/null | head -1 && return
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  exit 1
}

cd "$folder"
"$build/app/perekhod" 2>/dev/null &
program=$!
main=$(window "$main_title")
xdotool windowfocus --sync "$main" key Return
sleep 0.3
# "Шаблон и DXF…" ("Template, DXF…") lies at (585, 2) in the window, 140 x 25.
xdotool mousemove --window "$main" 655 14 click 1
dialog=$(window "$dialog_title")
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a type 4
xdotool key Tab ctrl+a
xdotool type 10
case $scene in
  gores) ;;
  nest)
    # Past the sheet's sides and "Подобрать" to the offset, past the seam's
    # generator and "Линии гиба" to "Раскрой", and on to its quantity.
    xdotool key Tab Tab Tab Tab ctrl+a
    xdotool type 100
    xdotool key Tab Tab Tab space Tab ctrl+a
    xdotool type 10
    sleep 8  # the nesting is computed apart from the window
    ;;
  *) echo "SCENE is gores or nest, not $scene" >&2; exit 64 ;;
esac
sleep 0.5
"$build/tools/x-window-grab" "$dialog" "$file" 2>/dev/null
echo "$file"
