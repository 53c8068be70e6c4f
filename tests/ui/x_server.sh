# Sourced by the tests that run the window on an X server of their own. Skips
# with status 77 unless Xvfb and every tool named in $x_tools are installed;
# then makes a folder of the test's own ($folder), starts Xvfb with a screen of
# $x_screen (WxH) on a free display and exports DISPLAY. The processes in $pids,
# the server's first, are ended and the folder removed when the test ends.
# await COMMAND... waits up to 10 s for the command to succeed.
for tool in Xvfb $x_tools; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done

folder=$(mktemp -d /tmp/perekhod-x.XXXXXX)
pids=
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT

await() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -ge 100 ]; then return 1; fi
    sleep 0.1
  done
}

# The server names a free display once it is ready. It never resets: by
# default it would each time its last client leaves, and a client connecting
# during the reset (the window manager, while a tool's query had just ended)
# would find no display.
Xvfb -displayfd 3 -screen 0 "${x_screen}x24" -nolisten tcp -noreset 3>"$folder/display" \
  >"$folder/xvfb.log" 2>&1 &
pids="$!"
await test -s "$folder/display" || { cat "$folder/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$folder/display")
export DISPLAY
