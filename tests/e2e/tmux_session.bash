# Sourced by the tmux tests: a private tmux server with one session, torn
# down on exit, and helpers to look at it and to wait for a text.
# Sets: session, t (tmux on the private socket), fail, wait_for, click.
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
