#!/usr/bin/env bash
# The terminal front end for real, in tmux: keys (Alt, F-keys, arrows, Esc),
# a mouse click, pasted text; Ctrl+C and SIGTERM end the program with the
# terminal given back (alternate screen, mouse and keypad modes off).
set -u
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }
keyecho="$(dirname "$1")/tools/keyecho"
[ -x "$keyecho" ] || { echo "no keyecho next to $1"; exit 1; }

sock="tazu-input-$$"
tmp=$(mktemp -d)
T() { tmux -L "$sock" -f /dev/null "$@"; }
trap 'T kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

screen() { T capture-pane -p -t t; }
fail() { echo "FAIL: $*"; echo "--- the pane:"; screen; exit 1; }
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "\"$1\" did not appear"
}
flag() { T display -p -t t "#{$1}"; }
start() {
  rm -f "$tmp/rc" "$tmp/pid"
  # The shell keeps the pane open after the program and notes its exit code.
  local cmd="$keyecho </dev/tty & echo \$! > $tmp/pid; wait \$!; echo \$? > $tmp/rc; sleep 60"
  T respawn-pane -k -t t "$cmd" 2>/dev/null || T new-session -d -s t -x 100 -y 30 "$cmd"
  wait_for "Key: 0000"
  [ "$(flag alternate_on)" = 1 ] || fail "not on the alternate screen"
  [ -s "$tmp/pid" ] || fail "no process id"
}
ended_with() {
  for _ in $(seq 100); do
    [ -s "$tmp/rc" ] && break
    sleep 0.05
  done
  [ -s "$tmp/rc" ] || fail "the program did not end"
  [ "$(cat "$tmp/rc")" = "$1" ] || fail "exit status $(cat "$tmp/rc"), not $1"
  [ "$(flag alternate_on)" = 0 ] || fail "still on the alternate screen"
  [ "$(flag mouse_any_flag)$(flag mouse_sgr_flag)" = 00 ] || fail "mouse reporting left on"
  [ "$(flag keypad_flag)" = 0 ] || fail "application keypad left on"
}

start
[ "$(flag mouse_any_flag)$(flag mouse_sgr_flag)" = 11 ] || fail "mouse reporting is not on"
key() {
  T send-keys -t t "$1"
  wait_for "Key: $2  keys: $3"
}
key M-x 2D00 1
key M-1 7800 2
key F1 3B00 3
key S-F2 5500 4
key F10 4400 5
key C-Left 7300 6
key Up 4800 7
key Escape 011B 8
key a 1E61 9
# A click at column 10, row 5 (SGR report: 1-based).
T send-keys -t t -H 1b 5b 3c 30 3b 31 31 3b 36 4d
wait_for "Mouse: col 10 row 5 buttons 1"
wait_for "last 03 at col 10 row 5"
T send-keys -t t -H 1b 5b 3c 30 3b 31 31 3b 36 6d
wait_for "Mouse: col 10 row 5 buttons 0"
wait_for "last 04 at col 10 row 5"
# Pasted text arrives as typed keys, without the paste markers.
T set-buffer "hi"
T paste-buffer -p -t t
wait_for "Key: 1769  keys: 11"
T send-keys -t t C-c
ended_with 130

start
kill -TERM "$(cat "$tmp/pid")"
ended_with 143
echo ok
