#!/usr/bin/env bash
# The Function Reference and the Tag List in a real terminal (tmux) on vga
# and mda, from their menu items: the browser ended once with Tab, Tab,
# Enter and once with a click on "< EXIT >", the tag list with Enter; each
# time the main screen comes back exactly as it was.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
main_text="To select from the pull-down menu:"

key() { t send-keys -t "$session" "$@"; sleep 0.3; }
back_to_main() {
  wait_for "$main_text" || fail "$1: no main screen"
  sleep 0.5
  [ "$(t capture-pane -t "$session" -p)" = "$before" ] || fail "$1: the main screen did not come back as it was"
}

run_adapter() {
  local adapter=$1
  start_on_adapter "$adapter"
  before=$(t capture-pane -t "$session" -p)

  key M-t
  key f
  wait_for "< EXIT >" || fail "$adapter: the Function Reference did not start"
  wait_for "Dialog functions are shown in the right window," || fail "$adapter: no help text"
  key Tab
  wait_for "Displays a calendar for a given month and year." || fail "$adapter: Tab showed no description"
  key Tab
  wait_for "Press ENTER to EXIT" || fail "$adapter: Tab did not reach EXIT"
  key Enter
  back_to_main "$adapter: Tab, Tab, Enter"

  key M-t
  key f
  wait_for "< EXIT >" || fail "$adapter: the Function Reference did not start again"
  key Down
  key Down
  key Down
  wait_for "File related functions are shown" || fail "$adapter: Down did not reach File"
  click 39 16
  back_to_main "$adapter: a click on < EXIT >"

  key M-d
  key t
  wait_for "< OK >" || fail "$adapter: the Tag List did not start"
  key Enter
  wait_for "CANCEL" || fail "$adapter: no tag list"
  key Space
  key Enter
  back_to_main "$adapter: the Tag List"

  key Escape
  wait_for "Exit Demo?" || fail "$adapter: no Exit Demo?"
  key y
  wait_for "EXIT=0" || fail "$adapter: the program did not end with 0"
}

on_every_adapter run_adapter vga mda
