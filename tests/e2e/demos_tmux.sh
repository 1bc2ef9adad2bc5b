#!/usr/bin/env bash
# Every Video and Menu demonstration from its menu item in a real terminal
# (tmux), on vga, ega, cga and mda, with Enter to speed it along: each ends
# on the main screen exactly as it was, and the item gets its check mark.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"

# Title key, item letter, a text the demonstration shows (dashes for
# spaces), its item's row in the open pull-down.
demos=(
  "M-v b Frame-Type 2"
  "M-v v Active-monitor: 3"
  "M-v w Windows-can-be 4"
  "M-v r color-for-each 5"
  "M-m m flexible-MENU 2"
  "M-m s The-MenuSystem 3"
)
main_text="To select from the pull-down menu:"

# One adapter in its own session; the four run side by side.
run_adapter() {
  local adapter=$1 d title item shows mrow back before
  start_on_adapter "$adapter"
  before=$(t capture-pane -t "$session" -p)
  for d in "${demos[@]}"; do
    read -r title item shows mrow <<<"$d"
    shows=${shows//-/ }
    t send-keys -t "$session" "$title"
    sleep 0.2
    t send-keys -t "$session" "$item"
    wait_for "$shows" || fail "$adapter: $item did not start"
    # Enter at every step until the main screen is back and stays.
    back=0
    for _ in $(seq 200); do
      # A taller mode asks for room and takes no keys until it has it.
      if t capture-pane -t "$session" -p | grep -qF "Please enlarge it"; then
        t resize-window -t "$session" -x 80 -y 52
        sleep 0.3
      fi
      t send-keys -t "$session" Enter
      sleep 0.15
      if t capture-pane -t "$session" -p | grep -qF "$main_text"; then
        t resize-window -t "$session" -x 80 -y 25
        sleep 0.3
        sleep 0.6
        if [ "$(t capture-pane -t "$session" -p)" = "$before" ]; then back=1; break; fi
      fi
    done
    [ $back = 1 ] || fail "$adapter: the main screen did not come back as it was after $item"
    t send-keys -t "$session" "$title"
    sleep 0.3
    t capture-pane -t "$session" -p | sed -n "$((mrow + 1))p" | grep -q '│√' ||
      fail "$adapter: no check mark after $item"
    t send-keys -t "$session" Escape
    sleep 0.3
  done
  t send-keys -t "$session" Escape
  wait_for "Exit Demo?" || fail "$adapter: no Exit Demo?"
  t send-keys -t "$session" y
  wait_for "EXIT=0" || fail "$adapter: the program did not end with 0"
}

on_every_adapter run_adapter
