#!/usr/bin/env bash
# The real binary in a real terminal (tmux): the welcome screen skipped as
# a user who has seen it does, the main screen in colour, the
# Video menu by Alt+V and by the mouse, the way out through "Exit Demo?", and the shell back
# with a sane terminal.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"

t new-session -d -s "$session" -x 100 -y 30 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
sleep 0.3
t send-keys -t "$session" "COLORTERM=truecolor $bin; echo EXIT=\$?" Enter
through_welcome
wait_for "To select from the pull-down menu:" || fail "no main screen"
screen=$(t capture-pane -t "$session" -p)
grep -q "You will now be able to see for yourself some of TAZU's capabilties." <<<"$screen" || fail "main text not shown"
# Colours: the desktop is PC blue (0,0,170) and the text black on light grey.
colours=$(t capture-pane -t "$session" -p -e)
grep -q "48;2;0;0;170" <<<"$colours" || fail "no blue desktop"
grep -q "38;2;0;0;0" <<<"$colours" || fail "no black text"
# Alt+V opens the Video pull-down, Esc closes it again.
t send-keys -t "$session" M-v
wait_for "Video Modes" || fail "Alt+V did not open the Video menu"
t send-keys -t "$session" Escape
for _ in $(seq 50); do
  t capture-pane -t "$session" -p | grep -q "Video Modes" || break
  sleep 0.1
done
t capture-pane -t "$session" -p | grep -q "Video Modes" && fail "Esc did not close the Video menu"
# A click on the title opens it too, a click on the desktop closes it.
click 10 1
wait_for "Video Modes" || fail "a click on Video did not open its menu"
click 80 22
for _ in $(seq 50); do
  t capture-pane -t "$session" -p | grep -q "Video Modes" || break
  sleep 0.1
done
t capture-pane -t "$session" -p | grep -q "Video Modes" && fail "a click outside did not close the Video menu"
# Esc at the menu asks "Exit Demo?"; y ends the program with exit code 0.
sleep 0.2
t send-keys -t "$session" Escape
wait_for "Exit Demo?" || fail "Esc did not ask Exit Demo?"
t send-keys -t "$session" y
wait_for "EXIT=0"
t capture-pane -t "$session" -p | grep -q "EXIT=0" || fail "the program did not end with 0"
# The terminal is sane again: echo on, canonical input.
tty=$(t display -p -t "$session" '#{pane_tty}')
settings=$(stty -a -F "$tty")
grep -qw "icanon" <<<"$settings" || fail "terminal left in raw mode"
grep -qw "echo" <<<"$settings" || fail "echo left off"
t send-keys -t "$session" "echo sane-\$((6*7))" Enter
sleep 0.3
t capture-pane -t "$session" -p | grep -q "sane-42" || fail "the shell does not answer"
# Started in the background it waits for fg.  SIGTSTP gives the shell its
# terminal back; fg takes it again, drawn anew, and keys work.
pidfile=$(mktemp)
trap 'cleanup; rm -f "$pidfile"' EXIT
t send-keys -t "$session" "clear; $bin --adapter=mda & echo \$! > $pidfile; fg" Enter
through_welcome
wait_for "capabilties" || fail "no main screen after fg"
kill -TSTP "$(cat "$pidfile")" || fail "the program is not running"
wait_for "Stopped" || fail "the shell saw no stopped job"
t capture-pane -t "$session" -p | grep -q "capabilties" && fail "the program's screen is left while it is stopped"
settings=$(stty -a -F "$tty")
grep -qw "icanon" <<<"$settings" || fail "terminal left in raw mode while stopped"
t send-keys -t "$session" "clear; fg; echo JOB=\$?" Enter
wait_for "capabilties" || fail "the screen was not drawn again after fg"
t send-keys -t "$session" M-v
wait_for "Video Modes" || fail "Alt+V did nothing after fg"
t send-keys -t "$session" Escape
sleep 0.3
t send-keys -t "$session" Escape
wait_for "Exit Demo?" || fail "Esc did not ask Exit Demo? after fg"
t send-keys -t "$session" y
wait_for "JOB=0" || fail "the continued program did not end with 0"
# SIGTERM from outside: the program ends through its exit path and the
# terminal is restored all the same.
marker="--clock=2001-01-01T00:00:0$(( $$ % 10 ))"
t send-keys -t "$session" "clear; $bin --adapter=mda $marker; echo TERM=\$?" Enter
for _ in $(seq 50); do
  t capture-pane -t "$session" -p | grep -q "Version 3.0" && break
  sleep 0.1
done
pkill -TERM -f -- "$marker" || fail "the program is not running"
for _ in $(seq 50); do
  t capture-pane -t "$session" -p | grep -q "TERM=" && break
  sleep 0.1
done
t capture-pane -t "$session" -p | grep -q "TERM=143" || fail "no clean end on SIGTERM"
settings=$(stty -a -F "$tty")
grep -qw "icanon" <<<"$settings" || fail "terminal left in raw mode after SIGTERM"
echo "terminal test passed"
