#!/bin/bash
# Records a macro with F10 in the macro test program, plays it with its hot
# key, and checks the keys as they reach the program.
# $1: the demonstration binary; the test program is built beside it.
set -u
program="$(dirname "$1")/tools/lab_macro"
if [ ! -x "$program" ]; then
  echo "no $program: skipped"
  exit 77
fi
"$program" --headless --script - <<'SCRIPT'
until "Keyboard macros"
key F10
until "Press the hot key"
key Alt+A
until "Recording for hot key 1E00"
type "hi!"
key F10
until "Macro 1E00 recorded: 3 keys"
expect "Typed: hi!"
# the hot key itself never arrives: its macro does
key Alt+A
until "Typed: hi!hi!"
expect-at 12 2 "  6: key 0221"
expect-at 13 2 "  5: key 1769"
expect-at 14 2 "  4: key 2368"
expect-at 15 2 "  3: key 0221"
# a second recording may not use the START/STOP key as its hot key
key F10
until "Press the hot key"
key F10
until "Idle"
key Esc
SCRIPT
