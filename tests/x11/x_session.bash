# Sourced by what runs the program on an X server of its own (the X test,
# the idle bench's window): the server, the screen read from the program's
# recording as it is made, and the way to the main screen by real key
# presses (xdotool).
# Needs: dir (a directory of the caller's), pids (killed by the caller's
# clean-up), skip and fail (each says why and exits), cast_screen.
# Sets: DISPLAY, start_x, screen, await, to_main_screen, alt_key.

# An X server on a display number nobody uses.
start_x() {
  exec {display_fd}>"$dir/display"
  Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  [ -s "$dir/display" ] || skip "Xvfb did not start: $(tail -1 "$dir/xvfb.log")"
  export DISPLAY=":$(head -1 "$dir/display")"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
  export SDL_AUDIODRIVER=dummy
}

screen() { "$cast_screen" "$1" 2>/dev/null; }
# Waits until the recording shows TEXT (or, with "!", no longer shows it).
await() {  # CAST TEXT SECONDS
  local n=$(($3 * 10)) want=0 text=$2
  [ "${text:0:1}" = "!" ] && want=1 text=${text:1}
  while [ "$n" -gt 0 ]; do
    screen "$1" | grep -qF -- "$text"
    [ $? -eq $want ] && return 0
    sleep 0.1
    n=$((n - 1))
  done
  return 1
}

# From the start to the main screen, as a user who has seen the welcome
# screen: the same steps as the headless tests' welcome.  Each key is
# pressed once the screen it answers is there, and again if the program
# was not yet reading keys (the welcome screens empty the buffer).
to_main_screen() {  # CAST X Y: where the window is, once it shows
  local steps=("Welcome to TAZU Library DEMO!|space" "Skip Music?|y" "objectives in mind:|Return"
               "50 lines video modes|Return" "Keyboard macros and many more|Return"
               "to speed-up your work!|Return" "a Guided Tour?|n" "To select from the pull-down menu:|")
  local i try
  await "$1" "${steps[0]%|*}" 20 || fail "no \"${steps[0]%|*}\" on the screen: $(screen "$1" | head -25)"
  # Keys go to the window the pointer enters (there is no window manager).
  xdotool mousemove 0 0 mousemove "$2" "$3"
  for ((i = 0; i + 1 < ${#steps[@]}; i++)); do
    for try in 1 2 3 4 5; do
      xdotool key "${steps[i]#*|}"
      await "$1" "${steps[i + 1]%|*}" 3 && break
    done
    [ "$try" -lt 5 ] || await "$1" "${steps[i + 1]%|*}" 1 ||
      fail "no \"${steps[i + 1]%|*}\" on the screen: $(screen "$1")"
  done
}
alt_key() { xdotool keydown alt; sleep 0.05; xdotool key "$1"; sleep 0.05; xdotool keyup alt; }
