#!/usr/bin/env bash
# The dialog test program headless, on a colour and a monochrome adapter: a
# ScrollWindow of 50 lines paged with keys, its thumb dragged with the mouse,
# a line tagged, and YesNo answered by clicks on its buttons.
set -u
bin=$(dirname "$1")/tools/lab_dialog
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

run() {
  local adapter=$1 current=$2 tagged=$3
  "$bin" --headless --script - --adapter="$adapter" <<SCRIPT || { echo "FAIL: dialog demo on $adapter"; exit 1; }
wait 10
expect-at 3 10 "┌──────────── 50 lines ────────────┐"
expect-at 4 11 "Line 00"
expect-at 4 45 "↑"
expect-at 5 45 "█"
expect-at 15 45 "↓"
expect-at 16 10 "└←█░"
expect-attr 4 11 $current
# Twelve lines a page; the fourth page down goes to the last line.
key PgDn
expect-at 18 11 "NEW_POSITION Position 12  Top 12"
key PgDn
key PgDn
expect-at 18 11 "NEW_POSITION Position 36  Top 36"
key PgDn
expect-at 18 11 "NEW_POSITION Position 49  Top 38"
expect-at 15 11 "Line 49"
key PgDn
expect-at 18 11 "BUFFER_END   Position 49  Top 38"
key Home
expect-at 5 45 "█"
# The thumb dragged down the bar: steps of 50 / 10 = 5 lines until it is
# under the pointer.
press 45 5
wait 20
move 45 12
wait 100
release 45 12
wait 10
expect-at 18 11 "NEW_MOUSEPOS Position 35  Top 24"
expect-at 12 45 "█"
expect-at 15 11 "Line 35"
# A click on a line, and Space tags it.
click 20 6
wait 20
expect-at 18 11 "NEW_MOUSEPOS Position 26  Top 24"
key Space
expect-attr 6 11 $tagged
# The question: NO clicked while YES is highlighted.
key F2
wait 10
expect-at 8 33 "Would you like"
expect-at 12 32 "≡ YES ≡    ≡ NO ≡"
click 44 12
wait 20
expect-at 19 11 "The answer was NO"
expect-at 8 11 "Line 28"
key Esc
wait 10
expect-at 9 35 "Exit Demo?"
# YES ends the program at once, with the button still down.
press 33 12
SCRIPT
}

run vga 4F 1E
run mda 70 0F
