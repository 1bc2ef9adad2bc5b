#!/usr/bin/env bash
# The guided tour in a real terminal (tmux) on vga, ega, cga and mda, from
# YES to the start-up question, with keys pressed as a user in a hurry
# would (Enter, Esc to leave the Fields form, Space to leave Key Status, a
# click on the Mouse demonstration's QUIT, EXIT in About Dialog Functions):
# the Video, Keyboard and Menu sections and the first of Dialog; there
# Ctrl-Break asks the tour's question and YES gives the main screen,
# exactly as it is drawn anew after a Ctrl-Break in a demonstration from
# the menu, which asks "Return to the main screen?"; the abandoned tour
# has no mark; its menu item starts the tour again.  Prints how long the
# tour took to get there.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
main_text="To select from the pull-down menu:"

# KEY every 0.15 s until TEXT (an extended regular expression) is on the
# screen; fails after LIMIT presses.
press_until() {
  local key=$1 text=$2 i
  for i in $(seq "${3:-600}"); do
    t capture-pane -t "$session" -p | grep -qE "$text" && return 0
    # A taller mode asks for room and takes no keys until it has it.
    if t capture-pane -t "$session" -p | grep -qF "Please enlarge it"; then
      t resize-window -t "$session" -x 80 -y 52
      sleep 0.3
    fi
    t send-keys -t "$session" "$key"
    sleep 0.15
  done
  return 1
}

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
  local adapter=$1 start seconds after_tour
  session=$session-$adapter
  t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
  sleep 0.3
  t send-keys -t "$session" "$bin --adapter=$adapter --sound=none; echo EXIT=\$?" Enter
  through_welcome y
  wait_for "  Boxes       " || fail "$adapter: the tour did not open the Video menu"
  start=$(date +%s.%N)
  press_until Enter "EMPLOYEE DATA" || fail "$adapter: the tour did not reach the Fields form"
  t resize-window -t "$session" -x 80 -y 25
  sleep 0.3
  # The closing box may be gone with the next Esc before it is seen.
  press_until Escape "To see other examples of the|KEYSTATUS DEMO" 20 || fail "$adapter: Esc did not leave the Fields form"
  press_until Enter "KEYSTATUS DEMO" || fail "$adapter: the tour did not reach Key Status"
  # The intro may be gone with the next Space before it is seen.
  press_until Space "macros of up to 32,000 keystrokes.|START/STOP the Macro definition" || fail "$adapter: the tour did not reach Macros"
  press_until Enter "MSE_LPress NO" || fail "$adapter: the tour did not reach the mouse play screen"
  sleep 0.3
  click 41 17
  wait_for "TAZU has very flexible MENU" 100 || fail "$adapter: QUIT did not end the Mouse demonstration"
  press_until Enter "OPTIONS" || fail "$adapter: the tour did not reach the last menu of the Menu demonstration"
  sleep 0.3
  t send-keys -t "$session" Enter
  # Then Space, which the menus ignore: through Menu System to About Dialog
  # Functions, and its EXIT.
  press_until Space "Dialog functions receive and return messages." || fail "$adapter: the tour did not reach About Dialog Functions"
  t send-keys -t "$session" e
  wait_for "shows what Fields2 can do." || fail "$adapter: EXIT did not end About Dialog Functions"
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  # The rest of the tour is run headless (guided_tour_vga.tzs): here it is
  # ended at the closing box of About Dialog Functions.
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
  wait_for "√ Boxes       " || fail "$adapter: the menu item did not start the tour"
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
  printf '%s: the tour to About Dialog Functions took %.1f s of real time\n' "$adapter" "$seconds"
}

on_every_adapter run_adapter
