#!/usr/bin/env bash
# The real binary in a real terminal (tmux): the welcome screen skipped as
# a user who has seen it does, the main screen in colour, the
# Video menu by Alt+V and by the mouse, the way out through "Exit Demo?", and the shell back
# with a sane terminal.
set -u
bin=$1
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
session=tazu-e2e-$$
sock=tazu-e2e-$$
t() { tmux -L "$sock" "$@"; }
cleanup() { t kill-server 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; t capture-pane -t "$session" -p; exit 1; }
wait_for() {
  for _ in $(seq "${2:-50}"); do
    t capture-pane -t "$session" -p | grep -qF "$1" && return 0
    sleep 0.1
  done
  return 1
}

t new-session -d -s "$session" -x 100 -y 30 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
sleep 0.3
t send-keys -t "$session" "COLORTERM=truecolor $bin; echo EXIT=\$?" Enter
# The title card for six seconds, then the music: a key asks to skip it.
wait_for "Welcome to TAZU Library DEMO!" 150 || fail "no music screen"
t send-keys -t "$session" Space
wait_for "Skip Music?" || fail "a key did not ask Skip Music?"
t send-keys -t "$session" y
wait_for "objectives in mind:" || fail "YES did not go on to the boxes"
# Enter on each box (and through the pauses between its lines) up to the
# last box, then one more for its "< OK >".
for _ in $(seq 40); do
  t capture-pane -t "$session" -p | grep -qF "to speed-up your work!" && break
  t send-keys -t "$session" Enter
  sleep 0.3
done
t send-keys -t "$session" Enter
wait_for "a Guided Tour?" || fail "no tour question"
t send-keys -t "$session" n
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
# A click on the title opens it too (SGR mouse reports, 1-based), a click
# on the desktop closes it.
click() {
  t send-keys -t "$session" -l $'\e[<0;'"$1;$2"'M'
  sleep 0.15
  t send-keys -t "$session" -l $'\e[<0;'"$1;$2"'m'
}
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
