#!/usr/bin/env bash
# A terminal too small for the screen shows only the message asking for
# room; keys typed meanwhile are dropped, so Alt+V at 70x20 opens nothing
# that appears once the terminal is 80x25 again.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"

t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
t set-option -t "$session" window-size manual 2>/dev/null
sleep 0.3
t send-keys -t "$session" "$bin --adapter=vga; echo EXIT=\$?" Enter
through_welcome
wait_for "To select from the pull-down menu:" || fail "no main screen"
t resize-window -t "$session" -x 70 -y 20
wait_for "keys and clicks are ignored." || fail "no message at 70x20"
t send-keys -t "$session" M-v
sleep 0.5
t send-keys -t "$session" Enter
sleep 0.5
t resize-window -t "$session" -x 80 -y 25
wait_for "To select from the pull-down menu:" || fail "the main screen did not come back at 80x25"
sleep 0.5
t capture-pane -t "$session" -p | grep -q "Video Modes" && fail "Alt+V typed at 70x20 opened the Video menu"
t capture-pane -t "$session" -p | grep -q "Please enlarge" && fail "the message stayed"
# Keys reach the program again.
t send-keys -t "$session" M-v
wait_for "Video Modes" || fail "Alt+V at 80x25 did not open the Video menu"
t send-keys -t "$session" Escape
sleep 0.3
t send-keys -t "$session" Escape
wait_for "Exit Demo?" || fail "no Exit Demo?"
t send-keys -t "$session" y
wait_for "EXIT=0" || fail "the program did not end"
echo ok
