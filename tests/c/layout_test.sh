#!/usr/bin/env bash
# The headers say the same to C and to C++: every record has the same size
# and every member the same offset, and every constant the same value.  A
# program printing them all, made from the headers themselves, is built as
# C99 and as C++20 and the two outputs are compared.
# usage: layout_test.sh CC CXX INCLUDE_DIR
set -euo pipefail
cc=$1 cxx=$2 include=$3
tmp=$(mktemp -d /tmp/tazu-layout-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "layout_test: $*" >&2; exit 1; }

headers=("$include"/tazu/*.h "$include"/tazukeys.h)
# Each record and its members, from "struct Name {" to "};", one
# "Name Member" a line: the last name of each member's declaration (before
# its ';', its '[', or in "(*Member)").
records=$(awk '
  /^struct [A-Za-z0-9_]+ \{/ { record = $2; next }
  record != "" && /^\};/ { print record; record = ""; next }
  record != "" {
    sub(/\/\/.*/, "")
    if ($0 !~ /;/) next
    line = $0
    if (match(line, /\(\*[A-Za-z0-9_]+\)/)) { print record, substr(line, RSTART + 2, RLENGTH - 3); next }
    sub(/\[.*/, "", line); sub(/;.*/, "", line)
    n = split(line, words, /[ *]+/)
    print record, words[n]
  }' "${headers[@]}")
# Every constant of TAZU_CONST(type, A = 1, B = 2).
constants=$(sed -e 's|//.*||' "${headers[@]}" | tr '\n' ' ' | grep -o 'TAZU_CONST([^;]*;' |
  sed -e 's/^TAZU_CONST([^,]*,//' -e 's/);$//' | tr ',' '\n' | sed -n 's/^ *\([A-Za-z0-9_]*\) *=.*/\1/p')
[ -n "$records" ] && [ -n "$constants" ] || fail "no records or constants found in $include"

{
  echo '#include <stddef.h>'
  echo '#include <stdio.h>'
  echo '#include "tazu.h"'
  echo '#include "tazukeys.h"'
  echo 'int main(void) {'
  while read -r record member; do
    if [ -z "$member" ]; then
      echo "  printf(\"$record %zu\\n\", sizeof($record));"
    else
      echo "  printf(\"$record.$member %zu\\n\", offsetof($record, $member));"
    fi
  done <<<"$records"
  for name in $constants; do echo "  printf(\"$name %ld\\n\", (long)$name);"; done
  echo '  return 0;'
  echo '}'
} >"$tmp/layout.c"
cp "$tmp/layout.c" "$tmp/layout.cpp"

"$cc" -std=c99 -pedantic -Wall -Wextra -Werror -I"$include" "$tmp/layout.c" -o "$tmp/layout_c" ||
  fail "the C program did not build"
"$cxx" -std=c++20 -Wall -Wextra -Werror -I"$include" "$tmp/layout.cpp" -o "$tmp/layout_cpp" ||
  fail "the C++ program did not build"
"$tmp/layout_c" >"$tmp/c.txt"
"$tmp/layout_cpp" >"$tmp/cpp.txt"
diff "$tmp/c.txt" "$tmp/cpp.txt" >"$tmp/diff.txt" || fail "C and C++ differ (< C, > C++):"$'\n'"$(cat "$tmp/diff.txt")"
echo "layout_test: $(grep -c '^[A-Za-z0-9_]* ' "$tmp/c.txt") records and constants and" \
  "$(grep -c '\.' "$tmp/c.txt") members the same in C and C++"
