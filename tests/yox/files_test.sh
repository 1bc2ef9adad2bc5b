#!/usr/bin/env bash
# The designer's files as a user works with them: a design saved, changed,
# kept from being lost on the way out, saved again and reopened; designs
# loaded with the file box, damaged and foreign ones refused with the
# design on the screen kept; a full disk while saving leaving the old file
# as it was; the exports written from the menu as the command line writes
# them.
# usage: files_test.sh YOX SOURCE_DIR
set -u
yox=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
run() {  # SCRIPT [ARGS...]: the script from standard input
  "$yox" --headless --script - "$@" >out.txt 2>err.txt || fail "$(cat err.txt)"
}

run <<'TZS'
type "Saved text"
key F2
until "Save the design as"
type "FIRST"
key Enter
until "Saved:"
wait 200
type "!"
key Alt+X
until "Quit and lose"
key n
key F2
until "Saved:"
wait 200
key Alt+X
TZS
[ -f first.yox ] || fail "no first.yox: $(ls)"
cp first.yox kept.yox

# Reopened from the command line: as saved, and nothing to lose on the way out.
run FIRST.YOX <<'TZS'
expect-at 0 0 "Saved text!"
expect-attr 0 1 0A
expect-attr 0 11 17
key Alt+X
TZS

# Loaded with the file box: what is not a whole design is refused, and the
# design on the screen stays.
head -c 100 first.yox >damaged.yox
echo "some notes" >notes.yox
run <<'TZS'
type "Unsaved"
key F3
until "load another design"
key y
until "DIR:"
expect "DAMAGED.YOX"
key Tab
key Enter
until "A damaged design"
key Enter
expect-at 0 0 "Unsaved"
key F3
key y
until "DIR:"
key Tab
key Down
key Down
key Down
expect "NOTES.YOX"
key Enter
until "Not a YOX design"
key Enter
expect-at 0 0 "Unsaved"
key F3
key y
until "DIR:"
key Tab
key Down
key Enter
until "Saved text!"
expect-at 0 0 "Saved text!"
key Alt+X
TZS

# A full disk while saving: the old file stays whole, nothing is left beside it.
( ulimit -f 2
  run FIRST.YOX <<'TZS'
key End
type " and more"
key F2
until "Write Error"
key Enter
key Alt+X
until "Quit and lose"
key y
TZS
) || exit 1
cmp -s first.yox kept.yox || fail "the old file was changed by a save that failed"
ls | grep -qi '\$\$\$' && fail "a temporary file was left: $(ls)"

# Save as onto another file asks first; NO writes nothing.
run FIRST.YOX <<'TZS'
key F6
type "4E"
type "X"
key Alt+M
key a
until "Save the design as"
type "NOTES"
key Enter
until "Replace it?"
key n
key Alt+X
key y
TZS
[ "$(cat notes.yox)" = "some notes" ] || fail "notes.yox was replaced after NO"

# A monochrome design: saved and reopened on the monochrome adapter; a
# colour screen has no mode for it and refuses it, the design kept.
run --adapter=mda <<'TZS'
type "mono"
key F2
until "Save the design as"
type "MONO"
key Enter
until "Saved:"
wait 200
key Alt+X
TZS
run MONO.YOX --adapter=mda <<'TZS'
expect-at 0 0 "mono"
expect-attr 0 1 0F
key Alt+X
TZS
run <<'TZS'
type "colour"
key F3
key y
until "DIR:"
key Tab
key Down
key Down
key Down
key Enter
until "This adapter has no mode"
key Enter
expect-at 0 0 "colour"
key Alt+X
key y
TZS

# The exports from the menu are what the command line writes.
run FIRST.YOX <<'TZS'
key Alt+M
key d
until "Export the screen-dump array"
expect "C:\\FIRST.DMP"
key Enter
until "Written:"
wait 200
key Alt+M
key c
until "Export the array as C source"
key Enter
until "Written:"
wait 200
key Alt+X
TZS
mkdir ref
"$yox" --dump first.yox ref/first.dmp || fail "--dump"
"$yox" --dump-c first.yox ref/FIRST.C || fail "--dump-c"
cmp -s first.dmp ref/first.dmp || fail "the exported dump is not --dump's"
cmp -s first.c ref/FIRST.C || fail "the exported C source is not --dump-c's"
grep -q "const unsigned char FIRST\[4025\]" first.c || fail "first.c: $(head -3 first.c)"
echo ok
