#!/usr/bin/env bash
# Makes doc/screenshot.png: the editor in a real xterm (80x25, DejaVu Sans Mono)
# on a virtual X display, a small design typed into it with xdotool, the window
# captured with ImageMagick's import. scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
output="$(realpath -m "${1:-$root/doc/screenshot.png}")"
cd "$root"
scripts/ensure-packages.sh xvfb x11-utils xterm xdotool imagemagick fonts-dejavu-core
cmake --preset default -DPCS_BUILD_TESTS=OFF >/dev/null
cmake --build --preset default --target panelcraftsmith >/dev/null

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
terminal=""
cleanup() {
  [ -n "$terminal" ] && kill "$terminal" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The design is never saved: the editor runs in a scratch directory and is killed.
(cd "$work" && exec xterm -geometry 80x25+0+0 -fa 'DejaVu Sans Mono' -fs 13 -bg black -fg grey80 \
   -xrm 'XTerm*metaSendsEscape: true' -T panelcraftsmith -e "$root/build/panelcraftsmith") &
terminal=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^panelcraftsmith$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: no xterm window" >&2; exit 1; }

# Real key events to the focused window (xterm ignores events sent to it directly).
xdotool windowfocus --sync "$window" 2>/dev/null
keys() { xdotool key --delay 20 "$@" 2>/dev/null; sleep 0.2; }
press() { xdotool key --repeat "$1" --delay 20 "$2" 2>/dev/null; sleep 0.2; }

# The cursor's place is followed here, so the design is given in rows and columns.
row=1 column=1
goto() {
  local rows=$(($1 - row)) columns=$(($2 - column))
  [ $rows -gt 0 ] && press $rows Down; [ $rows -lt 0 ] && press $((-rows)) Up
  [ $columns -gt 0 ] && press $columns Right; [ $columns -lt 0 ] && press $((-columns)) Left
  row=$1 column=$2
}
write() { goto "$1" "$2"; xdotool type --delay 20 "$3" 2>/dev/null; sleep 0.2; column=$((column + ${#3})); }
box() { goto "$2" "$3"; keys "$1"; goto "$4" "$5"; keys Next; }  # mark key, corners

sleep 1.5; keys space                  # the two title pages
sleep 1.5; keys space; sleep 1
write 4 33 "Panelcraftsmith"
write 6 27 "design whole PC text screens"
goto 8 17; keys F8 alt+6              # graphics set 6: shades and blocks
for _ in $(seq 8); do keys F1 F2 F3 F4 F3 F2; done
column=$((column + 48)); keys Escape
box ctrl+Home 2 9 10 72               # a double box around it all
box Home 13 12 19 34                  # a single box
write 16 16 "F2 File  F4 Prog"
goto 16 34; keys F5 a                 # a junction on its right edge
goto 16 35; keys F6 F3                # the pen, down: a line with corners
press 10 Right; press 3 Up; press 15 Right; press 3 Down; press 6 Right; keys F10
row=16 column=66
write 20 50 "80x25, code page 437"
goto 1 1
sleep 1
import -window "$window" "$output"
echo "screenshot: $output"
