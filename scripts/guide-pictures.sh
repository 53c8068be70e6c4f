#!/usr/bin/env bash
# The user guide's pictures of the window, the dialog and the template's cover,
# each in Russian and in English, drawn by the program itself: the window by
# perekhod-screenshot after a calculation of the initial dimensions, the dialog
# from a real X session (scripts/dialog-screenshot.sh), the cover by poppler from
# the template that perekhod-cli writes for the initial dimensions.
#
#   scripts/guide-pictures.sh [BUILD_DIR]   (default build; writes into docs/)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
docs=$here/docs
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for language in ru en; do
  if [ "$language" = ru ]; then suffix="" locale=C.UTF-8; else suffix=-en locale=en_US.UTF-8; fi
  QT_QPA_PLATFORM=offscreen LC_ALL=$locale XDG_CONFIG_HOME=$folder/config "$build/tools/perekhod-screenshot" "$docs/window$suffix.png"
  "$here/scripts/dialog-screenshot.sh" "$build" "$docs/pattern_dialog$suffix.png" "$language" >/dev/null
  "$here/scripts/dialog-screenshot.sh" "$build" "$docs/pattern_dialog_nest$suffix.png" "$language" nest >/dev/null
  "$build/cli/perekhod-cli" --lang "$language" --pdf --dir "$folder" >/dev/null
  pdftoppm -r 50 -f 1 -l 1 -png -singlefile "$folder/400x200x300x0.5.pdf" "$docs/template-cover$suffix"
  rm -f "$folder"/*.pdf
  echo "docs/window$suffix.png docs/pattern_dialog$suffix.png docs/pattern_dialog_nest$suffix.png" \
    "docs/template-cover$suffix.png"
done
