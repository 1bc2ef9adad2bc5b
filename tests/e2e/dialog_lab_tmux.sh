#!/usr/bin/env bash
# Dialog / About Dialog Functions in a real terminal (tmux) on vga and mda:
# through the introduction and the SWData screen, a key, F2 and a message
# from the menu in the loop, a click on "< ESC EXIT >", and the main screen
# exactly as it was.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
main_text="To select from the pull-down menu:"
key() { t send-keys -t "$session" "$@"; sleep 0.3; }

run_adapter() {
  local adapter=$1
  start_on_adapter "$adapter"
  local before
  before=$(t capture-pane -t "$session" -p)

  key M-d
  key a
  wait_for "Dialog functions receive and return messages." || fail "$adapter: no introduction"
  key s
  wait_for "ScrollWindow has answered our INIT message" || fail "$adapter: INIT not answered"
  key Enter
  wait_for "Would you like to modify?" || fail "$adapter: no structure screen"
  key p
  wait_for "SEND DRAW MESSAGE" || fail "$adapter: no DRAW question"
  key s
  wait_for "SEND ACTIVE MESSAGE" || fail "$adapter: no ACTIVE question"
  key s
  wait_for "< ESC EXIT >" || fail "$adapter: no buttons"
  key Down
  wait_for "MESSAGE: NEW POSITION" || fail "$adapter: Down not shown"
  key F2
  wait_for "Would you like to modify?" || fail "$adapter: F2 did not open the structure screen"
  t capture-pane -t "$session" -p | grep -qF "MESSAGE: ILLEGAL KEY" || fail "$adapter: F2 not shown as ILLEGAL KEY"
  key p
  key F1
  wait_for "SELECT MESSAGE TO SEND" || fail "$adapter: F1 did not open the message menu"
  key o
  wait_for "MESSAGES RECEIVED: 4" || fail "$adapter: PAGE_DOWN's result not shown"
  click 61 25
  wait_for "To try ScrollWindow without monitoring messages," || fail "$adapter: the click did not end the loop"
  t capture-pane -t "$session" -p | grep -qF "MESSAGE: MOUSE EVENT" || fail "$adapter: the click not shown"
  key Enter
  wait_for "$main_text" || fail "$adapter: no main screen after the lab"
  sleep 0.5
  [ "$(t capture-pane -t "$session" -p)" = "$before" ] || fail "$adapter: the main screen did not come back as it was"

  key Escape
  wait_for "Exit Demo?" || fail "$adapter: no Exit Demo?"
  key y
  wait_for "EXIT=0" || fail "$adapter: the program did not end with 0"
}

on_every_adapter run_adapter vga mda
