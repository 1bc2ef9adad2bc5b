#!/usr/bin/env bash
# What the benches need beyond the build: ncurses (Debian's libncurses-dev),
# the library the renderer's byte counts are compared with, libvterm
# (libvterm-dev), the terminal the key bench reads the screen on, and the
# descriptions of the terminals it plays (ncurses-term: xterm-16color),
# which say that their erases keep the colour.
# Installed here, where it can be (as root).
set -eu
missing=()
for pkg in libncurses-dev libvterm-dev ncurses-term; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "bench_setup: ${missing[*]} not installed (and this user cannot install it): no ncurses comparison or key bench" >&2
fi
