# Debian's source packages for the Windows builds of Qt, cairo (with pixman and
# libpng) and libcsv, at pinned versions, fetched through a deb-src list of our
# own so that the machine's apt configuration stays as it is. Sourced by
# scripts/build-qt-windows.sh, build-cairo-windows.sh and build-libcsv-windows.sh.
#
#   debian_source PACKAGE DIR [APT-GET SOURCE OPTION...]
#     fetches the pinned version of PACKAGE into DIR with apt-get source (unpacked
#     with Debian's patches; --download-only --tar-only: only the upstream
#     tarball), its output in $DEBIAN_SOURCE_LOG (default: standard error). A
#     failed download ends the calling script.

# The versions are those of Debian 12's packages; Qt's must be the version of
# the host tools (moc, rcc, uic) that its Windows build runs.
declare -A DEBIAN_SOURCE_VERSIONS=(
  [qt6-base]=6.4.2+dfsg-10
  [cairo]=1.16.0-7
  [pixman]=0.42.2-1
  [libpng1.6]=1.6.39-2+deb12u5
  [libcsv]=3.0.3+dfsg-6
)

debian_source() {
  local package=$1 dir=$2
  shift 2
  local version=${DEBIAN_SOURCE_VERSIONS[$package]:?no pinned version of the source package $package}
  local cache=${PEREKHOD_CACHE:-$HOME/.cache/perekhod}
  local apt_dir=$cache/apt log=${DEBIAN_SOURCE_LOG:-/dev/stderr}
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$dir"
  local suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  local archive="deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org"
  printf '%s\n' "$archive/debian $suite main" "$archive/debian $suite-updates main" \
    "$archive/debian-security $suite-security main" >"$apt_dir/sources.list"
  local apt_opts=(-q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
                  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
                  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root")
  # One fetch at a time in the shared list folder: builds on one machine share the cache.
  (
    flock 9
    apt-get "${apt_opts[@]}" update >>"$log" 2>&1 ||
      { echo "apt-get update of the deb-src list failed; see $log" >&2; exit 1; }
    cd "$dir" && apt-get "${apt_opts[@]}" source "$@" "$package=$version" >>"$log" 2>&1 ||
      { echo "apt-get source $package=$version failed; see $log" >&2; exit 1; }
  ) 9>"$apt_dir/lock"
}
