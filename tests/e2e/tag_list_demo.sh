#!/usr/bin/env bash
# Dialog / Tag List from the main menu, headless, on vga and mda: three
# items tagged and confirmed with Enter are tagged again in the next run;
# tags changed and cancelled with Esc leave the confirmed ones; every run
# ends on the main screen exactly as it was.
# $1: the demonstration binary.
set -u
bin=$1
main_text="To select from the pull-down menu:"
source "$(dirname "$0")/headless_welcome.bash"

# From the main screen to the list.
open_list() {
  cat <<'SCRIPT'
key Alt+D
until "Tag List" 50
key t
until "< OK >" 300
key Enter
until "CANCEL" 100
SCRIPT
}

# $1 text colour, $2 list colour, $3 tagged colour, $4 current line colour.
script() {
  welcome_script
  cat <<SCRIPT
screen

# First run: the box, then the list with nothing tagged.
key Alt+D
until "Tag List" 50
key t
until "< OK >" 300
expect-at 7 23 "╒════"
expect-attr 7 23 $1
expect-at 8 25 "TagList displays a list of items"
expect-at 14 25 "using Fields2 function."
expect-attr 8 25 $1
key Enter
until "CANCEL" 100
expect-at 8 29 "Item # One"
expect-attr 8 29 $4
expect-attr 9 29 $2
expect-attr 14 29 $2
# One, Three and Five tagged, confirmed with Enter
key Space
key Down
key Down
key Space
key Down
key Down
key Space
wait 10
expect-attr 8 29 $3
expect-attr 10 29 $3
expect-attr 12 29 $3
expect-attr 9 29 $2
key Enter
until "$main_text" 100
screen

# Second run: the three are tagged; Two tagged, Three untagged, then Esc.
$(open_list)
expect-attr 8 29 $3
expect-attr 9 29 $2
expect-attr 10 29 $3
expect-attr 11 29 $2
expect-attr 12 29 $3
expect-attr 13 29 $2
key Down
key Space
key Down
key Space
wait 10
expect-attr 9 29 $3
expect-attr 10 29 $4
key Esc
until "$main_text" 100
screen

# Third run: still the three of the first.
$(open_list)
expect-attr 8 29 $3
expect-attr 9 29 $2
expect-attr 10 29 $3
expect-attr 12 29 $3
key Esc
until "$main_text" 100
screen
SCRIPT
}

for adapter in vga mda; do
  if [ $adapter = vga ]; then colours="0C 02 30 0A"; else colours="0F 07 70 0F"; fi
  # shellcheck disable=SC2086
  out=$(script $colours | "$bin" --headless --script - --adapter=$adapter) ||
    { echo "FAIL: $adapter: the Tag List runs"; echo "$out"; exit 1; }
  # Four main screens, each like the first.
  first=$(awk '/^cursor/{exit} 1' <<<"$out")
  grep -qF "$main_text" <<<"$first" || { echo "FAIL: $adapter: no main screen"; exit 1; }
  for n in 1 2 3; do
    later=$(awk -v n=$n '/^cursor/{k++; next} k==n' <<<"$out")
    [ "$later" = "$first" ] ||
      { echo "FAIL: $adapter: run $n did not leave the main screen as it was"; diff <(echo "$first") <(echo "$later"); exit 1; }
  done
done
echo "ok"
