#!/usr/bin/env bash
# The designer in a window of its own on an X server of the test's own
# (Xvfb): keys pressed by xdotool type and open a menu, and SIGTERM ends it
# through its normal way out, the changes kept in RESCUE.YOX.  The screen
# is read from the program's recording as it is made.
# usage: window_test.sh YOX SOURCE_DIR
set -u
yox=$1 src=$2
cast_screen=$(dirname "$yox")/tests/cast_screen
skip() { echo "skipped: $*"; exit 77; }
for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || skip "no $tool (Debian: xvfb, xdotool)"; done
[ -x "$cast_screen" ] || skip "no cast_screen (built with libvterm)"
dir=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; "$cast_screen" "$dir/yox.cast" 2>/dev/null; cat "$dir/err" 2>/dev/null; exit 1; }

# The X server and the screen read from the recording, as the X test has them.
source "$src/tests/x11/x_session.bash"
start_x
export LSAN_OPTIONS="suppressions=$src/tests/fixtures/lsan_libdbus.supp:print_suppressions=0"

(cd "$dir" && exec "$yox" --window --sound=none --record="$dir/yox.cast") 2>"$dir/err" &
yox_pid=$!
pids+=($yox_pid)
await "$dir/yox.cast" "STATUS BOX" 20 || { grep -q "built without\|no display" "$dir/err" && skip "$(cat "$dir/err")"; fail "no status box"; }
window=""
for _ in $(seq 50); do
  window=$(xdotool search --pid "$yox_pid" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window"
xdotool windowfocus "$window" 2>/dev/null
xdotool type --window "$window" "Window"
await "$dir/yox.cast" "CURSOR 0  6" 10 || fail "typing did not reach the designer"
xdotool key --window "$window" alt+e
await "$dir/yox.cast" "Mark block" 10 || fail "Alt+E did not open Edit"
xdotool key --window "$window" Escape
kill -TERM "$yox_pid"
wait "$yox_pid"
code=$?
[ "$code" = 143 ] || fail "SIGTERM in the window: exit $code"
grep -qF "they are in C:\\RESCUE.YOX" "$dir/err" || fail "the changes were not kept: $(cat "$dir/err")"
[ -f "$dir/rescue.yox" ] || fail "no rescue.yox: $(ls "$dir")"
echo ok
