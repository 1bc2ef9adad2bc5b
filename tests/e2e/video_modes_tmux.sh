#!/usr/bin/env bash
# Video Modes in a real terminal (tmux, 80x30): 40 x 25 centred in the 80
# columns with the mouse mapped to it, 80 x 28 in full, 80 x 50 first too
# tall (a message) and in full once the terminal grows, then the main
# screen in 80 x 25 with nothing left below it.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
row() { t capture-pane -t "$session" -p | sed -n "$1p"; }
xs() { printf 'X%.0s' $(seq "$1"); }

t new-session -d -s "$session" -x 80 -y 30 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
t set-option -t "$session" window-size manual 2>/dev/null
sleep 0.3
t send-keys -t "$session" "COLORTERM=truecolor $bin --adapter=vga; echo EXIT=\$?" Enter
through_welcome
wait_for "To select from the pull-down menu:" || fail "no main screen"
sleep 0.3
t send-keys -t "$session" M-v
wait_for "Video Modes" || fail "no Video menu"
t send-keys -t "$session" v
wait_for "Active monitor: VGA" || fail "no mode table"
t send-keys -t "$session" Enter
wait_for "40 x 25 mode" || fail "no 40 x 25 mode"
sleep 0.2
[ "$(row 1)" = "                    $(xs 40)" ] || fail "40 columns not centred"
[ "$(row 25)" = "                    $(xs 40)" ] || fail "40 x 25 not in full"
# "< OK >" is at cells 17-22 of row 11: terminal column 21 + 17, row 12.
click 39 12
wait_for "80 x 28 mode" || fail "a click on OK in 40 columns did not go on"
sleep 0.2
[ "$(row 1)" = "$(xs 80)" ] || fail "80 x 28 does not start at the left"
[ "$(row 28)" = "$(xs 80)" ] || fail "80 x 28 not in full"
t send-keys -t "$session" Enter
wait_for "Please enlarge it" || fail "no message for a terminal too small for 80 x 50"
t resize-window -t "$session" -x 80 -y 52 || exit 77
wait_for "80 x 50 mode" || fail "80 x 50 not drawn once the terminal grew"
sleep 0.2
[ "$(row 50)" = "$(xs 80)" ] || fail "80 x 50 not in full"
t send-keys -t "$session" Enter
wait_for "To select from the pull-down menu:" || fail "no main screen after the modes"
sleep 0.5
for r in $(seq 26 52); do
  [ -z "$(row "$r" | tr -d ' ')" ] || fail "row $r left over below the 25 rows"
done
t capture-pane -t "$session" -p | grep -q "Please enlarge" && fail "the message stayed"
t send-keys -t "$session" Escape
wait_for "Exit Demo?" || fail "no Exit Demo?"
t send-keys -t "$session" y
wait_for "EXIT=0" || fail "the program did not end with 0"
echo ok
