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
. "$(dirname "$0")/window_manager.sh"

cd "$folder"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$folder/program.log" 2>&1 &
pids="$! $pids"

# The outer frame of the program's window, once it is shown.
frame() {
  window=$(xwininfo -root -tree | awk '/\("perekhod" / { print $1; exit }')
  [ -n "$window" ] || return 1
  xwininfo -id "$window" | grep -q IsViewable || return 1
  outer_frame "$window"
}

# The window is placed once its frame has stayed the same for a second.
if ! settle frame; then
  echo "the window did not settle: ${settled:-not shown}"
  cat "$folder/program.log"
  exit 1
fi
last=$settled
area=$(work_area)

echo "$wm, $screen at $scale: frame $last, available area $area"
# shellcheck disable=SC2086
set -- $last $area
if [ "$1" -lt "$5" ] || [ "$2" -lt "$6" ] || [ $(($1 + $3)) -gt $(($5 + $7)) ] ||
  [ $(($2 + $4)) -gt $(($6 + $8)) ]; then
  echo "the frame leaves the available area"
  exit 1
fi
