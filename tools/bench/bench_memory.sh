#!/usr/bin/env bash
# Peak memory (the most resident at once, VmHWM) and the shared libraries
# loaded, read from /proc while the program waits at its main screen:
# in a terminal (tmux) without sound and with it, headless, and in its
# window (on an X server of its own, at the welcome screen, when Xvfb is
# there).  Goal: the terminal without sound loads what a terminal program
# needs and stays at or under vim's 6.3 MB.
#
#   tools/bench/bench_memory.sh [BINARY]
set -eu
bin="${1:-build/tazudemo}"
[ -x "$bin" ] || { echo "bench_memory: no program $bin (make build first)" >&2; exit 1; }
bin="$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")"
here="$(cd "$(dirname "$0")/../.." && pwd)"
tmp=$(mktemp -d)
pids=()
have_tmux=0
if command -v tmux >/dev/null; then
  have_tmux=1
  source "$here/tests/e2e/tmux_session.bash"  # t, wait_for, through_welcome
  sock="tazu-bench-mem-$$" session=m
fi
bench_cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ $have_tmux = 1 ]; then t kill-server 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap bench_cleanup EXIT

# The shared objects mapped into a process, by file name.
libraries() { awk '$6 ~ /\.so/ { n = split($6, p, "/"); print p[n] }' "/proc/$1/maps" | sort -u; }
report() {  # MODE PID
  local kb libs
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$2/status")
  libs=$(libraries "$2")
  awk -v m="$1" -v kb="$kb" -v n="$(wc -l <<<"$libs")" 'BEGIN {
    printf "memory, %-30s peak %5.1f MB, %2d shared libraries\n", m ":", kb / 1024, n }'
  [ "$1" = "terminal, no sound" ] && echo "  loaded: $(tr '\n' ' ' <<<"$libs")"
  return 0
}

# In tmux, through the welcome screen to the main screen (or, for another
# program, a second after it started).
terminal() {  # MODE PROGRAM ARGS...
  local mode=$1 program=$2
  shift 2
  if [ $have_tmux = 0 ]; then echo "memory, $mode: skipped, no tmux"; return; fi
  rm -f "$tmp/pid"
  t -f /dev/null new-session -d -s m -x 100 -y 30 "echo \$\$ > $tmp/pid; exec $program $*"
  for _ in $(seq 100); do [ -s "$tmp/pid" ] && break; sleep 0.05; done
  if [ "$program" != "$bin" ]; then
    sleep 1
    report "$mode" "$(cat "$tmp/pid")"
    t kill-server 2>/dev/null || true
    return
  fi
  through_welcome
  wait_for "To select from the pull-down menu:" || fail "no main screen"
  sleep 0.5
  report "$mode" "$(cat "$tmp/pid")"
  t kill-server 2>/dev/null || true
}

# Headless to the main screen, then screens printed into a pipe nobody
# reads: the program blocks there, still running, to be looked at.
headless() {
  {
    echo "include $here/tests/e2e/common/main_screen.tzs"
    for _ in $(seq 200); do echo screen; done
  } >"$tmp/blocked.tzs"
  mkfifo "$tmp/out"
  "$bin" --headless --script "$tmp/blocked.tzs" --sound=none >"$tmp/out" 2>/dev/null &
  local pid=$!
  pids+=("$pid")
  exec {hold}<"$tmp/out"
  local last="" now
  for _ in $(seq 100); do  # until it is blocked on the pipe
    sleep 0.1
    now=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
    [ "$now" = "$last" ] && [ "$(cat "/proc/$pid/wchan" 2>/dev/null)" = pipe_write ] && break
    last=$now
  done
  report "headless" "$pid"
  exec {hold}<&-
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# In its window on an X server of its own, at the welcome screen.
window() {
  if ! command -v Xvfb >/dev/null; then echo "memory, window: skipped, no Xvfb (Debian: xvfb)"; return; fi
  exec {display_fd}>"$tmp/display"
  Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  [ -s "$tmp/display" ] || { echo "memory, window: skipped, Xvfb did not start"; return; }
  DISPLAY=":$(head -1 "$tmp/display")" WAYLAND_DISPLAY= "$bin" --window >/dev/null 2>&1 &
  local pid=$!
  pids+=("$pid")
  sleep 4
  if kill -0 "$pid" 2>/dev/null; then report "window (welcome screen)" "$pid"
  else echo "memory, window: skipped, no window opened"; fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

terminal "terminal, no sound" "$bin" --sound=none
terminal "terminal, sound" "$bin"
headless
window
# For comparison: vim without its start-up files.
if command -v vim >/dev/null; then terminal "vim -u NONE (for comparison)" vim -u NONE -i NONE; fi
