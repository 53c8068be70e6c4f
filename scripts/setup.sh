#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, only when missing:
# the compiler and build tools, GoogleTest, Google Benchmark, clang (for the
# fuzzers), Qt 6 Widgets, CLI11 (the command line's argument parser), a Cyrillic
# sans-serif font, and the ru_RU.UTF-8 locale.
set -euo pipefail

packages=(g++ make cmake googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
          qt6-base-dev libcli11-dev fonts-dejavu-core locales)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -q
  as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "Generating the ru_RU.UTF-8 locale"
  as_root localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
