#!/usr/bin/env bash
# Whole-process timings of `panelcraftsmith convert` beside ansilove drawing the
# same design from its ansi file (the two in turn, bench/in_turn.py; medians),
# peak memory of each (/usr/bin/time -v), the other formats (hyperfine), and a
# shell loop over 1,000 and 10,000 designs.
# Usage: bench/convert_bench.sh [BINARY]   (default build/panelcraftsmith)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/panelcraftsmith}")"
runs="${PCS_BENCH_RUNS:-300}"
for tool in hyperfine ansilove /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install hyperfine ansilove time python3)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# A design with boxes, junctions, blocks and text: every row used, as the
# editor's screen file and as the ansi file ansilove reads.
python3 - <<'PY'
rows = ["\xc9" + "\xcd" * 78 + "\xbb"]
for i in range(22):
    inner = ("  \xda\xc4\xc4\xc4\xc2\xc4\xc4\xc4\xbf  Menu item %02d  \xb0\xb1\xb2\xdb\xdb" % i).ljust(78)
    rows.append("\xba" + inner + "\xba")
rows.append("\xc8" + "\xcd" * 78 + "\xbc")
open("design.scr", "wb").write("".join(r + "\r\n" for r in rows).encode("latin-1"))
PY
"$binary" convert design.scr design.ans

median() {  # the median of a hyperfine JSON export, in milliseconds
  python3 -c "import json,sys; r=json.load(open(sys.argv[1]))['results']; [print('%-46s median %.3f ms (min %.3f, %d runs)' % (x['command'].replace(sys.argv[2], 'panelcraftsmith')[-46:], x['median']*1e3, x['min']*1e3, len(x['times']))) for x in r]" "$1" "$binary"
}

# A file output is flushed to disk before it is renamed into place, which
# ansilove does not do: standard output shows the drawing alone.
echo "== PNG beside ansilove (whole process, in turn, $runs pairs)"
python3 "$root/bench/in_turn.py" "$runs" "$binary convert design.scr out.png" "ansilove -q -o viewer.png design.ans"
python3 "$root/bench/in_turn.py" "$runs" "$binary convert --to png design.scr - >out.png" \
  "ansilove -q -o viewer.png design.ans"

echo "== peak memory (maximum resident set size)"
for command in "$binary convert design.scr out.png" "ansilove -q -o viewer.png design.ans"; do
  /usr/bin/time -v $command 2>&1 >/dev/null | awk -v c="$command" '/Maximum resident/ {printf "%-60s %s KiB\n", c, $6}'
done

# The floor: the same program starting and printing its version.
echo "== text, ansi, html and c (whole process, $runs runs each)"
hyperfine -N --warmup 20 --runs "$runs" --export-json text.json \
  "$binary --version" "$binary convert --to text design.scr -" \
  "$binary convert design.scr out.txt" "$binary convert design.scr out.ans" \
  "$binary convert design.scr out.html" "$binary convert design.scr out.h" >/dev/null
median text.json

echo "== a shell loop over many designs to text"
mkdir designs
for count in 1000 10000; do
  rm -f designs/*
  for ((i = 0; i < count; ++i)); do cp design.scr "designs/d$i.scr"; done
  start=$(date +%s.%N)
  for f in designs/*.scr; do "$binary" convert "$f" "${f%.scr}.txt"; done
  end=$(date +%s.%N)
  python3 -c "import sys; t=float(sys.argv[2])-float(sys.argv[1]); n=int(sys.argv[3]); print('%6d designs: %.2f s, %.3f ms a design' % (n, t, t/n*1e3))" "$start" "$end" "$count"
done

# Sparse inputs: a 10 GiB hole, and a design's first row, 100 GiB of hole and a
# last row. The holes are skipped as the editor's load skips them. To standard
# output, so that the flush of a file output does not hide the read.
echo "== sparse screen files to text (standard output)"
truncate -s 10G hole10g.scr
printf 'first\r\n' > sparse200g.scr && truncate -s 100G sparse200g.scr
printf 'last\r\n' >> sparse200g.scr && truncate -s 200G sparse200g.scr
hyperfine -N --warmup 3 --runs 30 --export-json sparse.json "$binary --version" \
  "$binary convert --to text hole10g.scr -" "$binary convert --to text sparse200g.scr -" >/dev/null
median sparse.json
