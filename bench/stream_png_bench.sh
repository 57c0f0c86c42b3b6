#!/usr/bin/env bash
# The converter's memory on large art and its PNG sizes: art made by
# bench/make_art.py (text screens, dense blocks, a logo, XBins of 80x25 to
# 1000x10000), then
# - peak memory (/usr/bin/time, maximum resident set) of the 1000x10000 XBin to
#   each output, beside a base build's when one is given;
# - PNG sizes beside ansilove's of the same file;
# - PNG time beside a process that only runs libpng at its defaults on the same
#   image (bench/png_floor.c), in turn (bench/in_turn.py);
# - with a base build: its outputs of every input in every format against ours,
#   byte for byte, PNGs by their pixels.
# Usage: bench/stream_png_bench.sh [BINARY [BASE_BINARY]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/panelcraftsmith}")"
base="${2:+$(realpath "$2")}"
runs="${PCS_BENCH_RUNS:-40}"
for tool in ansilove /usr/bin/time python3 cc; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install ansilove time python3 gcc libpng-dev)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$root/bench/make_art.py" . --largest >/dev/null
cc -O2 -o png_floor "$root/bench/png_floor.c" -lpng
export SOURCE_DATE_EPOCH=1767225600  # the same SAUCE date from both builds

echo "== peak memory of blocks1000x10000.xb (20 MB) to each output, KiB"
printf '%-10s %10s %10s\n' output ours base
for ending in html ans utf8.ans txt xb png; do
  ours=$(/usr/bin/time -f %M "$binary" convert --lossy blocks1000x10000.xb "out.$ending" 2>&1 >/dev/null | tail -n 1)
  theirs=-
  [[ -n "$base" ]] && theirs=$(/usr/bin/time -f %M "$base" convert --lossy blocks1000x10000.xb "base.$ending" 2>&1 >/dev/null | tail -n 1)
  printf '%-10s %10s %10s   (%d bytes written)\n' "$ending" "$ours" "$theirs" "$(stat -c %s "out.$ending")"
done
rm -f out.* base.*

echo "== PNG bytes beside ansilove (-S: the size from SAUCE)"
printf '%-22s %10s %10s %7s\n' file ours ansilove ratio
for file in text80x25.ans blocks80x25.ans logo80x25.ans text80x200.ans blocks80x500.ans text80x25.bin \
  logo80x25.bin blocks80x500.bin blocks80x25.xb blocks160x100.xb blocks1000x1000.xb; do
  "$binary" convert --to png "$file" - >ours.png
  ansilove -S -q -o viewer.png "$file" >/dev/null
  python3 -c "import sys; a,b=int(sys.argv[2]),int(sys.argv[3]); print('%-22s %10d %10d %7.3f' % (sys.argv[1], a, b, a/b))" \
    "$file" "$(stat -c %s ours.png)" "$(stat -c %s viewer.png)"
done

echo "== PNG time beside libpng alone on the same image ($runs pairs in turn, standard output)"
for file in text80x25.ans logo80x25.ans blocks80x500.bin blocks160x100.xb; do
  "$binary" convert --to png "$file" - >ours.png
  python3 "$root/bench/png_to_raw.py" ours.png image.raw
  echo "-- $file"
  python3 "$root/bench/in_turn.py" "$runs" "$binary convert --to png $file - >ours.png" "./png_floor image.raw >floor.png"
done

# Instructions (valgrind's callgrind), which a loaded machine does not blur:
# the whole process of each, start-up included.
if command -v valgrind >/dev/null; then
  echo "== PNG instructions, millions: ours beside libpng alone (and the base build)"
  instructions() {
    valgrind --tool=callgrind --callgrind-out-file=calls.out "$@" 2>/dev/null >/dev/null
    awk '/^summary:/ {printf "%.1f", $2 / 1e6}' calls.out
  }
  for file in text80x25.ans logo80x25.ans blocks80x500.bin blocks160x100.xb; do
    "$binary" convert --to png "$file" - >ours.png
    python3 "$root/bench/png_to_raw.py" ours.png image.raw
    ours=$(instructions "$binary" convert --to png "$file" -)
    floor=$(instructions ./png_floor image.raw)
    theirs=-
    [[ -n "$base" ]] && theirs=$(instructions "$base" convert --to png "$file" -)
    python3 -c "import sys; o,f=float(sys.argv[2]),float(sys.argv[3]); print('%-20s ours %7.1f  libpng alone %7.1f  ratio %.2f  base %s' % (sys.argv[1], o, f, o/f, sys.argv[4]))" \
      "$file" "$ours" "$floor" "$theirs"
  done
fi

[[ -z "$base" ]] && exit 0
echo "== every output of every input against the base build"
differ=0
for file in *.ans *.bin blocks80x25.xb blocks160x100.xb blocks1000x1000.xb; do
  for to in text ansi ansi-utf8 bin xb html c screen png; do
    for lossy in "" --lossy; do
      "$binary" convert $lossy --to $to "$file" - >ours.out 2>ours.err && ours=0 || ours=$?
      "$base" convert $lossy --to $to "$file" - >base.out 2>base.err && theirs=0 || theirs=$?
      same=yes
      if [[ $to == png && $ours == 0 ]]; then
        python3 "$root/bench/png_to_raw.py" ours.out ours.raw && python3 "$root/bench/png_to_raw.py" base.out base.raw
        cmp -s ours.raw base.raw || same=no
      else
        cmp -s ours.out base.out || same=no
      fi
      cmp -s ours.err base.err || same=no
      [[ $ours == "$theirs" ]] || same=no
      if [[ $same == no ]]; then echo "differs: $file to $to $lossy"; differ=1; fi
    done
  done
done
[[ $differ == 0 ]] && echo "every output the same (PNGs: the same header, palette and pixels)"
