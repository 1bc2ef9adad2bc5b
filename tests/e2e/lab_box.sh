#!/usr/bin/env bash
# The box demo headless, on a colour and a monochrome adapter: the box
# growing and then whole with its shadow, the message box over it, a second
# message replacing only the text, and the screen given back.
set -u
bin=$(dirname "$1")/tools/lab_box
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

run() {
  local adapter=$1 shadow=$2 box=$3 message=$4
  "$bin" --headless --script - --adapter="$adapter" <<SCRIPT || { echo "FAIL: box demo on $adapter"; exit 1; }
# Two steps into the growing: a box around the centre, not yet full size.
wait 15
expect-at 3 31 "╔════════════════╗"
expect-at 12 31 "╚════════════════╝"
until "Press a key for the message box." 100
expect-at 2 10 "╔══════════════════════════════════════════════════════════╗"
expect-at 7 10 "╠"
expect-at 7 69 "╣"
expect-at 12 10 "╚"
expect-attr 5 40 $box
# The shadow in the shadow colour: right of the box and below it.
expect-attr 3 70 $shadow
expect-attr 13 70 $shadow
expect-attr 13 12 $shadow
expect-attr 13 11 $( [ "$adapter" = mda ] && echo 07 || echo 17 )
expect-at 16 2 "║   0   ║"
key Enter
expect-at 6 19 "╔════════════════════════════════════════╗"
expect-at 8 27 "This ends our Guided Tour!"
expect-at 12 19 "╚════════════════════════════════════════╝"
expect-attr 8 27 $message
expect-attr 13 61 $shadow
expect-attr 7 61 $shadow
key Enter
expect-at 8 32 "A second message"
expect-at 10 28 "replaces only the text."
expect-at 6 19 "╔"
key Enter
expect-at 7 10 "╠══════════════════════════════════════════════════════════╣"
expect-at 9 14 "Press a key for the message box."
expect-attr 13 61 $shadow
expect-attr 8 27 $box
SCRIPT
}

run vga 08 1F 4F
run mda 08 70 70
echo "box demo passed"
