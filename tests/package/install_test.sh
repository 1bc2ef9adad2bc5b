#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that only the public
# headers and the library went there, builds the example against it with
# find_package and with pkg-config, and runs both builds and the installed
# tazudemo headless; and checks that every name of the reference's file,
# keyboard, mouse, video and other topics is declared and links.
# usage: install_test.sh BUILD_DIR SOURCE_DIR CXX
set -euo pipefail
build=$1 src=$2 cxx=$3
tmp=$(mktemp -d /tmp/tazu-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
example=$src/examples/first_program
fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The public headers, and nothing else.
expected=$(cd "$src/include" && find . -name '*.h' | sort)
installed=$(cd "$prefix/include" && find . -type f | sort)
[ "$installed" = "$expected" ] || fail "installed headers differ from include/:"$'\n'"$installed"
pc=$(find "$prefix" -name tazu.pc)
[ -n "$pc" ] || fail "no tazu.pc installed"
export PKG_CONFIG_PATH=$(dirname "$pc")
cflags=$(pkg-config --cflags tazu)
for h in tazu.h tazukeys.h tazupc.h; do
  # shellcheck disable=SC2086
  echo "#include \"$h\"" | "$cxx" -std=c++17 -Wall -Wextra -Werror -fsyntax-only -x c++ $cflags - ||
    fail "$h does not compile on its own from the prefix"
done
# No library holds the demonstration's code.
for lib in "$prefix"/lib*/libtazu*.a "$prefix"/lib/*/libtazu*.a; do
  [ -e "$lib" ] || continue
  if nm -C "$lib" 2>/dev/null | grep -q 'TazuMain'; then fail "$(basename "$lib") holds the demonstration"; fi
done

script=$example/first_program.tzs
cmake -S "$example" -B "$tmp/with-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log"; fail "find_package(tazu) failed"; }
cmake --build "$tmp/with-cmake" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; fail "the example did not build"; }
"$tmp/with-cmake/first_program" --headless --script "$script" || fail "the find_package build failed its script"

# shellcheck disable=SC2046
"$cxx" -std=c++20 -Wall -Wextra -Werror "$example/first_program.cpp" $(pkg-config --cflags --libs tazu) \
  -o "$tmp/first_program" || fail "the example did not build with pkg-config"
"$tmp/first_program" --headless --script "$script" || fail "the pkg-config build failed its script"

# Every function the reference names under these topics is declared by the
# installed headers and links from the installed library.  The names come
# from the reference's own table, so that the two cannot drift apart.
table=$src/demo/reference/reference_table.cpp
topics="kFileNames kKeyboardNames kMouseNames kVideoNames kOtherNames"
names=()
for topic in $topics; do
  list=$(sed -n "/constexpr const char\* $topic\[\] = {/,/nullptr/p" "$table" | grep -o '"[A-Za-z0-9_]*"' | tr -d '"')
  [ -n "$list" ] || fail "no names found for $topic in $table"
  for name in $list; do names+=("$name"); done
done
{
  echo '#include <cstdio>'
  echo '#include "tazu.h"'
  echo 'void* const kAddresses[] = {'
  for name in "${names[@]}"; do echo "  reinterpret_cast<void*>(&$name),"; done
  echo '};'
  echo 'int main() {'
  echo '  int linked = 0;'
  echo '  for (void* p : kAddresses) linked += p != nullptr;'
  echo '  std::printf("%d\n", linked);'
  echo "  return linked == ${#names[@]} ? 0 : 1;"
  echo '}'
} >"$tmp/catalogue.cpp"
# shellcheck disable=SC2086
"$cxx" -std=c++20 -Wall -Wextra -Werror "$tmp/catalogue.cpp" $(pkg-config --cflags --libs tazu) -o "$tmp/catalogue" \
  >"$tmp/catalogue.log" 2>&1 || { grep -E 'error|undefined' "$tmp/catalogue.log" | head -40; fail "catalogue names missing"; }
[ "$("$tmp/catalogue")" = "${#names[@]}" ] || fail "the catalogue program did not find every name"

printf 'until "Welcome to TAZU Library DEMO!" 1500\n' >"$tmp/demo.tzs"
"$prefix/bin/tazudemo" --headless --script "$tmp/demo.tzs" || fail "the installed tazudemo failed"
echo "install_test: installed, built both ways, ran; ${#names[@]} catalogue names declared and linked"
