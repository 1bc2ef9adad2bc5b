#!/usr/bin/env bash
# The guided tour in a real terminal (tmux) on vga, ega, cga and mda, from
# YES to the start-up question: the tour opens the Video menu and runs
# Boxes; there Ctrl-Break asks the tour's question and YES gives the main
# screen, exactly as it is drawn anew after a Ctrl-Break in a
# demonstration from the menu, which asks "Return to the main screen?";
# the abandoned tour has no mark; its menu item starts the tour again;
# Quit shows the ordering information the tour did not reach.  The tour's
# every step is walked headless (guided_tour_vga.tzs, guided_tour_break_mda.tzs).
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
main_text="To select from the pull-down menu:"

# Ctrl-Break and YES to the question whose last line is QUESTION; waits
# for the main screen and lets the keys still on their way go by.
break_yes() {
  t send-keys -t "$session" C-c
  wait_for "$1" 100 || fail "$adapter: Ctrl-Break did not ask \"$1\""
  sleep 0.3
  t send-keys -t "$session" y
  wait_for "$main_text" 100 || fail "$adapter: YES did not give the main screen"
  sleep 1.5
}

run_adapter() {
  local adapter=$1 after_tour
  session=$session-$adapter
  t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
  sleep 0.3
  t send-keys -t "$session" "$bin --adapter=$adapter --sound=none; echo EXIT=\$?" Enter
  through_welcome y
  wait_for "  Boxes       " || fail "$adapter: the tour did not open the Video menu"
  wait_for "B O X  D E M O" 100 || fail "$adapter: the tour did not run Boxes"
  # The tour's demonstrations one after another are walked headless
  # (guided_tour_vga.tzs); here it is ended in the first.
  break_yes "TAZU Guided Tour?"
  # The mouse where a restarted driver puts it, in the middle of the screen.
  click 41 13
  sleep 1.5
  after_tour=$(cells)

  t send-keys -t "$session" M-t
  wait_for "Quit Demo" || fail "$adapter: Alt+T did not open the TAZU menu"
  t capture-pane -t "$session" -p | sed -n 3p | grep -qF "│  TAZU Guided Tour" || fail "$adapter: the abandoned tour has a mark"
  t send-keys -t "$session" Right
  sleep 0.3
  t send-keys -t "$session" b
  wait_for "B O X  D E M O" 100 || fail "$adapter: Boxes did not start"
  break_yes "main screen?"
  [ "$(cells)" = "$after_tour" ] || fail "$adapter: the main screen after the tour is not as it is drawn"

  t send-keys -t "$session" M-t
  wait_for "Quit Demo" || fail "$adapter: Alt+T did not open the TAZU menu"
  t send-keys -t "$session" t
  wait_for "  Boxes       " || fail "$adapter: the menu item did not start the tour"
  wait_for "B O X  D E M O" 100 || fail "$adapter: the tour from the menu did not run Boxes"
  break_yes "TAZU Guided Tour?"
  [ "$(cells)" = "$after_tour" ] || fail "$adapter: the main screen after the abandoned tour is not as it is drawn"

  t send-keys -t "$session" M-t
  wait_for "Quit Demo" || fail "$adapter: Alt+T did not open the TAZU menu"
  t send-keys -t "$session" q
  # Quit shows the ordering information first: the tour did not get there.
  wait_for "< PRINT ORDER FORM >" 100 || fail "$adapter: Quit did not show the ordering information"
  sleep 0.3
  t send-keys -t "$session" Enter
  wait_for "EXIT=0" 100 || fail "$adapter: the program did not end with 0"
}

on_every_adapter run_adapter
