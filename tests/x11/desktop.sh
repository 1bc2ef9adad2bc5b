#!/usr/bin/env bash
# The program as a user on an X desktop sees it, on an X server of the
# test's own (Xvfb): in xterm as it comes (TERM=xterm), in rxvt-unicode, in
# tmux and in GNU screen inside xterm as it comes, in kitty, and in its own
# window, driven by real key presses, releases, clicks and pointer moves
# (xdotool), the screen read from the program's recording as it is made.
# usage: desktop.sh TAZUDEMO CAST_SCREEN
# With TAZU_SHOTS=DIR, screenshots are left in DIR.
set -u
demo=$1 cast_screen=$2
shots=${TAZU_SHOTS:-}
skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xterm; do
  command -v "$tool" >/dev/null || skip "no $tool (Debian: xvfb, xdotool, xterm)"
done
[ -x "$cast_screen" ] || skip "no cast_screen: the recordings cannot be read without libvterm (Debian: libvterm-dev)"

dir=$(mktemp -d)
pids=()
cleanup() {
  local p
  tmux -L "tazu-x11-$$" kill-server 2>/dev/null
  command screen -S "tazu-x11-$$" -X quit >/dev/null 2>&1
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP  # stopped from outside: the clean-up still runs

source "$(dirname "$0")/x_session.bash"
start_x

shot() { [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/$1.png" 2>/dev/null; return 0; }

# The pointer to the middle of a cell of an 80x25 terminal with a border of
# 2 pixels, its window's geometry in WIDTH and HEIGHT (6x13 cells unless
# told), at X,Y on the screen.
cell() {  # X Y COL ROW
  local w=$(((${WIDTH:-484} - 4) / 80)) h=$(((${HEIGHT:-329} - 4) / 25))
  xdotool mousemove $(($1 + 2 + $3 * w + w / 2)) $(($2 + 2 + $4 * h + h / 2))
}
# Esc; with esc_nudge set, then a move of the pointer across two cells:
# GNU screen holds a lone Esc back, while it reports the mouse, until the
# next input.
esc() {
  xdotool key Escape
  if [ -n "${esc_nudge:-}" ]; then
    sleep 0.2
    cell 0 0 70 20
    cell 0 0 71 20
  fi
}
# Alt+V opens " Video " and Esc closes it again.
video_menu() {  # CAST NAME
  alt_key v
  await "$1" "Video Modes" 5 || fail "$2: Alt+V opened nothing: $(screen "$1" | head -8)"
  esc
  await "$1" "!Video Modes" 5 || fail "$2: Esc left the pull-down open"
}
leave() {  # CAST: Esc at the main screen, then YES to "Exit Demo?"
  esc
  await "$1" "Exit Demo?" 10 || fail "no \"Exit Demo?\": $(screen "$1")"
  sleep 0.3
  xdotool key y
}

# ------------------------------------------------------------------ xterm
# xterm as it comes: TERM=xterm, Alt as an 8-bit character.  Its Alt modes
# are asked for (DECRQM) before and after what runs in it.
cat >"$dir/in_xterm.sh" <<'SH'
modes_file=$1
shift
modes() {  # WHEN: the answers to DECRQM 1036 and 1039 (1 set, 2 reset)
  local m r out="$1"
  stty -echo -icanon min 0 time 20
  for m in 1036 1039; do printf '\033[?%s$p' $m; IFS= read -r -d y r; r=${r#*;}; out="$out ${r%\$}"; done
  stty sane
  echo "$out" >>"$modes_file"
}
echo "term $TERM" >"$modes_file"
modes before
"$@"
echo "exit $?" >>"$modes_file"
modes after
SH
# The modes xterm had before and after: the same, and what ran ended well.
same_modes() {  # FILE NAME
  for _ in $(seq 100); do grep -q "^after" "$1" 2>/dev/null && break; sleep 0.1; done
  grep -q "^term xterm$" "$1" || fail "$2: $(cat "$1")"
  grep -q "^exit 0$" "$1" || fail "$2: the program ended with $(grep exit "$1")"
  before=$(sed -n 's/^before//p' "$1") after=$(sed -n 's/^after//p' "$1")
  [ -n "$before" ] && [ "$before" = "$after" ] || fail "$2: xterm's Alt modes were '$before' before, '$after' after"
}
xterm -geometry 80x25+0+0 -e bash "$dir/in_xterm.sh" "$dir/modes" "$demo" --sound=none --record="$dir/x.cast" \
  >"$dir/xterm.log" 2>&1 &
pids+=($!)
to_main_screen "$dir/x.cast" 200 150
shot xterm-main
alt_key v
await "$dir/x.cast" "Video Modes" 5 || fail "xterm: Alt+V opened nothing: $(screen "$dir/x.cast" | head -8)"
shot xterm-video
xdotool key Escape
await "$dir/x.cast" "!Video Modes" 5 || fail "xterm: Esc left the pull-down open"
alt_key k
await "$dir/x.cast" "Key Status" 5 || fail "xterm: Alt+K opened nothing"
xdotool key k
await "$dir/x.cast" "The  KeyStatus function lets you" 10 || fail "xterm: no Key Status: $(screen "$dir/x.cast")"
sleep 0.3
xdotool key Return
await "$dir/x.cast" "!The  KeyStatus function lets you" 5 || fail "xterm: Key Status kept its box"
xdotool keydown ctrl
sleep 0.5
shot xterm-key-status-ctrl
xdotool keyup ctrl
xdotool key space
await "$dir/x.cast" "To select from the pull-down menu:" 10 || fail "xterm: Esc did not leave Key Status"
leave "$dir/x.cast"
same_modes "$dir/modes" xterm
echo "xterm: Alt+V opened \" Video \"; Alt modes$before before and after"

# ---------------------------------------------------------- rxvt-unicode
# Its motion reports carry the last button pressed, also after its
# release.  In the Mouse demonstration: moves a cell at a time, half a
# second apart, the last one shown with nothing after it; a right click,
# a move, a left press.
urxvt_note="rxvt-unicode: not here (Debian: rxvt-unicode)"
if command -v urxvt >/dev/null; then
  urxvt +sb -geometry 80x25+0+0 -e "$demo" --sound=none --record="$dir/u.cast" >"$dir/urxvt.log" 2>&1 &
  urxvt_pid=$!
  pids+=("$urxvt_pid")
  to_main_screen "$dir/u.cast" 200 150
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --class urxvt | tail -1)")"
  video_menu "$dir/u.cast" rxvt-unicode
  alt_key k
  await "$dir/u.cast" "Mouse" 5 || fail "rxvt-unicode: Alt+K opened nothing"
  xdotool key o
  for box in "Related  functions will permit" "SetMouseIsr function sets" "Mouse coordinates are stored" \
             "Now play with the mouse."; do
    await "$dir/u.cast" "$box" 20 && await "$dir/u.cast" "< OK >" 20 ||
      fail "rxvt-unicode: no \"$box\" with its OK: $(screen "$dir/u.cast")"
    sleep 0.3
    xdotool key Return
  done
  await "$dir/u.cast" "MSE_LPress NO" 10 || fail "rxvt-unicode: the Mouse demonstration did not start"
  for col in 10 11 12 13; do
    cell 0 0 "$col" 3
    sleep 0.5
  done
  await "$dir/u.cast" "MSE_MoveX  13" 2 ||
    fail "rxvt-unicode: the last move (column 13) is not shown: $(screen "$dir/u.cast" | grep MSE_MoveX)"
  cell 0 0 30 7
  xdotool click 3
  sleep 0.3
  cell 0 0 5 2
  await "$dir/u.cast" "MSE_MoveX  5 " 3 || fail "rxvt-unicode: the move after the right click is not shown"
  sleep 0.3
  shown=$(screen "$dir/u.cast")
  grep -qF "MSE_LPress NO" <<<"$shown" && grep -qF "MSE_RPress NO" <<<"$shown" ||
    fail "rxvt-unicode: a button is down after a right click and a move: $(grep -F "Press" <<<"$shown")"
  xdotool mousedown 1
  await "$dir/u.cast" "MSE_LPress YES" 3 || fail "rxvt-unicode: the left press is not seen"
  shown=$(screen "$dir/u.cast")
  xdotool mouseup 1
  grep -qF "MSE_LpX  5 " <<<"$shown" && grep -qF "MSE_LpY  2 " <<<"$shown" && grep -qF "MSE_RPress NO" <<<"$shown" ||
    fail "rxvt-unicode: the left press at 5,2 reads otherwise: $(grep -F MSE_ <<<"$shown")"
  alt_key m
  await "$dir/u.cast" "Quit" 5 || fail "rxvt-unicode: Alt+M opened nothing in the Mouse demonstration"
  xdotool key q
  await "$dir/u.cast" "To select from the pull-down menu:" 10 || fail "rxvt-unicode: Quit did not leave the demonstration"
  leave "$dir/u.cast"
  wait "$urxvt_pid"
  urxvt_note="rxvt-unicode: slow moves shown to the last, no button left down by its motion reports"
fi
echo "$urxvt_note"

# ------------------------------------------- tmux and GNU screen in xterm
# xterm as it comes behind a multiplexer, which keeps the request for Esc
# and the letter from it: tmux's pane gets Alt+V as U+00F6, GNU screen
# passes the request on.
for mux in tmux screen; do
  command -v "$mux" >/dev/null || { echo "$mux: not here (Debian: $mux)"; continue; }
  run="$demo --sound=none --record=$dir/$mux.cast"
  if [ "$mux" = tmux ]; then
    echo "set -g status off" >"$dir/tmux.conf"  # all 25 rows for the program
    cmd=(tmux -L "tazu-x11-$$" -f "$dir/tmux.conf" new-session "$run")
  else
    cmd=(screen -c /dev/null -S "tazu-x11-$$" sh -c "$run")
  fi
  xterm -geometry 80x25+0+0 -e bash "$dir/in_xterm.sh" "$dir/modes-$mux" "${cmd[@]}" >"$dir/xterm-$mux.log" 2>&1 &
  mux_pid=$!
  pids+=("$mux_pid")
  [ "$mux" = screen ] && esc_nudge=1
  to_main_screen "$dir/$mux.cast" 200 150
  video_menu "$dir/$mux.cast" "$mux in xterm"
  leave "$dir/$mux.cast"
  same_modes "$dir/modes-$mux" "$mux in xterm"
  wait "$mux_pid"
  echo "$mux in xterm: Alt+V opened \" Video \"${esc_nudge:+ (Esc with the next pointer move)}; xterm's Alt modes$before before and after"
  esc_nudge=
done

# ------------------------------------------------------------------ kitty
kitty_note="kitty: not here (Debian: kitty)"
if command -v kitty >/dev/null; then
  LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE -o remember_window_size=no -o initial_window_width=84c \
    -o initial_window_height=27c "$demo" --sound=none --record="$dir/k.cast" >"$dir/kitty.log" 2>&1 &
  kitty_pid=$!
  pids+=("$kitty_pid")
  for _ in $(seq 150); do [ -s "$dir/k.cast" ] || ! kill -0 "$kitty_pid" 2>/dev/null && break; sleep 0.1; done
  if [ ! -s "$dir/k.cast" ]; then
    kitty_note="kitty: could not start here ($(grep -v '^$' "$dir/kitty.log" | tail -1))"
  else
    to_main_screen "$dir/k.cast" 200 150
    alt_key v
    await "$dir/k.cast" "Video Modes" 5 || fail "kitty: Alt+V opened nothing"
    xdotool key Escape
    await "$dir/k.cast" "!Video Modes" 5 || fail "kitty: Esc left the pull-down open"
    sleep 0.5
    xdotool key alt  # a tap: press and release a few milliseconds apart
    await "$dir/k.cast" "TAZU Guided Tour" 3 || fail "kitty: the first Alt tap after Esc opened nothing"
    shot kitty-tazu
    xdotool key Escape
    await "$dir/k.cast" "!TAZU Guided Tour" 5 || fail "kitty: Esc left the pull-down open"
    leave "$dir/k.cast"
    wait "$kitty_pid"
    kitty_note="kitty: the first Alt tap after Esc opened \" TAZU \""
  fi
fi
echo "$kitty_note"

# ----------------------------------------------------------------- window
"$demo" --window --sound=none --record="$dir/w.cast" >"$dir/w.out" 2>"$dir/w.err" &
window_pid=$!
pids+=("$window_pid")
for _ in $(seq 100); do [ -s "$dir/w.cast" ] && break; sleep 0.1; done
grep -q "built without" "$dir/w.err" && skip "$(cat "$dir/w.err")"
id=$(xdotool search --name '^tazudemo$' | tail -1)
[ -n "$id" ] || fail "no window: $(cat "$dir/w.err")"
eval "$(xdotool getwindowgeometry --shell "$id")"
to_main_screen "$dir/w.cast" $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
# The middle of " Video " on the menu bar (columns 8-12 of row 0): a click
# whose press and release come together.
xdotool mousemove $((X + WIDTH * 21 / 160)) $((Y + HEIGHT / 50)) click 1
await "$dir/w.cast" "Video Modes" 5 || fail "window: a quick click on \" Video \" opened nothing"
# Destroyed from outside: it ends as a close request, with no X error.
xdotool windowclose "$id"
for _ in $(seq 50); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.1; done
wait "$window_pid"
code=$?
[ "$code" -eq 143 ] || fail "window destroyed from outside: exit $code, $(cat "$dir/w.err")"
grep -q "X Error" "$dir/w.err" && fail "window destroyed from outside: $(cat "$dir/w.err")"
echo "window: a quick click opened \" Video \"; destroyed from outside, it ended as a close request"

if [ -n "$shots" ]; then  # the CGA's welcome screen, in its 8x8 cells
  "$demo" --window --sound=none --adapter=cga >/dev/null 2>&1 &
  pids+=($!)
  sleep 2.5
  shot window-cga-welcome
fi
echo "ok"
