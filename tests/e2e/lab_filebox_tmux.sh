#!/usr/bin/env bash
# The file box test program in a real terminal (tmux) on a directory made
# here: WFileBox enters a subdirectory and goes up, FileBox cancels with a
# click on CANCEL, FileBox3 chooses a file; the terminal is sane after.
set -u
bin=$(dirname "$1")/tools/lab_filebox
[ -x "$bin" ] || { echo "no $bin"; exit 77; }
source "$(dirname "$0")/tmux_session.bash"
dir=$(mktemp -d)
trap 'cleanup; rm -rf "$dir"' EXIT
mkdir -p "$dir/DOC/SUB"
printf 'r' > "$dir/R.TXT"
printf 'xxxxxxxx' > "$dir/DOC/X.TXT"
printf 'y' > "$dir/DOC/SUB/Y.TXT"

t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
sleep 0.3
t send-keys -t "$session" "$bin --drive=C:$dir; echo EXIT=\$?" Enter
wait_for "DIR: C:\\*.*" || fail "no WFileBox"
wait_for "<DOC" || fail "C:\\ not listed"
step() {  # keys, then the text they must bring
  local want=$1
  shift
  for k in "$@"; do
    t send-keys -t "$session" "$k"
    sleep 0.15
  done
  wait_for "$want" || fail "no \"$want\" after $*"
}
step "DIR: C:\\DOC\\*.*" Tab Down Enter
step "DIR: C:\\DOC\\SUB\\*.*" End Enter
step "DIR: C:\\DOC\\*.*" Down Enter
step "WFileBox: 0  \"C:\\DOC\\X.TXT\"" x Enter
step "LOAD" Space
wait_for "R.TXT" || fail "FileBox lists nothing"
# CANCEL's caption on row 15, columns 46-55 (1-based 47-56).
click 50 16
wait_for "FileBox: -1" || fail "a click on CANCEL did not cancel"
step "Volume name" Space
step "PARENT-DIR" Tab Enter
step "FileBox3: 0  \"C:\\DOC\\X.TXT\"" Down Down Enter
t send-keys -t "$session" Escape
wait_for "EXIT=0" || fail "the program did not end with 0"
tty=$(t display -p -t "$session" '#{pane_tty}')
stty -a -F "$tty" | grep -qw icanon || fail "terminal left in raw mode"
