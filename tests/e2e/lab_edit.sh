#!/usr/bin/env bash
# The LineEditor test program headless, on a colour and a monochrome
# adapter: a long name scrolled sideways, a telephone number and a date
# typed into their templates, the telephone field picked with the mouse,
# a digit deleted and one inserted after Ins.  The screens are printed.
set -u
bin=$(dirname "$1")/tools/lab_edit
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

run() {
  local adapter=$1 input=$2
  "$bin" --headless --script - --adapter="$adapter" <<SCRIPT || { echo "FAIL: edit demo on $adapter"; exit 1; }
wait 10
expect-at 7 13 "Telephone:  (   )   -    "
expect-at 9 13 "Date:         /  /  "
expect-attr 7 25 $input
# The BIOS's Insert is off at power-on, so the fields start overwriting.
screen
# 37 characters in 30 cells: the area shows them from index 8.
type "Katherine Johnson of Hampton Virginia"
wait 10
expect-at 14 11 "NEW_POSITION      Cursor 37  ColOffset  8"
expect-at 5 25 "e Johnson of Hampton Virginia "
key Home
expect-at 5 25 "Katherine Johnson of Hampton V"
# The telephone field: digits only, the brackets and the dash skipped; the
# last digit fills it and passes on to the date.
key Tab
key x
expect-at 14 11 "ILLEGAL_KEY       Cursor  1"
type "5551234567"
wait 10
expect-at 7 25 "(555)123-4567"
expect-at 14 11 "BUFFER_END        Cursor 12"
type "241226"
wait 10
expect-at 9 25 "24/12/26"
screen
# Back to the telephone field by mouse, on index 6; Del closes up to the
# dash, Ins switches to inserting (the keyboard flag with it), and 9 goes
# in before the 3.
move 31 7
press 31 7
wait 20
release 31 7
wait 10
key Del
key Ins
type "9"
wait 10
expect-at 7 25 "(555)193-4567"
expect-at 14 11 "NEW_POSITION      Cursor  7  ColOffset  0  Changed 1"
expect-at 15 11 "Insert on   keyboard flag on"
expect-at 18 11 "Telephone: \"(555)193-4567\""
screen
key Esc
SCRIPT
}

run vga 30
run mda 70
