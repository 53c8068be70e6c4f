#!/bin/sh
# dialog_least_size.sh PROGRAM WM SCREEN SCALE: starts the window program on an
# X server of its own with a SCREEN (WxH) pixel screen, under the window manager
# WM and Qt's QT_SCALE_FACTOR=SCALE, opens the dialog "Развертка в масштабе"
# after a calculation, nests ten transitions of four gores in it and shrinks it
# as far as it goes: its outer frame, title bar and borders included, must be no
# larger than the available area (the work area the window manager announces,
# else the screen). Skipped with status 77 where the X server, the window
# manager or the X tools are missing.
set -eu
program=$1 wm=$2 screen=$3 scale=$4
x_tools="$wm xwininfo xprop xdotool" x_screen=$screen
. "$(dirname "$0")/x_server.sh"
. "$(dirname "$0")/window_manager.sh"

cd "$folder"
LC_ALL=C.UTF-8 XDG_CONFIG_HOME=$folder/config QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
  "$program" >"$folder/program.log" 2>&1 &
pids="$! $pids"

# The id of the shown window whose name is $1.
shown() {
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] && echo "$id"
}
await shown "^Переход прямой" || { echo "the window did not show"; cat "$folder/program.log"; exit 1; }
main=$(shown "^Переход прямой")
xdotool windowfocus --sync "$main" key Return
sleep 0.5
# "Шаблон и DXF…" lies at (585, 2) in the window, 140 x 25 window pixels.
xdotool mousemove --window "$main" "$(awk "BEGIN { print int(655 * $scale) }")" \
  "$(awk "BEGIN { print int(14 * $scale) }")" click 1
await shown "^Развертка в масштабе$" || { echo "the dialog did not show"; exit 1; }
dialog=$(shown "^Развертка в масштабе$")
# Four gores, then past the allowance, the sheet's sides, "Подобрать", the
# offset and "Линии гиба" to "Раскрой", on, and ten transitions.
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a type 4
xdotool key Tab Tab Tab Tab Tab Tab Tab space Tab ctrl+a
xdotool type 10
sleep 1
xdotool windowsize "$dialog" 1 1

# The size is settled once the frame has stayed the same for a second.
if ! settle outer_frame "$dialog"; then
  echo "the dialog did not settle: ${settled:-not shown}"
  exit 1
fi
last=$(echo "$settled" | awk '{ print $3, $4 }')
area=$(work_area | awk '{ print $3, $4 }')

echo "$wm, $screen at $scale: the dialog's least frame $last, available area $area"
# shellcheck disable=SC2086
set -- $last $area
if [ "$1" -gt "$3" ] || [ "$2" -gt "$4" ]; then
  echo "the dialog's least size does not fit the available area"
  exit 1
fi
