#!/usr/bin/env bash
# The catalogue elements' program headless: each element chosen from the
# menu by letter or click, used by keys and mouse, and its answer on the
# status line; the screen under each pop-up comes back.  Run on a colour
# and a monochrome adapter.
set -u
bin=$(dirname "$1")/tools/lab_elements
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

run() {
  "$bin" --headless --script - --adapter="$1" <<'SCRIPT' || { echo "FAIL: elements on $1"; exit 1; }
wait 10
expect-at 23 1 "Choose an element."
# Fields: a digit refused in the name, Tab on, F10 ends.
key f
expect-at 4 24 "Name:"
type "Ada9"
key Tab
type "London"
key Enter
type "12a34"
key F10
expect-at 23 1 "Fields: key 4400h  [Ada] [London] [1234]"
expect-at 4 24 "▒▒▒▒▒"
# DialogBox: Right and Enter choose Discard; a click on Cancel.
key d
expect "≡ Save ≡  ≡ Discard ≡  ≡ Cancel ≡"
key Right
key Enter
expect-at 23 1 "DialogBox: button 1"
key d
click 50 14
wait 20
expect-at 23 1 "DialogBox: button 2"
expect-at 14 46 "▒▒▒▒▒"
# PopMenu: a click on Cherry; then Esc.
key p
expect-at 5 24 "┌────────┐"
click 28 8
wait 20
expect-at 23 1 "PopMenu: item 3"
key p
key Esc
expect-at 23 1 "PopMenu: item -1"
# TagMenu: Cheese starts tagged; Space takes it off, o tags Onions (the
# last item with the letter, as in Menu), Up and Space tag Olives.
key t
expect-at 7 25 "√Cheese"
key Space
key o
key Up
key Space
key Enter
expect-at 23 1 "TagMenu: 2 tagged: Olives Onions"
# ScrollList: End, then Enter.
key s
expect-at 4 31 " ScrollList "
key End
expect-at 13 25 "Line 40"
key Enter
expect-at 23 1 "ScrollList: 39  Line 40 of the list to scroll"
# TextWindow: a press on the down arrow, PgDn, then Esc.
key w
expect-at 4 23 "TextWindow shows text in a frame."
click 70 14
wait 20
expect-at 5 23 "Up and Down move the view a line"
key PgDn
key Esc
expect-at 23 1 "TextWindow: EXIT_KEY"
# ListManager: two names added, the first removed, the list shown.
key l
key Enter
expect-at 23 1 "ListManager: added Name 1, 1 names"
key l
key Enter
key l
key Down
key Enter
key Enter
expect-at 23 1 "ListManager: removed Name 1, 1 names"
key l
key s
expect-at 6 41 "Name 2"
key Esc
expect-at 23 1 "ListManager: chose -1, 1 names"
# FileBox2: its smaller list beside the buttons; Esc cancels.
key b
wait 10
expect "DIR:"
expect "≡ LOAD ≡"
key Esc
expect-at 23 1 "FileBox2: -1"
screen
# Quit: Stay first, then Quit.
key q
key Right
key Enter
expect-at 23 1 "Stayed."
key q
key Enter
SCRIPT
}

run vga
run mda
echo "lab_elements: every element on vga and mda"
