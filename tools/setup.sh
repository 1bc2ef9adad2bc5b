#!/usr/bin/env bash
# Installs the Debian packages that `make run` or `make test` needs and this
# machine lacks: with apt-get when run as root, otherwise it prints the one
# line to run and stops (for what is needed) or goes on (for what is only
# missed: sound, the terminal tests, the terminal-emulator replay, the web
# page and its browser test, libFuzzer).  Every tool a step of `make test`
# runs is named here, not left to come with another package: clang and its
# run-times for the libFuzzer step, python3 (the PNG reader of the
# snapshot test), bc (the tmux walks' timings), zlib for the gzipped fonts.
# usage: tools/setup.sh run|test|web|format
set -u
case "${1:-}" in
  run)
    needed=(cmake ninja-build g++ make)
    wanted=(libsdl2-dev libpng-dev unifont console-setup-linux zlib1g-dev) ;;
  test)
    needed=(cmake ninja-build g++ make libgtest-dev googletest pkg-config)
    wanted=(tmux libsdl2-dev libvterm-dev libpng-dev unifont console-setup-linux zlib1g-dev xvfb xdotool xterm kitty
            rxvt-unicode screen emscripten chromium clang libclang-rt-dev python3 bc) ;;
  web)
    needed=(cmake ninja-build g++ make emscripten)
    wanted=(chromium) ;;
  format)  # git clang-format is a Python script
    needed=(clang-format git python3)
    wanted=() ;;
  *) echo "usage: $0 run|test|web|format" >&2; exit 2 ;;
esac
# The page's npm packages need node and npm; one installed from elsewhere
# (e.g. NodeSource, whose nodejs conflicts with Debian's npm) is kept.
if { [ "$1" = test ] || [ "$1" = web ]; } && { ! command -v node >/dev/null || ! command -v npm >/dev/null; }; then
  if [ "$1" = web ]; then needed+=(nodejs npm); else wanted+=(nodejs npm); fi
fi

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

command -v dpkg-query >/dev/null || exit 0  # not Debian: the README lists what to install
mapfile -t lack_needed < <(missing "${needed[@]}")
mapfile -t lack_wanted < <(missing "${wanted[@]}")
lack=("${lack_needed[@]}" "${lack_wanted[@]}")
[ ${#lack[@]} -eq 0 ] && exit 0

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
  echo "setup: installing ${lack[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq --no-install-recommends "${lack[@]}" >/dev/null && exit 0
  # One package that cannot be installed (a conflict) does not keep out
  # the others: what is needed together, then what is wanted one by one.
  failed=()
  if [ ${#lack_needed[@]} -gt 0 ] &&
     ! apt-get install -y -qq --no-install-recommends "${lack_needed[@]}" >/dev/null; then
    echo "setup: apt-get could not install ${lack_needed[*]}" >&2
    exit 1
  fi
  for p in "${lack_wanted[@]}"; do
    apt-get install -y -qq --no-install-recommends "$p" >/dev/null || failed+=("$p")
  done
  [ ${#failed[@]} -gt 0 ] && echo "setup: apt-get could not install ${failed[*]}; what needs them is left out" >&2
  exit 0
fi
if [ ${#lack_needed[@]} -gt 0 ]; then
  echo "setup: 'make $1' needs Debian packages this machine lacks; install them with:" >&2
  echo "  sudo apt-get install ${lack[*]}" >&2
  exit 1
fi
echo "setup: without ${lack_wanted[*]} some of it is left out (sound, the window, screenshots, the 8- and 14-row fonts, the terminal tests, the tests on an X server, the replay on libvterm, the web page's test, or libFuzzer); to have it:" >&2
echo "  sudo apt-get install ${lack_wanted[*]}" >&2
exit 0
