#!/usr/bin/env bash
# The headless script's mouse, shift-key and Ctrl-Break commands, run on
# keyecho (built next to the program).
set -u
keyecho="$(dirname "$1")/tools/keyecho"
fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
[ -x "$keyecho" ] || { echo "no keyecho next to $1"; exit 1; }

"$keyecho" --headless --script "$fixtures/keyecho_input.tzs" >/dev/null || exit 1

# Ctrl-Break before the program traps it: DOS's default INT 23h ends it.
printf 'key b\nbreak\n' | "$keyecho" --headless --script - >/dev/null
rc=$?
[ "$rc" -eq 130 ] || { echo "Ctrl-Break ended keyecho with $rc, not 130"; exit 1; }

# Without a mouse, clicks reach nobody.
printf 'until "Mouse: none"\nclick 1 1\nexpect "Mouse: none"\n' |
  "$keyecho" --headless --no-mouse --script - >/dev/null || exit 1

# A cell off the screen is an error of the script.
out=$(printf 'click 80 3\n' | "$keyecho" --headless --script - 2>&1)
[ $? -eq 1 ] && grep -q "no cell at column 80" <<<"$out" || { echo "bad click accepted: $out"; exit 1; }
echo ok
