#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh
cmake --preset default -DPCS_BUILD_TESTS=ON >/dev/null
cmake --build --preset default
ctest --preset default -j "$(nproc)"
