#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that only the public
# headers and the library went there, builds the example against it with
# find_package and with pkg-config, and runs both builds and the installed
# tazudemo headless.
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

printf 'until "Welcome to TAZU Library DEMO!" 1500\n' >"$tmp/demo.tzs"
"$prefix/bin/tazudemo" --headless --script "$tmp/demo.tzs" || fail "the installed tazudemo failed"
echo "install_test: installed, built both ways, ran"
