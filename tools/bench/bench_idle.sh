#!/usr/bin/env bash
# CPU time a program on the virtual PC uses while it waits for a key in a
# terminal (tmux), or with --window in its own window, over SECONDS
# (default 10).  Goal: at most one wake-up a second and under 0.05% of one
# core at the demonstration's main screen, in the window as in the
# terminal.
#
#   tools/bench/bench_idle.sh [--window] [BINARY [SECONDS [PLACE]]]
#
# BINARY defaults to build/tazudemo, waiting at PLACE: menu (its main
# screen, the default), music (while the welcome tune plays) or keystatus
# (inside Key Status, which polls the keyboard flags).  Try
# build/tools/keyecho too, which polls the keyboard and the mouse (in the
# terminal).  The window runs on an X server of the bench's own (Xvfb),
# driven by xdotool, its screen read from its recording (CAST_SCREEN,
# default tests/cast_screen beside BINARY).
set -eu
window=
if [ "${1:-}" = --window ]; then window=1; shift; fi
bin="${1:-build/tazudemo}"
seconds="${2:-10}"
place="${3:-menu}"
case "$place" in menu|music|keystatus) ;; *) echo "bench_idle: no place $place (menu, music, keystatus)" >&2; exit 1 ;; esac
[ -x "$bin" ] || { echo "bench_idle: no program $bin (make build first)" >&2; exit 1; }
bin="$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")"
tmp=$(mktemp -d)

# The program in tmux, at PLACE; sets pid.
in_terminal() {
  command -v tmux >/dev/null || { echo "bench_idle: tmux is not installed" >&2; exit 1; }
  sock="tazu-bench-$$"
  T() { tmux -L "$sock" -f /dev/null "$@"; }
  trap 'T kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT

  T new-session -d -s b -x 100 -y 30 "echo \$\$ > $tmp/pid; exec $bin"
  for _ in $(seq 100); do [ -s "$tmp/pid" ] && break; sleep 0.05; done
  pid=$(cat "$tmp/pid")
  [ "$(basename "$bin")" = tazudemo ] || return 0
  # Through the welcome screen (as the tmux tests go) to the main screen.
  bench_sock=$sock
  source "$(dirname "$0")/../../tests/e2e/tmux_session.bash"
  sock=$bench_sock
  session=b
  if [ "$place" = music ]; then
    wait_for "Welcome to TAZU Library DEMO!" 150 || { echo "bench_idle: no music screen" >&2; exit 1; }
  else
    through_welcome
    wait_for "To select from the pull-down menu:" || { echo "bench_idle: no main screen" >&2; exit 1; }
  fi
  if [ "$place" = keystatus ]; then
    T send-keys -t b M-k
    sleep 0.3
    T send-keys -t b k
    wait_for "< OK >" || { echo "bench_idle: Key Status did not start" >&2; exit 1; }
    T send-keys -t b Enter
    sleep 0.3
  fi
  trap 'T kill-server 2>/dev/null || true; rm -rf "$tmp"' EXIT
}

# The demonstration in its window, at PLACE; sets pid.  What the window
# needs but the program does not is said, and nothing is measured.
in_window() {
  skip() { echo "bench_idle: the window is not measured: $*"; exit 0; }
  fail() { echo "bench_idle: $*" >&2; exit 1; }
  for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || skip "no $tool (Debian: xvfb, xdotool)"; done
  cast_screen="${CAST_SCREEN:-$(dirname "$bin")/tests/cast_screen}"
  [ -x "$cast_screen" ] || skip "no $cast_screen to read its screen (make build with libvterm-dev)"
  dir=$tmp pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$tmp"' EXIT
  source "$(dirname "$0")/../../tests/x11/x_session.bash"
  start_x
  local cast="$tmp/w.cast"
  "$bin" --window --sound=none --record="$cast" >/dev/null 2>"$tmp/w.err" &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do [ -s "$cast" ] && break; sleep 0.1; done
  grep -q "no window" "$tmp/w.err" && skip "$(cat "$tmp/w.err")"
  local id
  id=$(xdotool search --name '^tazudemo$' | tail -1)
  [ -n "$id" ] || fail "no window: $(cat "$tmp/w.err")"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  if [ "$place" = music ]; then
    await "$cast" "Welcome to TAZU Library DEMO!" 15 || fail "no music screen"
    return 0
  fi
  to_main_screen "$cast" $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  if [ "$place" = keystatus ]; then
    alt_key k
    sleep 0.3
    xdotool key k
    await "$cast" "< OK >" 5 || fail "Key Status did not start"
    xdotool key Return
    sleep 0.3
  fi
}

if [ -n "$window" ]; then in_window; else in_terminal; fi
sleep 1  # start-up is not waiting

# Nanoseconds on a CPU and context switches, summed over every thread (an
# audio library may run one of its own).
cpu_ns() {
  local total=0 t f
  for t in /proc/$pid/task/*; do
    if [ -r "$t/schedstat" ]; then
      total=$((total + $(cut -d' ' -f1 "$t/schedstat")))
    else
      f=($(sed 's/.*) //' "$t/stat"))
      total=$((total + (f[11] + f[12]) * 1000000000 / $(getconf CLK_TCK)))
    fi
  done
  echo $total
}
wakeups() { cat /proc/$pid/task/*/status | awk '/^voluntary_ctxt_switches/ {v+=$2} /^nonvoluntary_ctxt_switches/ {n+=$2} END {print v+n}'; }

c0=$(cpu_ns); w0=$(wakeups); t0=$(date +%s%N)
sleep "$seconds"
c1=$(cpu_ns); w1=$(wakeups); t1=$(date +%s%N)
kill -0 "$pid" 2>/dev/null || { echo "bench_idle: the program ended early" >&2; exit 1; }

awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v w=$((w1 - w0)) -v b="$(basename "$bin")" -v p="$place" -v win="$window" 'BEGIN {
  if (b == "tazudemo") b = b " (" p ")"
  if (win) b = b " in its window"
  printf "%s waiting %.1f s: CPU %.1f ms = %.3f%% of one core, %.1f wake-ups a second\n",
         b, t / 1e9, c / 1e6, 100 * c / t, w / (t / 1e9)
}'
