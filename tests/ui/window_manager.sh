# Sourced after x_server.sh by the tests that read a window's frame: starts the
# window manager $wm and waits until it manages the root window's children, and
# gives the helpers below.
"$wm" >"$folder/wm.log" 2>&1 &
pids="$! $pids"
managed() { xwininfo -root -events | grep -q SubstructureRedirect; }
await managed || { echo "$wm did not start"; cat "$folder/wm.log"; exit 1; }

# outer_frame WINDOW prints "x y width height" of the window's ancestor that is
# a child of the root window, borders included.
outer_frame() {
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  window=$1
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

# settle COMMAND... runs the command every 0.1 s until its output has stayed the
# same for a second, in $settled; fails after 15 s, $settled then holding the
# last output.
settle() {
  settled= same=0 tries=0
  while [ $same -lt 10 ]; do
    tries=$((tries + 1))
    [ $tries -lt 150 ] || return 1
    sleep 0.1
    now=$("$@") || now=
    if [ -n "$now" ] && [ "$now" = "$settled" ]; then same=$((same + 1)); else same=0; fi
    settled=$now
  done
}

# work_area prints "x y width height" of the area the window manager announces
# for windows, else of the screen $x_screen.
work_area() {
  area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA = //p' |
    awk -F', ' '{ print $1, $2, $3, $4 }')
  echo "${area:-0 0 ${x_screen%x*} ${x_screen#*x}}"
}
