#!/usr/bin/env bash
# The loop closed: designs made with the designer's keys (a table of them
# below, and the two samples) become source with `yox --source`, the source
# builds against the installed package as C (C99, cc) and as C++20 with
# -Wall -Wextra -Werror -pedantic, and the program, run headless on every
# adapter the design's mode allows, shows the screen `yox --png --running`
# pictures for the design: the same picture, byte for byte.  The menus
# answer a hot letter and a click, the forms take typed text into their
# buffers and end on their exit key, a window gives back what it covered.
# usage: programs.sh BUILD_DIR SOURCE_DIR YOX CXX
set -euo pipefail
build=$1 src=$2 yox=$3 cxx=$4
tmp=$(mktemp -d /tmp/tazu-yox-programs-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "programs: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
pc=$(find "$tmp/prefix" -name tazu.pc)
[ -n "$pc" ] || fail "no tazu.pc installed"
export PKG_CONFIG_PATH=$(dirname "$pc")
flags=$(pkg-config --cflags --libs tazu)

mkdir "$tmp/probe"
if ! "$yox" --png "$src/examples/yox/menu.yox" "$tmp/probe/p.png" 2>"$tmp/probe/err"; then
  grep -q "built without" "$tmp/probe/err" || fail "--png: $(cat "$tmp/probe/err")"
  echo "no pictures in this build: $(cat "$tmp/probe/err")"
  exit 77
fi

# --- the designer's keys, as a user presses them
keys() { for k in "$@"; do echo "key $k"; done; }
times() { local n=$1 k=$2 j; for ((j = 0; j < n; j++)); do echo "key $k"; done; }
# The cursor to (row, col) from the top left, by rows and tab stops.
at() { echo "key Ctrl+Home"; times "$1" Down; times $(($2 / 8)) Tab; times $(($2 % 8)) Right; }
# From column $1 to column $2 on the row: tab stops, then single steps.
across() {
  local c=$1
  while (((c / 8 + 1) * 8 <= $2)); do echo "key Tab"; c=$(((c / 8 + 1) * 8)); done
  times $(($2 - c)) Right
}
block() { at "$1" "$2"; echo "key F7"; times $(($3 - $1)) Down; across "$2" "$4"; echo "key Enter"; }
colour() { echo "key F6"; echo "type \"$1\""; }
mono_colour() { echo "key F6"; echo "key $1"; }  # n, r or b: normal, reverse, bright
frame() { echo "key b"; echo 'until "Asterisks"'; echo "key $1"; }
line() { echo "key l"; echo 'until "Asterisks"'; echo "key $1"; }
fill() { echo "key f"; echo "key ${1:-Space}"; }
text() { echo "type \"$1\""; }
mode() { keys Alt+V; echo 'until "Mode..."'; keys m; echo "until \"$2\""; keys "$1"; }
source_item() { keys Alt+S; echo 'until "Generate source..."'; keys "$1"; }
field() {  # row, first col, last col, buffer name (empty: as offered), class letter
  block "$1" "$2" "$1" "$3"
  source_item f
  echo 'until "buffer"'
  [ -z "$4" ] || text "$4"
  keys Enter
  echo 'until "Any character"'
  keys "$5"
}
save() { keys F2; text "$1.YOX"; keys Enter; echo 'until "Saved:"'; keys Alt+X; }

# --- the designs
design_boxes() {  # every frame type, in colours of their own, some filled, some shadowed
  local colours=(1E 4F 2A 70 5B 31 0C 9E 6F 07 3E 1F) types=(0 1 2 3 4 5 6 7 8 9 A B) i
  for i in {0..11}; do
    local r=$((1 + i / 4 * 8)) c=$((1 + i % 4 * 19))
    colour "${colours[$i]}"
    block $r $c $((r + 5)) $((c + 15))
    ((i % 3 == 0)) && fill
    frame "${types[$i]}"
    ((i % 2 == 1)) && keys s
    keys Esc
  done
  save BOXES
}
design_lines() {  # lines that join the frames they end on, cross each other, and end free
  colour 1E
  block 2 5 12 60; frame 0; keys Esc
  block 6 5 6 60; line 0; keys Esc
  block 2 30 12 30; line 0; keys Esc
  colour 4F
  block 14 10 20 40; frame 1; keys Esc
  block 17 10 17 25; line 1; keys Esc
  colour 2E
  block 3 70 20 70; line 2; keys Esc
  block 14 50 22 75; frame 4; keys Esc
  block 14 62 22 62; line 4; keys Esc
  save LINES
}
design_symbols() {  # the three symbol groups, and a row of a colour a cell
  local row=1 group c
  for group in 1 2 3; do
    colour 1F
    at $row 2; keys F4; text "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    at $((row + 1)) 2; text "abcdefghijklmnopqrstuvwxyz"
    keys F4 F5
    row=$((row + 3))
  done
  at 12 2
  for c in 1E 4F 2A 70 5B 31 0C 9E 6F 07 3E 1F 5E 2F; do colour $c; text "#"; done
  colour 0E
  at 14 2; text "A \\\"quoted\\\" \\\\ back??= and ??/ trigraphs"
  # A symbol before a hex digit, which a C escape would swallow.
  at 16 2; keys F4; text "A"; keys F4; text "A1b"
  save SYMBOLS
}
design_tall43() {  # 80 x 43 on the EGA: boxes to the last row
  mode 2 "80 x 43"
  colour 1E; block 28 10 41 70; frame 1; keys s Esc
  colour 1F; at 40 12; text "Row forty of forty-three"
  colour 4E; block 0 0 42 79; frame 0; keys Esc
  save TALL43
}
design_tall50() {  # 80 x 50 on the VGA, with a menu low on the screen
  mode 3 "80 x 50"
  colour 0E; block 36 20 48 50; fill; colour 02; frame 2; keys Esc
  colour 0A; at 40 24; text "First item"; at 42 24; text "Second item"; at 44 24; text "Third item"
  block 40 24 44 36; source_item m; echo 'until "A menu of 3 items"'
  save TALL50
}
design_mono() {  # the monochrome screen's three colours, a shadow and a form
  mono_colour b; block 2 5 20 70; frame 0; keys Esc
  mono_colour r; block 4 10 8 40; fill; frame 1; keys s Esc
  mono_colour n; at 12 10; text "Code:"
  mono_colour r; at 12 16; text "        "
  field 12 10 23 "" m
  mono_colour b; at 16 10; text "F10 ends"
  save MONO
}
design_window() {  # a window over a backdrop, with a menu in it
  colour 1F; block 0 0 24 79; frame 1; keys Esc
  at 1 2; text "The backdrop: under the window it comes back"
  colour 70; block 5 20 15 50; fill; frame 0; keys Esc
  block 5 20 15 50; source_item w
  colour 70; at 7 24; text "Open"; at 9 24; text "Close"
  colour 74; at 7 24; text "O"; at 9 24; text "C"
  block 7 24 9 30; source_item m; echo 'until "A menu of 2 items"'
  save WINDOW
}
design_painted() {  # a panel and a shade painted without boxes, texts on them, a block coloured again
  colour 4F; block 2 5 12 40; fill; keys Esc
  colour 4E; at 4 8; text "Painted by hand"; at 6 8; text "on a panel of blanks"
  colour 1B; block 14 5 20 60; keys F4; fill p; keys F4 Esc
  colour 70; block 16 10 16 30; fill; keys Esc
  colour 74; at 16 12; text "a label on the shade"
  block 6 8 6 15; keys c; text "2F"; keys Esc
  save PAINTED
}
design_popup() {  # a window over a backdrop that takes no input: the main waits for a key, then closes it
  colour 1E; at 0 0; text "Under the pop-up"
  colour 4F; block 2 2 8 30; fill; frame 1; keys s Esc
  block 2 2 9 31; source_item w
  colour 4E; at 4 5; text "Press a key"
  save POPUP
}
design_forty() {  # 40 x 25
  mode 4 "40 x 25"
  colour 3F; block 3 2 20 37; frame 3; keys s Esc
  colour 3E; at 5 5; text "Forty columns"
  save FORTY
}

colour_adapters="vga ega cga mcga"
table=(
  "boxes:vga:$colour_adapters"
  "lines:vga:$colour_adapters"
  "symbols:vga:$colour_adapters"
  "tall43:ega:ega"
  "tall50:vga:vga"
  "mono:mda:mda vga-mono ega-mono"
  "window:vga:$colour_adapters"
  "popup:vga:vga"
  "painted:vga:$colour_adapters"
  "forty:vga:$colour_adapters"
)

# --- one design: made, its source written, built, run and pictured
build_source() {  # NAME: NAME.yox to NAME-c and NAME-cpp, and its source without main builds as well
  local name=$1
  "$yox" --source "$name.yox" "$name.c" --main 2>"$name.err" || fail "$name: --source: $(cat "$name.err")"
  "$yox" --source "$name.yox" "$name-only.c" || fail "$name: --source without --main"
  cp "$name.c" "$name.cpp"
  # shellcheck disable=SC2086
  cc -std=c99 -pedantic -Wall -Wextra -Werror "$name.c" $flags -o "$name-c" 2>"$name.log" ||
    fail "$name did not build as C:"$'\n'"$(cat "$name.log")"$'\n'"$(cat "$name.c")"
  # shellcheck disable=SC2086
  "$cxx" -std=c++20 -pedantic -Wall -Wextra -Werror "$name.cpp" $flags -o "$name-cpp" 2>"$name.log" ||
    fail "$name did not build as C++:"$'\n'"$(cat "$name.log")"
  # shellcheck disable=SC2086
  cc -std=c99 -pedantic -Wall -Wextra -Werror -c "$name-only.c" $(pkg-config --cflags tazu) -o "$name-only.o" \
    2>"$name.log" || fail "$name's source without main did not build:"$'\n'"$(cat "$name.log")"
}
same_screen() {  # NAME ADAPTER
  local name=$1 adapter=$2
  "$yox" --png "$name.yox" "$name-$adapter.png" --running --adapter="$adapter" ||
    fail "$name: yox --png --running --adapter=$adapter"
  echo "snapshot $name-$adapter-run.png" >snap.tzs
  for lang in c cpp; do
    rm -f "$name-$adapter-run.png"
    "./$name-$lang" --headless --script snap.tzs --adapter="$adapter" >/dev/null ||
      fail "$name ($lang) did not run on the $adapter"
    cmp -s "$name-$adapter-run.png" "$name-$adapter.png" ||
      fail "$name ($lang) on the $adapter does not show the design's screen: $(cat "$name.c")"
  done
}
answers() {  # NAME SCRIPT EXPECTED [ADAPTER]
  printf '%s\n' "$2" >answer.tzs
  for lang in c cpp; do
    out=$("./$1-$lang" --headless --script answer.tzs --adapter="${4:-vga}") ||
      fail "$1 ($lang) failed its script:"$'\n'"$out"
    [ "$out" = "$3" ] || fail "$1 ($lang) answered"$'\n'"$out"$'\n'"instead of"$'\n'"$3"
  done
}

cd "$tmp"
for row in "${table[@]}"; do
  IFS=: read -r name made_on adapters <<<"$row"
  mkdir "$name"
  "design_$name" >"$name/make.tzs"
  (cd "$name" && "$yox" --headless --script make.tzs --adapter="$made_on" >out.txt 2>&1) ||
    fail "the designer did not make $name: $(cat "$name/out.txt")"
  mv "$name/$name.yox" "$name.yox" || fail "$name: no design saved: $(ls "$name")"
  build_source "$name"
  for adapter in $adapters; do same_screen "$name" "$adapter"; done
done
for name in menu form; do
  cp "$src/examples/yox/$name.yox" .
  build_source "$name"
  for adapter in $colour_adapters; do same_screen "$name" "$adapter"; done
done

# --- what the programs answer
answers menu 'until "MAIN MENU"
key p' "Screen1 answered 3"
# A click on an item's row, up to one cell past its text.
answers menu 'until "MAIN MENU"
press 38 16' "Screen1 answered 5"
answers tall50 'until "Third item"
press 33 44' "Screen1 answered 3"
answers tall50 'until "Third item"
key s' "Screen1 answered 2"
# Letters only in Name (the digit is refused), Tab and Enter on, the
# mouse to Telephone, Shift-Tab back to Country, F10 to end.
answers form 'until "Telephone:"
type "Jo3hn"
key Tab
type "1 Main Street"
key Enter
type "Springfield"
key Down
click 27 16
type "555-1234"
key Shift+Tab
type "Utopia"
key F10' "Screen2 answered 4400
Name [John]
Address [1 Main Street]
City [Springfield]
Country [Utopia]
Phone [5551234]"
# Esc is no exit key of the form: typed on, then F10 ends it.
answers mono 'until "F10 ends"
type "ab12"
key Esc
key F10' "Screen1 answered 4400
Code [ab12]" mda
# The window's menu answers, and the window gives the backdrop back.
answers window 'until "Close"
key c
expect-at 7 24 "               "
expect-at 5 20 "                               "
expect-at 1 2 "The backdrop: under the window it comes back"' "Screen1 answered 2"
# A screen without input waits for a key in its main, and its window
# closes: the row it covered is the backdrop again.
answers popup 'until "Press a key"
key Enter
expect-at 4 2 "                             "
expect-at 0 0 "Under the pop-up"' ""
echo "programs: ${#table[@]} designs and the two samples built as C and C++ and showed their screens"
