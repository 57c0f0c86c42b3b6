#!/usr/bin/env bash
# Builds the editor (installing what is missing) and starts it with the given
# arguments, in the directory it was called from (file names are relative to it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/ensure-packages.sh
  cmake --preset default -DPCS_BUILD_TESTS=OFF >/dev/null
  cmake --build --preset default --target panelcraftsmith
)
exec "$root/build/panelcraftsmith" "$@"
