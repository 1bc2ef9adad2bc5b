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
if ! bash "$root/web/build.sh" "$tazudemo" "$web" 4 >"$web.log" 2>&1; then
  tail -n 30 "$web.log"
  echo "the page could not be built (the whole log: $web.log)"
  exit 1
fi
mkdir -p "$web/screenshots"
exec node "$root/tests/web/page_test.js" "$web" "$web/screenshots"
