#!/usr/bin/env bash
# Builds the editor (installing what is missing) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh
cmake --preset default -DPCS_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default --target panelcraftsmith
exec build/panelcraftsmith "$@"
