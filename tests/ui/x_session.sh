#!/bin/sh
# x_session.sh PROGRAM: runs the test PROGRAM on an X server of its own, under an
# English locale and with a fresh settings folder, so that the window starts in
# English as a user's would. Skipped with status 77 where Xvfb or xdotool is missing.
set -eu
program=$1
x_tools=xdotool x_screen=1280x900
. "$(dirname "$0")/x_server.sh"

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder \
  LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 "$program"
