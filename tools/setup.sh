#!/usr/bin/env bash
# Installs the Debian packages that `make run` or `make test` needs and this
# machine lacks: with apt-get when run as root, otherwise it prints the one
# line to run and stops (for what is needed) or goes on (for what is only
# missed: sound, the terminal tests, the terminal-emulator replay).
# usage: tools/setup.sh run|test
set -u
case "${1:-}" in
  run)
    needed=(cmake ninja-build g++ make)
    wanted=(libsdl2-dev libpng-dev unifont console-setup-linux) ;;
  test)
    needed=(cmake ninja-build g++ make libgtest-dev googletest pkg-config)
    wanted=(tmux libsdl2-dev libvterm-dev libpng-dev unifont console-setup-linux xvfb xdotool xterm kitty) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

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
  apt-get update -qq && apt-get install -y -qq --no-install-recommends "${lack[@]}" >/dev/null && exit 0
  echo "setup: apt-get could not install ${lack[*]}" >&2
  [ ${#lack_needed[@]} -eq 0 ] && exit 0
  exit 1
fi
if [ ${#lack_needed[@]} -gt 0 ]; then
  echo "setup: 'make $1' needs Debian packages this machine lacks; install them with:" >&2
  echo "  sudo apt-get install ${lack[*]}" >&2
  exit 1
fi
echo "setup: without ${lack_wanted[*]} some of it is left out (sound, the window, screenshots, the 8- and 14-row fonts, the terminal tests, the tests on an X server, or the replay on libvterm); to have it:" >&2
echo "  sudo apt-get install ${lack_wanted[*]}" >&2
exit 0
