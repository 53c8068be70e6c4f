#!/usr/bin/env bash
# Starts the Windows window from perekhod-win64.zip under Wine on a virtual X
# display, and the Linux window beside it; clicks both through the initial
# inputs and a type-2 case, pressing the script button each time, and compares
# the scripts they write byte for byte. Saves a screenshot of the Windows
# window after the type-2 calculation.
#
# Usage: scripts/smoke-windows.sh ZIP LINUX_WINDOW WORK_FOLDER [SCREENSHOT]
set -euo pipefail

zip=$(realpath "${1:?perekhod-win64.zip}")
linux_window=$(realpath "${2:?the Linux window program}")
work=$(mkdir -p "${3:?a work folder}" && cd "$3" && pwd)
screenshot=${4:-}

rm -rf "$work/package" "$work/windows" "$work/linux"
mkdir -p "$work/package" "$work/windows" "$work/linux" "$work/wine/prefix" "$work/wine/home"
(cd "$work/package" && unzip -q "$zip")

export WINEPREFIX=$work/wine/prefix HOME=$work/wine/home
export WINEDLLOVERRIDES=winemenubuilder.exe=d WINEDEBUG=-all
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
display=:$((70 + RANDOM % 20))
export DISPLAY=$display

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wineserver -k </dev/null >>"$work/wine.log" 2>&1 || true
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$work/xvfb.log" 2>&1 &
pids+=($!)
wineserver -p </dev/null >>"$work/wine.log" 2>&1
wineboot -i </dev/null >>"$work/wine.log" 2>&1

title="Переход прямой с круглого сечения на круглое"

# Waits for the window of process `pid` and prints its X window id.
window_of() {
  local pid=$1 id
  for _ in $(seq 1 100); do
    id=$(xdotool search --all --pid "$pid" --name "^$title\$" 2>/dev/null | head -n1 || true)
    if [ -z "$id" ]; then
      # Wine's windows carry no process id of the Linux side: find them by name.
      id=$(xdotool search --name "^$title\$" 2>/dev/null | grep -vxF -f "$work/seen" | head -n1 || true)
    fi
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  echo "no window for $pid" >&2
  return 1
}

# Clicks the middle of a control given by its left, top, width and height in
# the window's client area.
click() {
  local id=$1 left=$2 top=$3 width=$4 height=$5
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + left + width / 2)) $((Y + top + height / 2)) click 1
  sleep 0.5
}

# Replaces a field's text by typing: the field keeps digits and the point only.
type_into() {
  local id=$1 left=$2 top=$3 width=$4 height=$5 text=$6
  click "$id" "$left" "$top" "$width" "$height"
  xdotool key End $(printf 'BackSpace %.0s' $(seq 1 12))
  xdotool type --delay 50 "$text"
}

drive() {
  local id=$1
  click "$id" 4 312 250 33      # Рассчитать развертку
  click "$id" 4 390 250 33      # the script button
  click "$id" 300 431 250 25    # Новый расчет развертки
  type_into "$id" 36 160 65 24 100     # Dv
  type_into "$id" 220 148 65 24 1000   # Dn
  type_into "$id" 125 45 65 24 50      # H
  type_into "$id" 235 53 50 24 1       # S
  click "$id" 4 312 250 33
  click "$id" 4 390 250 33
}

: >"$work/seen"
(cd "$work/windows" && exec wine "$work/package/perekhod-win64/perekhod.exe" </dev/null >"$work/windows.log" 2>&1) &
pids+=($!)
windows_id=$(window_of $!)
echo "$windows_id" >>"$work/seen"
drive "$windows_id"
if [ -n "$screenshot" ]; then
  eval "$(xdotool getwindowgeometry --shell "$windows_id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot"
fi
xdotool windowunmap "$windows_id"

(cd "$work/linux" && QT_QPA_PLATFORM=xcb exec "$linux_window" </dev/null >"$work/linux.log" 2>&1) &
pids+=($!)
linux_id=$(window_of $!)
drive "$linux_id"

status=0
for script in 400x200x300x0.5.scr 1000x100x50x1.scr; do
  if [ -f "$work/windows/$script" ] && cmp -s "$work/windows/$script" "$work/linux/$script"; then
    echo "same script: $script ($(wc -c <"$work/windows/$script") bytes)"
  else
    echo "scripts differ or are missing: $script" >&2
    status=1
  fi
done
exit $status
