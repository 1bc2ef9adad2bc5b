#!/usr/bin/env bash
# The whole guided tour headless, with keys to speed up each demonstration
# (tests/e2e/guided_tour_vga.tzs): real time against the virtual time it
# covers.  The welcome screen up to the tour question is measured on its
# own and taken off; what is left is the tour and the script's short look
# at the menu after it.  Goal: well under a second of real time.
#
#   tools/bench/bench_tour.sh [BINARY [RUNS]]
set -eu
bin="${1:-build/tazudemo}"
runs="${2:-10}"
here="$(cd "$(dirname "$0")/../.." && pwd)"
script="$here/tests/e2e/guided_tour_vga.tzs"
[ -x "$bin" ] || { echo "bench_tour: no program $bin (make build first)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Up to the YES that starts the tour (the script's includes found where
# the script is).
sed '/^key y$/q' "$script" | sed "s|^include |include $(dirname "$script")/|" > "$tmp/welcome.tzs"

# Median wall-clock milliseconds of RUNS runs of a script.
real_ms() {
  local i t0 t1
  for i in $(seq "$runs"); do
    t0=$(date +%s%N)
    "$bin" --headless --script "$1" --adapter=vga --sound=none >/dev/null
    t1=$(date +%s%N)
    echo $(( (t1 - t0) / 1000 ))
  done | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}
# Virtual seconds a script covers: the length of its sound recording
# (44.1 kHz, 16-bit mono after a 44-byte header).
virtual_s() {
  "$bin" --headless --script "$1" --adapter=vga --sound="$tmp/run.wav" >/dev/null
  awk -v n="$(stat -c %s "$tmp/run.wav")" 'BEGIN { printf "%.1f", (n - 44) / 2 / 44100 }'
}

whole_ms=$(real_ms "$script")
welcome_ms=$(real_ms "$tmp/welcome.tzs")
whole_s=$(virtual_s "$script")
welcome_s=$(virtual_s "$tmp/welcome.tzs")
awk -v wm="$whole_ms" -v lm="$welcome_ms" -v ws="$whole_s" -v ls="$welcome_s" -v r="$runs" 'BEGIN {
  printf "guided tour and after, headless (median of %d): %.1f ms of real time for %.1f s of virtual time", r, wm - lm, ws - ls
  printf " (whole session %.1f ms for %.1f s, welcome screen %.1f ms for %.1f s)\n", wm, ws, lm, ls
}'
