#!/usr/bin/env bash
# The form test program headless: a form with a field of every kind is
# filled in; the check refuses it twice (the name missing, the code short),
# then accepts it; the tag list, both bar menus and a click on the bar are
# used.  Each screen is printed.  Run on a colour and a monochrome adapter.
set -u
bin=$(dirname "$1")/tools/lab_form
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

run() {
  "$bin" --headless --script - --adapter="$1" --clock=1992-02-10T09:00 <<'SCRIPT' || { echo "FAIL: form on $1"; exit 1; }
wait 10
expect-at 2 2 "Name"
expect-at 12 2 "Copies    ◄ 1 ►"
expect-at 16 48 "[ Extras ]    [ Check ]"
expect-at 24 2 "Check   Extras   Clear   Quit"
screen
# Refused: Tab on the empty name; then a code of two digits when Check
# is clicked: the cursor goes back into the code.
key Tab
expect-at 22 1 "The name is required."
type "Ada Lovelace"
key Tab
type "12"
click 63 16
wait 20
expect-at 22 1 "The code needs four digits."
screen
# The fourth digit fills the code and passes on to the check box.
type "34"
key Space
expect-at 5 2 "(√) Newsletter"
key Tab
key Down
expect-at 9 4 "(√) Medium"
key Tab
type "++"
expect-at 12 12 "◄ 3 ►"
key Tab
key Down
key Down
key Tab
key Down
key Tab
key Right
key Tab
# Extras: the tag list; two tagged, confirmed with Enter.
key Enter
wait 10
expect "≡ OK ≡    ≡ CANCEL ≡"
key Space
key Down
key Space
screen
key Enter
wait 10
expect-at 22 1 "Extras chosen."
# Check with the keyboard: accepted.
key Tab
key Enter
wait 10
expect-at 22 1 "Accepted: Ada Lovelace, code 1234, newsletter, Medium, 3 copies"
expect-at 23 11 "Yellow, Banana, 02/11/1992, extras: Gift wrap, Express delivery"
screen
# MouseMenu: a click on Extras, then the tag list cancelled.
key F9
wait 10
click 11 24
wait 20
expect "≡ OK ≡    ≡ CANCEL ≡"
key Esc
wait 10
expect-at 22 1 "Extras unchanged."
# Menu: the hot letter l clears the form.
key F10
wait 10
key l
wait 10
expect-at 22 1 "Cleared."
expect-at 12 12 "◄ 1 ►"
expect-at 5 2 "( ) Newsletter"
# A click on Check in the bar validates the empty form: refused.
click 2 24
wait 20
expect-at 22 1 "The name is required."
key Esc
wait 10
expect "Leave the form?"
screen
SCRIPT
}

run vga
run mda
