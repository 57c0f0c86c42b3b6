#!/usr/bin/env bash
# Whole-process timings of `panelcraftsmith convert` beside ansilove drawing the
# same design from its ansi file (the two in turn, bench/in_turn.py; medians),
# coloured art of 25, 50 and 500 rows as ansi, bin and xb drawn by both, peak
# memory of each (/usr/bin/time, several runs), 1 MB of ansi read, the other formats
# (hyperfine), and a shell loop over 1,000 and 10,000 designs.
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

# Peak memory: the maximum resident set size (/usr/bin/time), median, least and
# most of PCS_BENCH_MEMORY_RUNS runs, since the pages the libraries bring in
# vary a little from run to run. A command ending in "> FILE" has its standard
# output there.
memory_runs="${PCS_BENCH_MEMORY_RUNS:-15}"
peak_memory() {
  local command="$1" output=/dev/null
  if [[ "$command" == *" > "* ]]; then output="${command##* > }"; command="${command% > *}"; fi
  for ((run = 0; run < memory_runs; ++run)); do
    /usr/bin/time -f %M $command 2>&1 >"$output" | tail -n 1
  done | sort -n | awk -v c="$1" '{k[NR] = $1} END {printf "%-64s median %5d KiB (%d to %d)\n", c, k[int((NR + 1) / 2)], k[1], k[NR]}'
}
echo "== peak memory ($memory_runs runs each)"
for command in "$binary --version" "$binary convert design.scr out.png" "ansilove -q -o viewer.png design.ans"; do
  peak_memory "$command"
done

# Coloured art made here, as bin with iCE colours; the converter writes the
# ansi and xb files from it. artN: letters and blocks whose attribute changes
# every third cell, the busiest art there is. screen500: bands of background,
# blocks, shades and a line of text every third row, as login screens are.
python3 - <<'PY'
import struct
def save(name, cells, rows):
    record = (b"SAUCE00" + b"Colours".ljust(35) + b"bench".ljust(20) + b"".ljust(20) + b"20260101" +
              struct.pack("<IBBHHHHBB", len(cells), 5, 40, 80, rows, 0, 0, 0, 3) + b"IBM VGA".ljust(22, b"\0"))
    open(name, "wb").write(bytes(cells) + b"\x1a" + record)
for rows in (25, 50, 500):
    cells = bytearray()
    for i in range(80 * rows):
        cells += bytes(((0x41 + i % 26) if i % 5 else 0xDB, i // 3 % 256))
    save("art%d.bin" % rows, cells, rows)
cells = bytearray()
text = b"Welcome to the board: press Enter to log in"
for row in range(500):
    background = row // 10 % 8
    for column in range(80):
        if column < 10:
            cell = (0xDB, row // 20 % 16)
        elif column < 20:
            cell = ((0xB0, 0xB1, 0xB2)[column % 3], background << 4 | row // 7 % 16)
        elif 30 <= column < 30 + len(text) and row % 3 == 0:
            cell = (text[column - 30], background << 4 | 15)
        else:
            cell = (0x20, background << 4 | 7)
        cells += bytes(cell)
save("screen500.bin", cells, 500)
PY
for rows in 25 50 500; do
  "$binary" convert "art$rows.bin" "art$rows.ans"
  "$binary" convert "art$rows.bin" "art$rows.xb"
done
echo "== coloured art to PNG beside ansilove (whole process, in turn, $runs pairs; iCE colours)"
for file in art25.ans art25.bin art25.xb art50.ans art50.bin art50.xb art500.ans art500.bin art500.xb \
  screen500.bin; do
  echo "-- $file"
  python3 "$root/bench/in_turn.py" "$runs" "$binary convert --to png $file - >out.png" \
    "ansilove -S -i -q -o viewer.png $file"
done

echo "== peak memory of coloured art to PNG ($memory_runs runs each; the 80x500 art to a file and to standard output)"
for command in "$binary convert --lossy --to text art500.ans out.txt" "$binary convert art50.bin out.png" \
  "$binary convert art500.ans out.png" "$binary convert --to png art500.ans - > out.png" \
  "$binary convert art500.bin out.png" "$binary convert --to png art500.bin - > out.png" \
  "$binary convert art500.xb out.png" "$binary convert screen500.bin out.png" \
  "ansilove -S -i -q -o viewer.png art500.bin" "ansilove -S -i -q -o viewer.png screen500.bin"; do
  peak_memory "$command"
done
for file in art500.ans screen500.bin; do
  "$binary" convert --to png "$file" - >out.png
  printf '%-64s %d bytes\n' "$file as PNG" "$(stat -c %s out.png)"
done

# About 1 MB of ansi: the 500-row art's ansi file, rows after rows, up to the
# 10,000 rows the converter takes.
python3 - <<'PY'
text = open("art500.ans", "rb").read().split(b"\x1a")[0]
copies = 1
while len(text) * copies < 1000000:
    copies += 1
open("big.ans", "wb").write((text + b"\x1b[0m\r\n") * copies)
print("big.ans: %d bytes, %d rows" % (len(text + b"\x1b[0m\r\n") * copies, 500 * copies))
PY
echo "== 1 MB of ansi read (to bin)"
hyperfine -N --warmup 3 --runs 30 --export-json big.json "$binary convert big.ans big.bin" >/dev/null
median big.json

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
