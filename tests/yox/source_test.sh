#!/usr/bin/env bash
# The Source menu as a user works with it: objects marked with the keys
# (a menu, its colours and a hot letter, the outlines, a try of the screen,
# objects removed), the source written from the menu as the command line
# writes it, and what the generator cannot express refused in the designer
# with a message and on the command line with one line and exit status 1,
# nothing written; on a colour and on the monochrome screen.
# usage: source_test.sh YOX SOURCE_DIR
set -u
yox=$1 src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
run() {  # SCRIPT [ARGS...]: the script from standard input
  "$yox" --headless --script - "$@" >out.txt 2>err.txt || fail "$(cat err.txt) $(cat out.txt)"
}
refused() {  # DESIGN WORD: --source says WORD in one line, exits 1 and writes nothing
  "$yox" --source "$1" never.c >out.txt 2>err.txt
  local code=$?
  [ "$code" = 1 ] || fail "--source $1 gave $code, not 1: $(cat err.txt)"
  [ "$(wc -l <err.txt)" = 1 ] || fail "--source $1 said more than one line: $(cat err.txt)"
  grep -q -- "$2" err.txt || fail "--source $1 did not say '$2': $(cat err.txt)"
  [ ! -e never.c ] || fail "--source $1 wrote never.c"
}

# The menu sample's source from the Source menu, with a main: the file is
# what yox --source --main writes.
cp "$src/examples/yox/menu.yox" menu.yox
run MENU.YOX <<'TZS'
key Alt+S
until "Generate source..."
key g
until "Generate the source"
expect "File: C:\\SCREEN1.C"
key Enter
until "Add a main"
key y
until "Written:"
wait 200
key Alt+X
TZS
"$yox" --source menu.yox ref.c --main || fail "--source --main"
cmp -s screen1.c ref.c || fail "the Source menu did not write what --source --main writes: $(diff screen1.c ref.c)"
"$yox" --source menu.yox >stdout.c || fail "--source to standard output"
grep -q "^int Screen1(void)" stdout.c && ! grep -q "main" stdout.c || fail "--source without --main: $(cat stdout.c)"

# The form sample tried: its exit key said first, typed text in its buffers.
cp "$src/examples/yox/form.yox" form.yox
run FORM.YOX <<'TZS'
key Alt+S
key t
until "it ends on"
expect "K_F10."
key Enter
type "Ann"
key Tab
type "1 Main Street"
key Esc
key F10
until "Fields ended on K_F10."
expect "Name: Ann"
expect "Address: 1 Main Street"
key Enter
key Alt+X
TZS

# A menu marked on the monochrome screen: items typed, the block made the
# menu, its bar bright, the second item's hot letter changed, the outlines
# shown and hidden, the screen tried, the design saved.
run --adapter=mda <<'TZS'
key Down
key Down
key Tab
type "Yes please"
key Enter
key Enter
type "No thanks"
key Enter
key Enter
type "Maybe"
key Home
key Up
key Up
key Up
key Up
key Tab
key F7
key Down
key Down
key Down
key Down
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Enter
key Alt+S
key m
until "A menu of 3 items"
expect "Y N M"
key Ctrl+O
expect-attr 2 8 70
expect-attr 4 16 70
expect-attr 4 17 07
key Ctrl+O
expect-attr 2 8 0F
key Alt+S
key m
until "Bar color         70"
key b
until "Bright"
key b
key Up
key Up
key Left
key Alt+S
key m
until "Hot letter of the item"
key h
until "The hot letter of this item?"
type "t"
key Alt+S
key t
until "No thanks"
key t
until "MouseMenu answered 2."
expect "(No thanks)"
key Enter
key F2
type "MONO"
key Enter
until "Saved:"
wait 200
key Alt+X
TZS
"$yox" --source mono.yox mono.c || fail "--source mono.yox: $(cat err.txt)"
grep -q "{2, 8, \"Yes please\", 'Y'}," mono.c && grep -q "{4, 8, \"No thanks\",  't'}," mono.c &&
  grep -q "MouseMenu(0x0F, 0x0F, 0x0F, 3, Items, 8, 17, 2, 6)" mono.c || fail "mono.c: $(cat mono.c)"

# Objects removed: the item under the cursor, whose text stays as painting,
# then nothing left to remove there.
run MONO.YOX --adapter=mda <<'TZS'
key Down
key Down
key Tab
key Alt+S
key r
key Alt+S
key r
until "No object is under"
key Enter
key F2
until "Saved:"
wait 200
key Alt+X
TZS
"$yox" --source mono.yox >left.c || fail "--source after removing"
grep -q "MouseMenu(0x0F, 0x0F, 0x0F, 2, Items" left.c || fail "the item was not removed: $(cat left.c)"
grep -q 'WriteScreen(0x0F, 2, 8, "Yes please");' left.c || fail "the item's text went with it: $(cat left.c)"

# Refused while marking: a field of two rows, a field beside a menu, a
# screen name that is the library's.
run <<'TZS'
type "Item"
key Home
key F7
key Down
key Enter
key Alt+S
key f
until "A field is a block one row high"
key Enter
key Esc
key Ctrl+Home
key F7
key Right
key Right
key Right
key Enter
key Alt+S
key m
until "A menu of 1 items"
key F7
key Enter
key Alt+S
key f
until "with a menu or with a form"
key Enter
key Alt+S
key n
until "The screen's function"
type "Box"
key Enter
until "is a name of the library"
key Enter
key Esc
key Alt+X
key y
TZS

# Refused by the generator: a menu of more items than MouseMenu takes
# (three columns of fifty rows on the 80 x 50 screen) ...
rm -f screen1.c
run <<'TZS'
key Alt+V
key m
until "80 x 50"
key 3
key F7
key PgDn
key Enter
key f
key X
key Alt+S
key m
until "A menu of 50 items"
key Ctrl+Home
key Right
key Right
key F7
key PgDn
key Enter
key f
key X
key Alt+S
key m
until "A menu of 100 items"
key Ctrl+Home
key Right
key Right
key Right
key Right
key F7
key PgDn
key Enter
key f
key X
key Alt+S
key m
until "A menu of 150 items"
key Alt+S
key g
until "Generate the source"
key Enter
until "Add a main"
key n
until "No source"
expect "MouseMenu takes 127 at most"
key Enter
key F2
type "MANY"
key Enter
until "Saved:"
wait 200
key Alt+X
TZS
refused many.yox "a menu of 150 items: MouseMenu takes 127 at most"
[ ! -e screen1.c ] || fail "a refused source was written"

# ... and a field longer than its row, once the form is on 40 columns.
cp "$src/examples/yox/form.yox" form.yox
run FORM.YOX <<'TZS'
key Alt+V
key m
until "40 x 25"
key 4
until "the new screen?"
key y
key Alt+S
key g
until "Generate the source"
key Enter
key n
until "No source"
expect "the field Name at row 8,"
key Enter
key F2
until "Saved:"
wait 200
key Alt+X
TZS
refused form.yox "the field Name at row 8, column 27 is 30 characters long and runs past its row's end (column 39)"
[ ! -e screen2.c ] || fail "a refused source was written"
echo ok
