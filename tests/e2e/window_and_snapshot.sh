#!/usr/bin/env bash
# The window front end without a display and on SDL's dummy driver, and
# PNG screenshots written by a headless script, read back by a PNG reader;
# SDL2 and libpng loaded only when first used, and said to be missing in
# one line when they cannot be loaded.
# usage: window_and_snapshot.sh TAZUDEMO
set -u
demo="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No display: one line that says so, a non-zero exit, no crash.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$demo" --window >"$dir/out" 2>"$dir/err" </dev/null
code=$?
[ "$code" -ne 0 ] && [ "$code" -lt 128 ] || fail "without a display: exit $code"
[ "$(wc -l <"$dir/err")" -eq 1 ] || fail "without a display: $(cat "$dir/err")"
grep -q "window" "$dir/err" || fail "without a display: $(cat "$dir/err")"

skip=""
if grep -q "built without" "$dir/err"; then
  skip="$(cat "$dir/err")"
else
  # A display nobody serves: refused in one line rather than run on a
  # driver that draws nowhere (SDL's offscreen one, with Mesa installed).
  LSAN_OPTIONS="suppressions=$(dirname "$0")/../fixtures/lsan_libdbus.supp:print_suppressions=0" \
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 "$demo" --window >"$dir/out" 2>"$dir/err" </dev/null
  code=$?
  [ "$code" -eq 2 ] || fail "a display nobody serves: exit $code, $(cat "$dir/err")"
  [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "no display for a window" "$dir/err" ||
    fail "a display nobody serves: $(cat "$dir/err")"
  # SDL2 that cannot be loaded (a stand-in that is no library, found
  # first): one line that names it.
  sdl=$(LD_DEBUG=files env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 "$demo" --window 2>&1 </dev/null |
        sed -n 's/.*file=\(libSDL2[^ ]*\) .*dynamically loaded by.*/\1/p' | head -1)
  [ -n "$sdl" ] || fail "the window did not load SDL2 when it opened"
  mkdir -p "$dir/broken"
  : >"$dir/broken/$sdl"
  LD_LIBRARY_PATH="$dir/broken" env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 "$demo" --window \
    >"$dir/out" 2>"$dir/err" </dev/null
  code=$?
  [ "$code" -eq 2 ] && [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "$sdl.*: no window" "$dir/err" ||
    fail "SDL2 that cannot be loaded: exit $code, $(cat "$dir/err")"
  # The dummy driver: the program runs until SIGTERM ends it cleanly.
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$demo" --window --sound=none >"$dir/out" 2>"$dir/err" </dev/null &
  pid=$!
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the window front end ended by itself: $(cat "$dir/err")"
  kill -TERM "$pid"
  wait "$pid"
  code=$?
  [ "$code" -eq 143 ] || fail "SIGTERM in the window: exit $code, $(cat "$dir/err")"
fi

# Screenshots from a script: the main screen on each adapter's cells.
png_size() {  # width x height from the IHDR chunk, checked by Python's PNG-free reader
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
pos, idat, size = 8, b'', None
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    assert zlib.crc32(kind + body) == struct.unpack('>I', data[pos + 8 + n:pos + 12 + n])[0], 'bad CRC'
    if kind == b'IHDR': size = struct.unpack('>II', body[:8])
    if kind == b'IDAT': idat += body
    pos += 12 + n
w, h = size
assert len(zlib.decompress(idat)) == h * (1 + 3 * w), 'pixel data of the wrong size'
print(f'{w}x{h}')
PY
}
command -v python3 >/dev/null || { echo "skipped: no python3 to read the PNG files"; exit 77; }
for row in "vga 720x400" "ega 640x350" "mda 720x350" "cga 640x200"; do
  set -- $row
  cat >"$dir/$1.tzs" <<TZS
until "Version 3.0" 1500
snapshot $dir/$1.png
TZS
  "$demo" --headless --script "$dir/$1.tzs" --adapter="$1" >/dev/null 2>"$dir/err"
  code=$?
  if grep -q "built without" "$dir/err"; then echo "skipped: $(cat "$dir/err")"; exit 77; fi
  [ "$code" -eq 0 ] || fail "snapshot on $1: exit $code, $(cat "$dir/err")"
  size=$(png_size "$dir/$1.png") || fail "$1.png does not read as a PNG"
  [ "$size" = "$2" ] || fail "$1.png is $size, not $2"
done

# A run that shows no window, plays no sound and takes no picture loads
# neither SDL2 nor libpng (nor what they bring in); the first picture
# loads libpng, and one that cannot be loaded fails the script in a line.
printf 'until "Version 3.0" 1500\n' >"$dir/plain.tzs"
LD_DEBUG=files "$demo" --headless --script "$dir/plain.tzs" >/dev/null 2>"$dir/loaded"
grep -E "file=[^ ]*(SDL|png|X11|xcb|wayland|pulse|asound)" "$dir/loaded" && fail "loaded without being used"
png=$(LD_DEBUG=files "$demo" --headless --script "$dir/vga.tzs" 2>&1 >/dev/null |
      sed -n 's/.*file=\(libpng[^ ]*\) .*dynamically loaded by.*/\1/p' | head -1)
[ -n "$png" ] || fail "a snapshot did not load libpng"
mkdir -p "$dir/broken"
: >"$dir/broken/$png"
LD_LIBRARY_PATH="$dir/broken" "$demo" --headless --script "$dir/vga.tzs" >/dev/null 2>"$dir/err"
code=$?
[ "$code" -eq 1 ] && head -1 "$dir/err" | grep -q "snapshot: .*$png.*: no PNG screenshots" ||
  fail "libpng that cannot be loaded: exit $code, $(head -1 "$dir/err")"

# A path that cannot be written fails the script with the reason.
printf 'until "TAZU" 300\nsnapshot %s/no/such/dir/x.png\n' "$dir" >"$dir/bad.tzs"
"$demo" --headless --script "$dir/bad.tzs" >/dev/null 2>"$dir/err"
[ $? -eq 1 ] && grep -q "cannot write" "$dir/err" || fail "unwritable snapshot: $(cat "$dir/err")"

[ -z "$skip" ] || { echo "skipped: $skip"; exit 77; }
echo "ok"
