#!/usr/bin/env bash
# Dialog / Calendar from the main menu, headless: every date key changes
# both calendars and moves the (hidden) cursor to the other one; a click
# on the inactive calendar selects that day in both; Esc, Enter, Tab,
# Shift-Tab and a click outside both calendars each end it.
# $1: the demonstration binary.
set -u
source "$(dirname "$0")/headless_welcome.bash"
out=$({ welcome_script; cat <<'SCRIPT'
key Alt+D
until "Calendar" 50
key c
until "< OK >" 300
expect-at 10 14 "The Calendar function will display a calendar for"
key Enter
until "In spanish:" 100
expect-at 1 12 "In english:"
expect-at 23 15 "Arrow Keys DAY      PgUp/PgDn MONTH      + - YEAR"
expect-at 4 6 "║   DECEMBER            2026   ║"
expect-at 10 41 "║   DICIEMBRE           2026   ║"
# December 23 in both
expect-attr 11 21 F0
expect-attr 17 56 F0
# Right in the English one: the 24th in both, the Spanish one active
key Right
wait 5
expect-attr 11 25 F0
expect-attr 17 60 F0
expect-attr 11 21 70
expect-attr 17 56 70
screen
# PgDn in the Spanish one: January (of the same year) in both
key PgDn
wait 5
expect-at 4 6 "║   JANUARY             2026   ║"
expect-at 10 41 "║   ENERO               2026   ║"
expect-attr 11 33 F0
expect-attr 17 68 F0
screen
# + in the English one, Left in the Spanish one
key +
wait 5
key Left
wait 5
expect-at 4 6 "║   JANUARY             2027   ║"
expect-at 10 41 "║   ENERO               2027   ║"
# the Spanish one is active: a click on Friday the 8th of the English one
click 29 9
wait 20
# the mouse cursor inverts the cell it is on: the next one
expect-attr 9 30 F0
expect-attr 15 65 F0
screen
key Esc
until "To select from the pull-down menu:" 100
SCRIPT
} | "$1" --headless --script - --adapter=vga --clock=2026-12-23T10:00) || { echo "FAIL: the Calendar walk"; echo "$out"; exit 1; }
cursors=$(grep '^cursor' <<<"$out" | tr '\n' ' ')
expected="cursor 17 60 hidden cursor 11 33 hidden cursor 15 64 hidden "
if [ "$cursors" != "$expected" ]; then
  echo "FAIL: the cursor went to: $cursors (expected: $expected)"
  exit 1
fi

# Every way out: Enter, Tab, Shift-Tab, a click outside both calendars.
ways_out() {
  welcome_script
  cat <<'SCRIPT'
key Alt+D
until "Calendar" 50
key c
until "< OK >" 300
expect-attr 10 14 0F
key Enter
until "In spanish:" 100
expect-attr 1 12 07
SCRIPT
}
for way in "key Enter" "key Tab" "key Shift+Tab" "click 2 20"; do
  { ways_out; echo "$way"; echo 'until "To select from the pull-down menu:" 100'; } |
    "$1" --headless --script - --adapter=mda >/dev/null || { echo "FAIL: $way did not end it"; exit 1; }
done
echo "ok"
