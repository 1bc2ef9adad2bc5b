#!/usr/bin/env bash
# What the benches need beyond the build: ncurses (Debian's libncurses-dev),
# the library the renderer's byte counts are compared with.  Installed here,
# where it can be (as root), and nowhere else: the tests do not need it.
set -eu
pkg=libncurses-dev
if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "$pkg" >/dev/null
else
  echo "bench_setup: $pkg is not installed (and this user cannot install it): no ncurses comparison" >&2
fi
