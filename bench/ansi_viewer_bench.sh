#!/usr/bin/env bash
# Each ANSI file of the comparison with the art viewer (tests/convert/viewer_art.h,
# written out by panelcraftsmith_viewer_art) drawn to PNG by panelcraftsmith
# convert and by ansilove, the two in turn, whole processes: the ratio of
# neighbouring runs (median) and the peak memory of each. With farm-bench when
# it is installed, else with bench/in_turn.py (times only). Our PNG goes to
# standard output, read and thrown away, and to a file, which is flushed to disk
# before it is renamed into place (ansilove does not flush).
# Usage: bench/ansi_viewer_bench.sh [BUILD-BENCH-DIR] [BINARY]
#        (defaults build-bench and build/panelcraftsmith; PCS_BENCH_RUNS, default 40)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench_build="$(realpath "${1:-$root/build-bench}")"
binary="$(realpath "${2:-$root/build/panelcraftsmith}")"
runs="${PCS_BENCH_RUNS:-40}"
command -v ansilove >/dev/null || { echo "needs ansilove (apt-get install ansilove)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bench_build/bench/panelcraftsmith_viewer_art" "$work"

for file in "$work"/*.ans "$work"/*.diz; do
  name="$(basename "$file")"
  viewer="ansilove -S -q -o $work/viewer.png $file"
  echo "== $name ($(stat -c %s "$file") bytes)"
  if command -v farm-bench >/dev/null; then
    farm-bench -n "$runs" --warmup 3 --vs "$viewer" -- "$binary" convert --to png "$file" - |
      grep -E '^A/B (cpu|wall)|peak MiB'
    farm-bench -n "$runs" --warmup 3 --vs "$viewer" -- "$binary" convert "$file" "$work/ours.png" |
      grep -E '^A/B wall' | sed 's/^/to a file: /'
  else
    python3 "$root/bench/in_turn.py" "$runs" "$binary convert --to png $file - >$work/ours.png" "$viewer"
  fi
done
