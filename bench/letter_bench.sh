#!/usr/bin/env bash
# Whole-process timings of `panelcraftsmith letter` beside Debian's toilet on the
# same font and text: 1,000 words set at 80 columns and written as an .ans file
# (toilet: its ansi export), the two in turn (bench/in_turn.py; medians and the
# median ratio of neighbouring runs), on a FIGlet font, a zipped TOIlet font and,
# for letter alone, the project's colour TheDraw font beside its block font.
# tdfiglet is not in Debian: it is left out here.
# Usage: bench/letter_bench.sh [BINARY]   (default build/panelcraftsmith)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/panelcraftsmith}")"
runs="${PCS_BENCH_RUNS:-100}"
for tool in toilet python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install toilet toilet-fonts python3)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# 1,000 words drawn from a small list, the same every run.
words="$(python3 -c "
import random
random.seed(1)
pool = 'panel craft lettering block shade outline colour menu board art pack logo the of and a BBS ANSI 1994 fonts'.split()
print(' '.join(random.choice(pool) for _ in range(1000)))")"

for font in standard future; do
  [[ -e /usr/share/figlet/$font.flf || -e /usr/share/figlet/$font.tlf ]] || { echo "no font $font: skipped"; continue; }
  echo "== $font: letter -o out.ans beside toilet -E ansi (whole process, in turn, $runs pairs)"
  python3 "$root/bench/in_turn.py" "$runs" "$binary letter --font $font -o out.ans $words" \
    "toilet -f $font -w 80 -E ansi $words >toilet.ans" | cut -c1-110
done
echo "== panel-colour (TheDraw colour font), letter alone"
python3 "$root/bench/in_turn.py" "$runs" "$binary letter --font panel-colour -o out.ans $words" \
  "$binary letter --font panel-block -o out.ans $words" | cut -c1-110
