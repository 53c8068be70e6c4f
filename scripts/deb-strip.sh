#!/bin/sh
# The strip command of the Debian package build: what Debian's own packaging
# does to an executable, removing the symbols and also the compiler's
# identification (.comment) and the bare .note section, which plain strip keeps.
exec strip --remove-section=.comment --remove-section=.note "$@"
