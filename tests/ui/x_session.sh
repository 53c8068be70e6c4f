#!/bin/sh
# x_session.sh PROGRAM: runs the test PROGRAM on an X server of its own, under an
# English locale and with a fresh settings folder, so that the window starts in
# English as a user's would. Skipped with status 77 where Xvfb or xdotool is missing.
set -eu
program=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing"
    exit 77
  fi
done

folder=$(mktemp -d /tmp/perekhod-x.XXXXXX)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT

# The server names a free display once it is ready.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$folder/display" ]; do
  tries=$((tries + 1))
  if [ $tries -ge 100 ]; then cat "$folder/xvfb.log"; exit 1; fi
  sleep 0.1
done

DISPLAY=:$(cat "$folder/display") QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$folder/config \
  XDG_RUNTIME_DIR=$folder LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 "$program"
