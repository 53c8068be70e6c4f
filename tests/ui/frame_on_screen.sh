#!/bin/sh
# frame_on_screen.sh PROGRAM WM SCREEN SCALE: starts the window program on an X
# server of its own with a SCREEN (WxH) pixel screen, under the window manager WM
# and Qt's QT_SCALE_FACTOR=SCALE, and reads the window's outer frame from the X
# server: the frame, title bar and borders included, must lie in the available
# area (the work area the window manager announces, else the screen). Skipped
# with status 77 where the X server, the window manager or the X tools are missing.
set -eu
program=$1 wm=$2 screen=$3 scale=$4
x_tools="$wm xwininfo xprop" x_screen=$screen
. "$(dirname "$0")/x_server.sh"

# A window manager is up once it redirects the root window's children.
"$wm" >"$folder/wm.log" 2>&1 &
pids="$! $pids"
managed() { xwininfo -root -events | grep -q SubstructureRedirect; }
await managed || { echo "$wm did not start"; cat "$folder/wm.log"; exit 1; }

cd "$folder"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$folder/program.log" 2>&1 &
pids="$! $pids"

# The outer frame "x y width height" of the program's window: its ancestor that is
# a child of the root window, borders included.
frame() {
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  window=$(xwininfo -root -tree | awk '/\("perekhod" / { print $1; exit }')
  [ -n "$window" ] || return 1
  xwininfo -id "$window" | grep -q IsViewable || return 1
  while :; do
    parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ { print $4 }')
    [ "$parent" = "$root" ] && break
    window=$parent
  done
  xwininfo -id "$window" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } /Border width:/ { b = $3 }
    END { print x - b, y - b, w + 2 * b, h + 2 * b }'
}

# The window is placed once its frame has stayed the same for a second.
last= same=0 tries=0
while [ $same -lt 10 ]; do
  tries=$((tries + 1))
  if [ $tries -ge 150 ]; then
    echo "the window did not settle: ${last:-not shown}"
    cat "$folder/program.log"
    exit 1
  fi
  sleep 0.1
  now=$(frame) || now=
  if [ -n "$now" ] && [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
  last=$now
done

area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA = //p' |
  awk -F', ' '{ print $1, $2, $3, $4 }')
[ -n "$area" ] || area="0 0 ${screen%x*} ${screen#*x}"

echo "$wm, $screen at $scale: frame $last, available area $area"
# shellcheck disable=SC2086
set -- $last $area
if [ "$1" -lt "$5" ] || [ "$2" -lt "$6" ] || [ $(($1 + $3)) -gt $(($5 + $7)) ] ||
  [ $(($2 + $4)) -gt $(($6 + $8)) ]; then
  echo "the frame leaves the available area"
  exit 1
fi
