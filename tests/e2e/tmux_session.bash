# Sourced by the tmux tests: a private tmux server with one session, torn
# down on exit, and helpers to look at it and to wait for a text.
# Sets: session, t (tmux on the private socket), fail, wait_for (a text,
# and how many tenths of a second to wait, 50 unless told), click,
# through_welcome, on_every_adapter, start_on_adapter.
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
# A left click at a terminal cell (SGR mouse reports, 1-based).
click() {
  t send-keys -t "$session" -l $'\e[<0;'"$1;$2"'M'
  sleep 0.15
  t send-keys -t "$session" -l $'\e[<0;'"$1;$2"'m'
}
# From the program's start to the main screen as a user who has seen the
# welcome screen: the title card for six seconds, a key during the music,
# YES to "Skip Music?", Enter through each box and on its "< OK >", No to
# the tour.
through_welcome() {
  wait_for "Welcome to TAZU Library DEMO!" 150 || fail "no music screen"
  t send-keys -t "$session" Space
  wait_for "Skip Music?" || fail "a key did not ask Skip Music?"
  t send-keys -t "$session" y
  wait_for "objectives in mind:" || fail "YES did not go on to the boxes"
  # An Enter sent as the last page comes up may already take it on to the
  # tour question: look for both before each Enter.
  local screen
  for _ in $(seq 40); do
    screen=$(t capture-pane -t "$session" -p)
    grep -qF "a Guided Tour?" <<<"$screen" && break
    if grep -qF "to speed-up your work!" <<<"$screen"; then
      t send-keys -t "$session" Enter
      break
    fi
    t send-keys -t "$session" Enter
    sleep 0.3
  done
  wait_for "a Guided Tour?" || fail "no tour question"
  t send-keys -t "$session" n
}
# Runs FUNC ADAPTER for vga, ega, cga and mda side by side (each in its own
# session), prints ok when all of them pass and exits with their status.
on_every_adapter() {
  local func=$1 adapter p rc=0 pids=()
  t start-server \; set-option -g exit-empty off 2>/dev/null
  for adapter in vga ega cga mda; do
    "$func" "$adapter" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  [ $rc = 0 ] && echo ok
  exit $rc
}
# Starts $bin with the given options in an 80x25 session of its own
# ($session-ADAPTER, stored in session) and goes through the welcome
# screen to the main screen.
start_on_adapter() {
  local adapter=$1
  shift
  session=$session-$adapter
  t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
  t set-option -t "$session" window-size manual 2>/dev/null
  sleep 0.3
  t send-keys -t "$session" "$bin --adapter=$adapter $*; echo EXIT=\$?" Enter
  through_welcome
  wait_for "To select from the pull-down menu:" || fail "$adapter: no main screen"
  sleep 0.5
}
