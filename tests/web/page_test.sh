#!/usr/bin/env bash
# Builds the web page and tests it in headless Chromium (page_test.js);
# skipped, with the reason, where emscripten, node, npm or Chromium is
# missing (tools/setup.sh test installs them).
# usage: page_test.sh TAZUDEMO WEB_DIR
set -uo pipefail
tazudemo=$1 web=$2
root="$(cd "$(dirname "$0")/../.." && pwd)"
chromium=${CHROMIUM:-/usr/bin/chromium}
for tool in emcmake emcc node npm; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool (Debian: emscripten nodejs npm)"; exit 77; }
done
[ -x "$chromium" ] || { echo "skipped: no Chromium at $chromium (Debian: chromium)"; exit 77; }
# The page's npm packages (the widget, the player, puppeteer-core); the
# build would install them too, but a registry out of reach is a skip.
if [ ! -f "$root/web/node_modules/.package-lock.json" ] ||
   [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
  if ! (cd "$root/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error); then
    echo "skipped: npm ci could not install the page's packages (is the npm registry reachable?)"
    exit 77
  fi
fi
if ! bash "$root/web/build.sh" "$tazudemo" "$web" 4 >"$web.log" 2>&1; then
  tail -n 30 "$web.log"
  echo "the page could not be built (the whole log: $web.log)"
  exit 1
fi
mkdir -p "$web/screenshots"
exec node "$root/tests/web/page_test.js" "$web/page" "$web/screenshots"
