#!/bin/bash
# A program reads drive A: with no diskette in it: the critical-error box
# says "Drive not ready!", CANCEL makes the search fail with -1, and the
# program goes on to its end.
set -u
tool="$(dirname "$1")/tools/drive_probe"
[ -x "$tool" ] || { echo "no $tool"; exit 77; }
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'TZS'
until "Drive not ready!" 100
expect-at 11 32 "Drive not ready!"
expect-at 14 27 "≡ RETRY ≡"
expect-at 14 42 "≡ CANCEL ≡"
expect-attr 14 28 70
key Esc
until "FindFirst A:\\*.* = -1, 0 entries" 100
key Enter
TZS
"$tool" --headless --script "$script" --drive=A: --adapter=vga
