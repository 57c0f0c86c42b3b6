#!/usr/bin/env bash
# Checks the habits of the code, each in turn, and fails if any fails:
#   format   clang-format --dry-run -Werror (.clang-format) over the tracked C++ files
#   tidy     clang-tidy (.clang-tidy) over the sources of the compile database
#   layers   no include from a lower layer to a higher one, no include cycle
# Usage: scripts/check-style.sh [build folder with compile_commands.json] [format|tidy|layers ...]
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh clang-format-14 clang-tidy-14 python3 || exit 1

build=${1:-build}
shift || true
checks=("$@")
[ ${#checks[@]} -eq 0 ] && checks=(format tidy layers)
jobs=$(nproc)
failed=()

check_format() {
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
}

check_tidy() {
  if [ ! -f "$build/compile_commands.json" ]; then
    cmake --preset default >/dev/null || return 1
    build=build
  fi
  run-clang-tidy-14 -quiet -j "$jobs" -p "$build" "$PWD/(src|fuzz|tests|bench)/" 2>/dev/null |
    grep -v -e '^clang-tidy-14 ' -e '^[0-9]* warnings* generated' -e '^Suppressed' -e '^Use -header-filter' \
      -e '^Enabled checks:' -e '^$' -e '^    '
  return "${PIPESTATUS[0]}"
}

check_layers() {
  python3 scripts/include_layers.py src
}

for check in "${checks[@]}"; do
  echo "== $check"
  if "check_$check"; then echo "$check: clean"; else failed+=("$check"); fi
done
[ ${#failed[@]} -eq 0 ] && exit 0
echo "check-style: failed: ${failed[*]}"
exit 1
