#!/usr/bin/env bash
# TAZU / Function Reference from the main menu, headless, on vga and mda:
# TOPICS from "Dialog functions" to "Video" shows its 39 names, and a
# FUNCTIONS cursor beyond the end of the next topic's list goes back to
# its first item; 'W' under "File" jumps to WFileBox, then WriteFile, the
# description following; double clicks on a function and on a topic do
# not end it; a click on "< EXIT >", Tab Tab Enter and Esc do, and the
# main screen comes back exactly as it was.
# $1: the demonstration binary.
set -u
bin=$1
main_text="To select from the pull-down menu:"

source "$(dirname "$0")/headless_welcome.bash"

# To the browser, the main screen printed on the way.
welcome() {
  welcome_script
  cat <<'SCRIPT'
screen
key Alt+T
until "Quit Demo" 50
key f
until "< EXIT >" 100
SCRIPT
}

# The walk through the topics; $1 the screen colour, $2 the title's and
# the FUNCTIONS bar's.
walk() {
  welcome
  cat <<SCRIPT
expect-at 0 25 "-= TAZU LIBRARY Version 3.0 =-"
expect-attr 0 25 $2
expect-attr 1 1 $1
expect-attr 24 79 $1
expect-at 17 7 "┌─────"
expect-attr 17 7 70
expect-at 2 8 "TOPICS"
expect-attr 2 8 70
expect-at 2 45 "FUNCTIONS"
expect-attr 2 45 70
expect-at 15 36 "< EXIT >"
expect-attr 15 36 70
expect-at 18 9 "Dialog functions are shown in the right window,"
expect-at 20 9 "press TAB to select function."
expect-attr 18 9 70
# the current topic and the other lines
expect-at 3 3 "Dialog functions"
expect-attr 3 3 07
expect-attr 4 3 70
expect-at 3 22 "Calendar"
expect-at 7 35 "TextWindow"
# Down to "Video": its names, 27 on the first page, the bar in its colour
key Down
key Down
key Down
key Down
key Down
key Down
key Down
wait 5
expect-attr 10 3 07
expect-attr 3 3 70
expect-at 18 9 "Video related functions are shown in the right window,"
expect-at 3 22 "BigCursor"
expect-at 11 40 "ScreenDump"
expect-at 11 58 "SetVideoPage"
expect-attr 12 22 $2
expect-attr 12 30 $2
# in FUNCTIONS, End: the last page ends with the 39th, WriteScreenLen
key Tab
key End
wait 5
expect-at 3 22 "SetVideo25"
expect-at 11 22 "WriteOffLen"
expect-at 5 40 "WriteScreenLen"
expect-attr 5 40 07
expect-at 18 9 "Writes a number of characters of a string to the screen."
# back in TOPICS, Up to "User-interface" (38 names): item 39 is gone and
# the cursor is on the first item
key Shift+Tab
key Up
wait 5
expect-at 18 9 "User-interface related functions are shown in the right window,"
expect-at 3 22 "CheckItemList"
expect-attr 3 22 07
expect-attr 5 40 70
key Tab
wait 5
expect-at 18 9 "Tells which item of an item list the mouse was clicked on."
# 'f' in TOPICS goes to "File"; 'w' in FUNCTIONS to WFileBox, again to WriteFile
key Shift+Tab
key f
wait 5
expect-attr 6 3 07
expect-at 18 9 "File related functions are shown in the right window,"
key Tab
key w
wait 5
expect-at 6 58 "WFileBox"
expect-attr 6 58 07
expect-at 18 9 "Lets the user choose a file in a window with a list of files"
expect-at 19 9 "and directories and a path field."
key w
wait 5
expect-at 7 58 "WriteFile"
expect-attr 7 58 07
expect-attr 6 58 70
expect-at 18 9 "Writes a number of bytes from a buffer to a file.               "
expect-at 19 8 "                                                                 "
screen
# a double click on RemoveDir selects it and the browser goes on
click 60 3
wait 20
expect-at 18 9 "Removes an empty directory."
click 60 3
wait 50
expect-attr 3 58 07
expect-at 18 9 "Removes an empty directory."
expect-at 15 36 "< EXIT >"
# a double click on "Keyboard" makes it current, and the browser goes on
click 5 7
wait 20
expect-at 3 22 "CheckChar"
click 5 7
wait 50
expect-attr 7 3 07
expect-at 18 9 "Keyboard related functions are shown in the right window,"
expect-at 3 22 "CheckChar"
key Down
wait 5
expect-at 18 9 "Mouse related functions are shown in the right window,"
# "Keyboard" again within the double-click time: a double click that moves
# TOPICS, and FUNCTIONS follows it
click 5 7
wait 20
expect-attr 7 3 07
expect-at 18 9 "Keyboard related functions are shown in the right window,"
expect-at 3 22 "CheckChar"
expect-at 15 36 "< EXIT >"
# a click on "< EXIT >" ends it
click 38 15
until "$main_text" 100
screen
SCRIPT
}

# Shift-Tab round the form backwards, Tab from EXIT back to TOPICS; then
# Tab, Tab, Enter: the first function's description, the EXIT prompt, out.
tabs() {
  welcome
  cat <<SCRIPT
key Shift+Tab
wait 5
expect-at 19 9 "Press ENTER to EXIT"
key Shift+Tab
wait 5
expect-at 18 9 "Displays a calendar for a given month and year."
key Shift+Tab
wait 5
expect-at 18 9 "Dialog functions are shown in the right window,"
key Shift+Tab
key Tab
wait 5
expect-at 18 9 "Dialog functions are shown in the right window,"
expect-attr 3 3 07
key Tab
wait 5
expect-at 18 9 "Displays a calendar for a given month and year."
expect-attr 3 22 07
key Tab
wait 5
expect-at 19 9 "Press ENTER to EXIT"
expect-at 18 8 "                                                                 "
key Enter
until "$main_text" 100
screen
SCRIPT
}

# Esc in FUNCTIONS ends it too.
esc() {
  welcome
  cat <<SCRIPT
key Tab
key Esc
until "$main_text" 100
screen
SCRIPT
}

# The main screen printed before the browser and after it: the same.
same_main() {
  local out=$1 what=$2
  local first second
  first=$(awk '/^cursor/{n++; next} n==0' <<<"$out")
  second=$(awk -v last="$(grep -c '^cursor' <<<"$out")" '/^cursor/{n++; next} n==last-1' <<<"$out")
  grep -qF "$main_text" <<<"$first" || { echo "FAIL: $what: no main screen before"; exit 1; }
  [ "$first" = "$second" ] || { echo "FAIL: $what: the main screen did not come back as it was"; diff <(echo "$first") <(echo "$second"); exit 1; }
}

for adapter in vga mda; do
  if [ $adapter = vga ]; then screen_attr=1F title_attr=30; else screen_attr=0F title_attr=0F; fi
  out=$(walk $screen_attr $title_attr | "$bin" --headless --script - --adapter=$adapter) ||
    { echo "FAIL: $adapter: the walk through the topics"; echo "$out"; exit 1; }
  same_main "$out" "$adapter walk"
  out=$(tabs | "$bin" --headless --script - --adapter=$adapter) ||
    { echo "FAIL: $adapter: Tab, Tab, Enter"; echo "$out"; exit 1; }
  same_main "$out" "$adapter Tab Tab Enter"
  out=$(esc | "$bin" --headless --script - --adapter=$adapter) ||
    { echo "FAIL: $adapter: Esc"; echo "$out"; exit 1; }
  same_main "$out" "$adapter Esc"
done
echo "ok"
