#!/bin/sh
# as_nobody.sh PROGRAM ARGS...: runs a test program as the unprivileged user
# "nobody" when started as root (who may write any file), else as the user himself.
# The program is copied into a fresh folder that nobody can reach, since the build
# folder may lie where other users cannot enter (a home folder of mode 0700). The
# probe runs that very copy the way the real run does; where it cannot start (no
# setpriv, /tmp mounted noexec) the test is skipped with status 77.
set -eu
program=$1
shift
if [ "$(id -u)" != 0 ]; then exec "$program" "$@"; fi

folder=$(mktemp -d /tmp/perekhod-nobody.XXXXXX)
trap 'rm -rf "$folder"' EXIT
chmod 0755 "$folder"
copy=$folder/$(basename "$program")
cp "$program" "$copy"
chmod 0755 "$copy"

cd /tmp
run() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME=/tmp TMPDIR=/tmp "$copy" "$@"
}
if ! run --gtest_list_tests >/dev/null 2>&1; then
  echo "skipped: the tests cannot run as nobody here"
  exit 77
fi
run "$@"
