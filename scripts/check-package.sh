#!/usr/bin/env bash
# Checks a built Debian package of perekhod with Debian's own tools:
#   1. its control fields and the files it ships (dpkg-deb);
#   2. the desktop entry (desktop-file-validate) and the AppStream description
#      (appstreamcli, alone and with the tree it refers to), as shipped, the
#      copyright file (python3-debian), the scalable icon (rsvg-convert), the
#      user's guides, and the command line's manual page as man shows it;
#   3. lintian: no errors (warnings and notes are printed);
#   4. as root: apt-get installs it, the programs run from /usr/bin, man shows the
#      pages, and apt-get purge removes it and every file it brought.
# A check that cannot run here says so and is skipped; any failure ends the run
# with status 1. The installed package is always removed again, and a machine that
# already has perekhod installed is left as it is.
#   scripts/check-package.sh build-deb/perekhod_<version>_amd64.deb
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: scripts/check-package.sh PACKAGE.deb" >&2
  exit 64
fi
deb=$(realpath "$1")
work=$(mktemp -d)
installed_by_us=0

cleanup() {
  if [ "$installed_by_us" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 perekhod \
      >"$work/purge-on-exit.log" 2>&1 || cat "$work/purge-on-exit.log" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() { echo "ok: $*"; }
skip() { echo "SKIPPED: $*"; }
have() { command -v "$1" >/dev/null 2>&1; }

field() { dpkg-deb -f "$deb" "$1"; }

# 1. Control fields and contents.
version=$(field Version)
[ "$(field Package)" = perekhod ] || fail "package name is '$(field Package)'"
[ "$(basename "$deb")" = "perekhod_${version}_$(field Architecture).deb" ] ||
  fail "file name $(basename "$deb") does not follow the package's name, version and architecture"
[ "$(field Section)" = graphics ] || fail "section is '$(field Section)', not graphics"
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "maintainer '$(field Maintainer)' is not 'Name <address>'"
field Depends | grep -q 'libqt6widgets6' || fail "dependencies '$(field Depends)' lack the Qt libraries"
field Description | grep -q 'развертк' || fail "the description has no Russian text"
pass "control fields of perekhod $version"

dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | grep -v '/$' | sort >"$work/files"
expected=(
  /usr/bin/perekhod
  /usr/bin/perekhod-cli
  /usr/share/applications/org.perekhod.Perekhod.desktop
  /usr/share/metainfo/org.perekhod.Perekhod.metainfo.xml
  /usr/share/icons/hicolor/16x16/apps/perekhod.png
  /usr/share/icons/hicolor/32x32/apps/perekhod.png
  /usr/share/icons/hicolor/scalable/apps/perekhod.svg
  /usr/share/man/man1/perekhod.1.gz
  /usr/share/man/man1/perekhod-cli.1.gz
  /usr/share/doc/perekhod/copyright
  /usr/share/doc/perekhod/changelog.gz
  /usr/share/doc/perekhod/user-guide.md.gz
  /usr/share/doc/perekhod/command-line.md.gz
)
for f in "${expected[@]}"; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
pass "the package ships its ${#expected[@]} files"

# 2. Desktop entry and AppStream description, as shipped.
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
if have desktop-file-validate; then
  desktop-file-validate "$tree"/usr/share/applications/*.desktop || fail "desktop-file-validate"
  pass "desktop-file-validate"
else
  skip "desktop-file-validate is not installed (desktop-file-utils)"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml ||
    fail "appstreamcli validate"
  appstreamcli validate-tree --no-net "$tree" || fail "appstreamcli validate-tree"
  pass "appstreamcli validate and validate-tree"
else
  skip "appstreamcli is not installed (appstream)"
fi
if /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null; then
  # Debian's own reader of machine-readable copyright files; every licence that a
  # Files paragraph names must have its text, there or in a License paragraph.
  /usr/bin/python3 - "$tree/usr/share/doc/perekhod/copyright" <<'EOF' || fail "the copyright file"
import sys
import debian.copyright as dc

with open(sys.argv[1], encoding="utf-8") as f:
    c = dc.Copyright(f, strict=True)
texts = {p.license.synopsis for p in c.all_license_paragraphs()}
files = list(c.all_files_paragraphs())
if not files:
    sys.exit("no Files paragraph")
for p in files:
    if not p.license.text and p.license.synopsis not in texts:
        sys.exit(f"licence {p.license.synopsis} of {' '.join(p.files)} has no text")
EOF
  pass "the copyright file is machine-readable (python3-debian)"
else
  skip "python3-debian is not installed"
fi
if have rsvg-convert; then
  rsvg-convert -w 64 -h 64 "$tree/usr/share/icons/hicolor/scalable/apps/perekhod.svg" \
    -o "$work/icon.png" || fail "rsvg-convert cannot draw the scalable icon"
  pass "the scalable icon draws (rsvg-convert)"
else
  skip "rsvg-convert is not installed (librsvg2-bin)"
fi

# The user guide's pictures lie beside it.
zcat "$tree/usr/share/doc/perekhod/user-guide.md.gz" | grep -o '^!\[[^]]*\]([^)]*)' |
  sed 's/.*(\(.*\))/\1/' >"$work/pictures" || fail "the installed user guide shows no picture"
while read -r picture; do
  [ -f "$tree/usr/share/doc/perekhod/$picture" ] ||
    fail "the user guide's picture $picture is not installed"
done <"$work/pictures"
pass "the user guide with its $(wc -l <"$work/pictures") pictures, and the command line's guide"

# The command line's manual page as man shows it: every option of --help in its
# synopsis and under OPTIONS, every exit status, and every column of a batch's
# results table (as the shipped program writes one) under BATCH TABLES.
if have man; then
  cli=$tree/usr/bin/perekhod-cli
  "$cli" --help >"$work/help" || fail "perekhod-cli --help"
  mkdir "$work/batch"
  printf 'dv,dn,h,s,osnap,segments,seam\n200,400,300,0.5,15359,2,5\n' |
    "$cli" --batch - --scr --report --dxf --pdf --svg --dir "$work/batch" >"$work/results" ||
    fail "a batch of the shipped perekhod-cli"
  LC_ALL=C.UTF-8 MANWIDTH=200 man -l -P cat "$tree/usr/share/man/man1/perekhod-cli.1.gz" \
    >"$work/cli-page" 2>"$work/cli-page.err" || fail "man cannot show perekhod-cli's page"
  [ ! -s "$work/cli-page.err" ] || { cat "$work/cli-page.err" >&2; fail "man warns on perekhod-cli's page"; }
  /usr/bin/python3 - "$work/cli-page" "$work/help" "$work/results" <<'EOF' ||
import re
import sys

page, help_text, results = (open(f, encoding="utf-8").read() for f in sys.argv[1:])
sections, name = {}, None
for line in page.splitlines()[1:-1]:
    if line and not line[0].isspace():
        name = line.strip()
        sections[name] = ""
    elif name:
        sections[name] += line + "\n"
words = lambda section: set(re.findall(r"[\w-]+", sections.get(section, "")))
faults = [f"no section {s}" for s in ("SYNOPSIS", "OPTIONS", "EXIT STATUS", "BATCH TABLES")
          if s not in sections]
if "usage:" in page:
    faults.append("the usage lines of --help are in the page's text")
options = {o for line in help_text.splitlines() if line.startswith("  -")
           for o in re.findall(r"--?[a-z]+(?:-[a-z]+)*", line.split("  ")[1])}
faults += [f"{o} is not in {s}" for o in sorted(options) for s in ("SYNOPSIS", "OPTIONS")
           if o not in words(s)]
faults += [f"exit status {status} is not in EXIT STATUS" for status in ("0", "1", "2", "64", "128")
           if not re.search(rf"^ +{status}(?!\d)", sections.get("EXIT STATUS", ""), re.M)]
faults += [f"the results column {c} is not in BATCH TABLES"
           for c in results.splitlines()[0].split(",") if c not in words("BATCH TABLES")]
if faults:
    sys.exit("\n".join(faults))
EOF
    fail "perekhod-cli's manual page"
  pass "perekhod-cli's manual page: synopsis, options, exit statuses and batch columns"
else
  skip "man is not installed (man-db)"
fi

# 3. lintian.
if have lintian; then
  # lintian warns on stderr that it runs as root; that says nothing of the package.
  lintian --fail-on error --display-info "$deb" 2>/dev/null | tee "$work/lintian" ||
    fail "lintian reports errors"
  pass "lintian: no errors ($(grep -c '^W:' "$work/lintian" || true) warnings," \
    "$(grep -c '^I:' "$work/lintian" || true) notes)"
else
  skip "lintian is not installed"
fi

# 4. Install, try and remove.
if [ "$(id -u)" -ne 0 ]; then
  skip "installing the package needs root"
  exit 0
fi
if ! have apt-get; then
  skip "apt-get is not available"
  exit 0
fi
# One check at a time installs the package on this machine.
exec 9>/run/lock/perekhod-package-check.lock
flock 9
if dpkg-query -W -f='${Status}' perekhod 2>/dev/null | grep -q 'ok installed'; then
  skip "perekhod $(dpkg-query -W -f='${Version}' perekhod) is already installed here;" \
    "installing this package would replace it"
  exit 0
fi
for f in "${expected[@]}"; do
  [ ! -e "$f" ] || { skip "$f exists already, outside any package; it is left as it is"; exit 0; }
done

installed_by_us=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get install $deb"; }
[ "$(dpkg-query -W -f='${Status} ${Version}' perekhod)" = "install ok installed $version" ] ||
  fail "dpkg does not list perekhod $version as installed"
pass "apt-get install"

run=$work/run
mkdir "$run"
cd "$run"
if out=$(/usr/bin/perekhod-cli --version 2>&1); then
  grep -qF "$version" <<<"$out" || fail "perekhod-cli --version says '$out', not $version"
  pass "perekhod-cli --version: $out"
else
  skip "perekhod-cli has no --version option; tried --help instead"
  /usr/bin/perekhod-cli --help >/dev/null || fail "perekhod-cli --help"
  pass "perekhod-cli --help"
fi
/usr/bin/perekhod-cli >"$work/cli.out" || fail "a default run of perekhod-cli"
grep -q . "$work/cli.out" || fail "a default run of perekhod-cli printed nothing"
pass "a default run of /usr/bin/perekhod-cli"
# The window program runs until its window is closed; still running after two
# seconds means it found its libraries and its platform plugin and started.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/perekhod >"$work/window.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "perekhod stopped at once (status $status)"; }
pass "/usr/bin/perekhod starts"
cd /

if have man; then
  for page in perekhod-cli perekhod; do
    LC_ALL=C MANWIDTH=80 man -P cat "$page" 2>/dev/null | grep -q "^ *$page - " ||
      fail "man $page does not show its page"
  done
  pass "man perekhod-cli and man perekhod"
else
  skip "man is not installed (man-db)"
fi

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 perekhod \
  >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "apt-get purge perekhod"; }
installed_by_us=0
! dpkg-query -W -f='${Status}' perekhod 2>/dev/null | grep -q 'ok installed' ||
  fail "perekhod is still installed after apt-get purge"
while read -r f; do
  [ ! -e "$f" ] || fail "$f is left after apt-get purge"
done <"$work/files"
[ ! -e /usr/share/doc/perekhod ] || fail "/usr/share/doc/perekhod is left after apt-get purge"
pass "apt-get purge removes the package and its files"
