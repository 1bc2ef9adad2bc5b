#!/usr/bin/env bash
# The designer in a real terminal (tmux): it starts with its status box,
# takes typed text and Alt with a title's letter, a click on the menu line
# (SGR mouse reports), draws in colour, asks before losing the changes and
# gives the terminal back as it was, exit status 0.
# usage: yox_tmux_test.sh YOX SOURCE_DIR
set -u
bin=$1
source "$2/tests/e2e/tmux_session.bash"
dir=$(mktemp -d)
trap 'cleanup; rm -rf "$dir"' EXIT

t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
t set-option -t "$session" window-size manual 2>/dev/null
sleep 0.3
t send-keys -t "$session" "cd $dir && TERM=xterm-256color $bin; echo EXIT=\$?" Enter
wait_for "STATUS BOX" || fail "no status box"
t send-keys -t "$session" "Hello, terminal"
wait_for "Hello, terminal" || fail "typed text did not show"
t capture-pane -t "$session" -p | sed -n 19p | grep -qF "CURSOR 0  15" || fail "the cursor is not shown in the status box"
t send-keys -t "$session" M-e
wait_for "Mark block" || fail "Alt+E did not open Edit"
t send-keys -t "$session" Escape
sleep 0.3
click 25 18
wait_for "Background color..." || fail "a click on Video did not open it"
t send-keys -t "$session" Escape
sleep 0.3
t send-keys -t "$session" M-x
wait_for "Quit and lose" || fail "Alt+X did not ask about the changes"
t send-keys -t "$session" y
wait_for "EXIT=0" || fail "the designer did not end with 0"
t capture-pane -t "$session" -p | grep -qF "STATUS BOX" && fail "the designer's screen was left behind"
t send-keys -t "$session" "stty -a | grep -o ' echo '" Enter
wait_for " echo " || fail "the terminal was not given back in its modes"
echo ok
