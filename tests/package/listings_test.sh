#!/usr/bin/env bash
# The two listings the YOX show prints, copied off the installed tazudemo's
# screens, build against the installed package as C (C99, linked with cc)
# and as C++, and run headless: the menu answers a hot letter and a click,
# the form takes typed input and ends on F10.  (That every name of the
# function reference is declared is the reference's own test,
# tests/reference_doc.)
# usage: listings_test.sh BUILD_DIR SOURCE_DIR CXX
set -euo pipefail
build=$1 src=$2 cxx=$3
tmp=$(mktemp -d /tmp/tazu-listings-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "listings_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
pc=$(find "$prefix" -name tazu.pc)
[ -n "$pc" ] || fail "no tazu.pc installed"
export PKG_CONFIG_PATH=$(dirname "$pc")

# --- the listings, as the installed demonstration shows them
source "$src/tests/e2e/headless_welcome.bash"
{
  welcome_script
  cat <<'SCRIPT'
key Alt+O
until "YOX Demo" 50
key y
until "TAZU's Screen Generator is a full screen Extended" 300
key Enter
until "When you start YOX" 100
key Enter
until "STATUS BOX shows" 100
key Enter
until "in the screen area." 100
key Enter
until "Each one of the Extended Ascii character" 800
key Enter
until "and many others..." 20000
key Enter
until "To This:" 1500
screen
until "Or This:" 800
screen
SCRIPT
} >"$tmp/show.tzs"
"$prefix/bin/tazudemo" --headless --script "$tmp/show.tzs" >"$tmp/screens.txt" ||
  fail "the installed tazudemo did not show the listings"
# Each screen is 25 rows and a cursor line; a listing is rows 1-23 from
# column 17, inside the frame's sides (the only characters on those rows
# that are not ASCII, so that columns are bytes once they are gone).
listing() {  # which screen (1 or 2), file
  LC_ALL=C awk -v want="$1" '/^cursor / {n++; next} n == want - 1 {row++; if (row >= 2 && row <= 24) print}' \
    "$tmp/screens.txt" | LC_ALL=C sed -e 's/^\xe2\x95\x91//' -e 's/\xe2\x95\x91$//' | cut -c17- |
    sed -e 's/ *$//' >"$2"
}
listing 1 "$tmp/screen1.c"
listing 2 "$tmp/screen2.c"
grep -q 'int Screen1(void)' "$tmp/screen1.c" || fail "no menu listing on the screen:"$'\n'"$(cat "$tmp/screen1.c")"
grep -q 'int Screen2(void)' "$tmp/screen2.c" || fail "no form listing on the screen:"$'\n'"$(cat "$tmp/screen2.c")"
cp "$tmp/screen1.c" "$tmp/screen1.cpp"
cp "$tmp/screen2.c" "$tmp/screen2.cpp"

# A program around each listing, as a user would write one: it runs the
# screen and prints what came back once the machine has stopped.
cat >"$tmp/menu.cpp" <<'CPP'
#include "screen1.cpp"
#include <cstdio>
#include "tazupc.h"
int g_choice;
int Program() { InitMouse(1); g_choice = Screen1(); return 0; }
int main(int argc, char** argv) {
  int rc = tazu::RunProgram(argc, argv, Program);
  std::printf("choice %d\n", g_choice);
  return rc;
}
CPP
cat >"$tmp/form.cpp" <<'CPP'
#include "screen2.cpp"
#include <cstdio>
#include "tazupc.h"
int g_key;
int Program() { InitMouse(1); g_key = Screen2(); return 0; }
int main(int argc, char** argv) {
  int rc = tazu::RunProgram(argc, argv, Program);
  std::printf("key %04X\n[%s]\n[%s]\n[%s]\n[%s]\n[%s]\n", g_key, Name, Address, City, Country, Phone);
  return rc;
}
CPP
# The same programs in C, as a C user writes them.
cat >"$tmp/menu.c" <<'C'
#include "screen1.c"
#include <stdio.h>
#include "tazupc.h"
int g_choice;
static int Program(void) { InitMouse(1); g_choice = Screen1(); return 0; }
int main(int argc, char** argv) {
  int rc = PC_RunProgram(argc, argv, Program);
  printf("choice %d\n", g_choice);
  return rc;
}
C
cat >"$tmp/form.c" <<'C'
#include "screen2.c"
#include <stdio.h>
#include "tazupc.h"
unsigned g_key;
static int Program(void) { InitMouse(1); g_key = Screen2(); return 0; }
int main(int argc, char** argv) {
  int rc = PC_RunProgram(argc, argv, Program);
  printf("key %04X\n[%s]\n[%s]\n[%s]\n[%s]\n[%s]\n", g_key, Name, Address, City, Country, Phone);
  return rc;
}
C
for prog in menu form; do
  # shellcheck disable=SC2046
  "$cxx" -std=c++20 -Wall -Wextra -Werror -I"$tmp" "$tmp/$prog.cpp" $(pkg-config --cflags --libs tazu) \
    -o "$tmp/$prog-cpp" 2>"$tmp/$prog.log" || fail "the $prog listing did not build as C++:"$'\n'"$(cat "$tmp/$prog.log")"
  # shellcheck disable=SC2046
  cc -std=c99 -pedantic -Wall -Wextra -Werror -I"$tmp" "$tmp/$prog.c" $(pkg-config --cflags --libs tazu) \
    -o "$tmp/$prog-c" 2>"$tmp/$prog.log" || fail "the $prog listing did not build as C:"$'\n'"$(cat "$tmp/$prog.log")"
done

run() {  # program, script text, expected output
  printf '%s\n' "$2" >"$tmp/run.tzs"
  for lang in c cpp; do
    out=$("$tmp/$1-$lang" --headless --script "$tmp/run.tzs") || fail "$1 ($lang) failed its script:"$'\n'"$out"
    [ "$out" = "$3" ] || fail "$1 ($lang) answered"$'\n'"$out"$'\n'"instead of"$'\n'"$3"
  done
}
run menu 'until "MAIN MENU"
key p' "choice 3"
# The menu answers on the press; the release would come after the end.
run menu 'until "MAIN MENU"
press 36 14' "choice 4"
# Letters only in Name (the digit is refused), Tab and Enter on, the
# mouse to Telephone, Shift-Tab back to Country, F10 to end.
run form 'until "Telephone:"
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
key F10' "key 4400
[John]
[1 Main Street]
[Springfield]
[Utopia]
[5551234]"
echo "listings_test: both listings built from the screens as C and as C++ and ran"
