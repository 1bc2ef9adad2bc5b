# Sourced by the tmux tests: a private tmux server with one session, torn
# down on exit, and helpers to look at it and to wait for a text.
# Sets: session, t (tmux on the private socket), fail, wait_for, click,
# on_every_adapter, start_on_adapter.
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
session=tazu-e2e-$$
sock=tazu-e2e-$$
t() { tmux -L "$sock" "$@"; }
cleanup() { t kill-server 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; t capture-pane -t "$session" -p; exit 1; }
wait_for() {
  for _ in $(seq 50); do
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
# ($session-ADAPTER, stored in session) and waits for the main screen.
start_on_adapter() {
  local adapter=$1
  shift
  session=$session-$adapter
  t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
  sleep 0.3
  t send-keys -t "$session" "$bin --adapter=$adapter $*; echo EXIT=\$?" Enter
  wait_for "To select from the pull-down menu:" || fail "$adapter: no main screen"
  sleep 0.5
}
