#!/usr/bin/env bash
# The ListWindow test program headless, on a colour and a monochrome
# adapter: 48 names in newspaper columns paged with keys, tagged with Space
# and by dragging, searched by first letter, moved with the bar's arrow and
# chosen with Enter.  The screens are printed along the way.
set -u
bin=$(dirname "$1")/tools/lab_list
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

run() {
  local adapter=$1 current=$2 tagged=$3 normal=$4
  "$bin" --headless --script - --adapter="$adapter" <<SCRIPT || { echo "FAIL: list demo on $adapter"; exit 1; }
wait 10
expect-at 3 4 "┌───────────────── 48 names ─────────────────┐"
expect-at 4 5 "Adam    Clara   Gisela  Klaus   Quirin      │"
expect-at 13 4 "└←■░░"
expect-at 13 48 "→┘"
expect-attr 4 5 $current
expect-attr 4 12 $current
expect-attr 4 13 $normal
# Five columns of nine fit; a page down scrolls one column in, the next
# one is beyond the list and goes to the last name.
key PgDn
expect-at 15 4 " NEW_POSITION Position 45  Top  9"
expect-at 4 5 "Clara   Gisela  Klaus   Quirin  Walter"
key PgDn
expect-at 15 4 " NEW_POSITION Position 47  Top  9"
expect-at 6 37 "Zenzi"
expect-at 13 47 "■→"
screen
key PgDn
expect-at 15 4 " BUFFER_END   Position 47  Top  9"
key PgUp
expect-at 15 4 " NEW_POSITION Position  0  Top  0"
# Space tags the current name; a tagged current name keeps the tag colour.
key Space
key Down
key Space
expect-at 15 4 " ILLEGAL_KEY  Position  1  Top  0  tagged  2"
key Up
expect-attr 4 5 $tagged
expect-attr 5 5 $tagged
# A drag from Alice down over Albert to Anton: the names left are tagged.
press 5 7
wait 30
move 5 6
wait 30
move 5 8
wait 30
release 5 8
wait 10
# The pointer away, so that its cell shows its own colours.
move 70 20
wait 10
expect-at 15 4 " BLOCK_MARK   Position  4  Top  0  tagged  4"
expect-attr 6 5 $tagged
expect-attr 7 5 $tagged
expect-attr 8 5 $current
screen
# b finds Barbara, then Bernd; Right is one column on; the right arrow of
# the bar another.
key b
expect-at 15 4 " ILLEGAL_KEY  Position  5"
key b
expect-at 15 4 " ILLEGAL_KEY  Position  6"
key Right
expect-at 15 4 " NEW_POSITION Position 15"
click 48 13
wait 50
expect-at 15 4 " NEW_MOUSEPOS Position 24  Top  0"
key Enter
expect-at 16 4 " Chosen: Jakob"
screen
key Esc
wait 10
expect-at 9 35 "Exit Demo?"
press 33 12
SCRIPT
}

run vga 4F 1E 1F
run mda 70 0F 07
