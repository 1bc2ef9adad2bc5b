#!/usr/bin/env bash
# Builds the pages in WEB_DIR (the emscripten build) into WEB_DIR/page, the
# folder that is served and holds only what the pages load: the
# demonstration and YOX compiled to WebAssembly with Debian's emscripten,
# the pages' files with the widget and the player from npm, the guided tour
# recorded headless by the native build, and the library's reference that
# the native build wrote beside its tazudemo, with the headers it links.
# usage: web/build.sh NATIVE_TAZUDEMO WEB_DIR JOBS
set -euo pipefail
native=$1 web=$2 jobs=${3:-4}
cd "$(dirname "$0")/.."

for tool in emcmake emcc node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "make web: needs $tool (Debian: emscripten nodejs npm; tools/setup.sh web installs them)" >&2
    exit 1
  fi
done
# Debian's emscripten finds its JavaScript helpers (acorn, terser) only
# among Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The widget and the player, as pinned in the lock file.
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$web" -j "$jobs"
page=$web/page

# The recording: the colour tour's script up to the tour's last screen,
# which stays up two seconds; the program is stopped there, so the
# recording ends on that screen and not on the exit's blank one.
tour=tests/e2e/guided_tour_vga.tzs
cast=$page/tour.cast
if [ ! -f "$cast" ] || [ "$native" -nt "$cast" ] || [ "$tour" -nt "$cast" ] || [ "$0" -nt "$cast" ]; then
  grep -q '^until "This ends our Guided Tour!"' "$tour" || { echo "web/build.sh: $tour has no end of the tour" >&2; exit 1; }
  native_abs=$(cd "$(dirname "$native")" && pwd)/$(basename "$native")
  cast_abs=$(cd "$(dirname "$cast")" && pwd)/$(basename "$cast")
  # Read from standard input in the script's folder, so that its includes
  # are found there.
  (cd "$(dirname "$tour")" &&
   { sed -n '1,/^until "This ends our Guided Tour!"/p' "$(basename "$tour")"; echo 'wait 200'; } |
   "$native_abs" --headless --script - --adapter=vga --record="$cast_abs.new")
  mv "$cast.new" "$cast"
fi
# The library's reference, as the native build writes it, and the headers
# it links.
reference=$(dirname "$native")/reference.html
[ -f "$reference" ] || { echo "web/build.sh: no $reference (the native build writes it)" >&2; exit 1; }
rm -rf "$page/include"
node web/headers.js "$reference" . "$page"

echo "The page is in $page (make web-serve serves it)"
