#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that only the public
# headers and the library went there, builds the example (C++ and C)
# against it with find_package and with pkg-config, and runs both builds
# and the installed tazudemo headless; checks that every function of the
# reference is in the library under its own name, that every one of them is
# reached from C (each topic's names taken in a C file, C99 and C11, gcc
# and clang, linked with cc both ways, and run), and that the names of the
# file, keyboard, mouse, video and other topics link from C++ too.
# usage: install_test.sh BUILD_DIR SOURCE_DIR CXX
set -euo pipefail
build=$1 src=$2 cxx=$3
tmp=$(mktemp -d /tmp/tazu-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
example=$src/examples/first_program
example_c=$src/examples/first_program_c
fail() { echo "install_test: $*" >&2; exit 1; }
# The C compilers the headers are tried with; linking is cc's.
c_compilers=()
for c in gcc clang; do
  if command -v "$c" >/dev/null; then c_compilers+=("$c"); else echo "install_test: no $c here (Debian: $c): not tried"; fi
done
[ ${#c_compilers[@]} -gt 0 ] || fail "no C compiler"

cmake --install "$build" --prefix "$prefix" >/dev/null

# The public headers, and nothing else: tazupc.h, in a root of its own
# under include/, is installed beside tazu.h.
expected=$( (cd "$src/include" && find . -path ./tazupc -prune -o -name '*.h' -print; cd "$src/include/tazupc" && find . -name '*.h') | sort)
installed=$(cd "$prefix/include" && find . -type f | sort)
[ "$installed" = "$expected" ] || fail "installed headers differ from include/:"$'\n'"$installed"
pc=$(find "$prefix" -name tazu.pc)
[ -n "$pc" ] || fail "no tazu.pc installed"
export PKG_CONFIG_PATH=$(dirname "$pc")
cflags=$(pkg-config --cflags tazu)
for h in $installed; do
  h=${h#./}
  # shellcheck disable=SC2086
  echo "#include \"$h\"" | "$cxx" -std=c++17 -Wall -Wextra -Werror -fsyntax-only -x c++ $cflags - ||
    fail "$h does not compile on its own from the prefix as C++"
  for c in "${c_compilers[@]}"; do
    for std in c99 c11; do
      # shellcheck disable=SC2086
      echo "#include \"$h\"" | "$c" -std=$std -pedantic -Wall -Wextra -Werror -fsyntax-only -x c $cflags - ||
        fail "$h does not compile on its own from the prefix as $std with $c"
    done
  done
done
# far, near and huge are empty words only for a program that asks.
# shellcheck disable=SC2086
printf '#define TAZU_FAR_POINTERS\n#include "tazu.h"\nchar far* a;\nint huge* b;\nvoid near f(void);\n' |
  cc -std=c99 -pedantic -Wall -Wextra -Werror -fsyntax-only -x c $cflags - || fail "TAZU_FAR_POINTERS does not make far pointers plain"
# shellcheck disable=SC2086
printf '#include "tazu.h"\nint far, near, huge;\n' | cc -std=c99 -pedantic -Wall -Wextra -Werror -fsyntax-only -x c $cflags - ||
  fail "far, near or huge are taken without TAZU_FAR_POINTERS"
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

# The C example, in a CMake project of C alone and with pkg-config and cc,
# runs the C++ example's script.
cmake -S "$example_c" -B "$tmp/c-with-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/configure.log" 2>&1 ||
  { cat "$tmp/configure.log"; fail "find_package(tazu) failed in a project of C alone"; }
cmake --build "$tmp/c-with-cmake" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; fail "the C example did not build"; }
"$tmp/c-with-cmake/first_program" --headless --script "$script" || fail "the C example's find_package build failed its script"
# shellcheck disable=SC2046
cc -std=c99 -pedantic -Wall -Wextra -Werror "$example_c/first_program.c" $(pkg-config --cflags --libs tazu) \
  -o "$tmp/first_program_c" || fail "the C example did not build with pkg-config and cc"
"$tmp/first_program_c" --headless --script "$script" || fail "the C example's pkg-config build failed its script"

# The reference's names by topic, from the library's catalogue (as the
# build's reference generator prints it), so that the two cannot drift
# apart; less those that are types (a callback the program writes, such as
# FieldCheck).  A topic is named by its number: topic0, topic1 ...
catalogue=$tmp/catalogue.txt
"$build/tools/reference_doc" --names >"$catalogue" || fail "the reference generator did not print the catalogue"
all_topics=$(cut -f1 "$catalogue" | uniq | sed 's/^/topic/' | tr '\n' ' ')
[ "$(echo "$all_topics" | wc -w)" -eq 9 ] || fail "the catalogue has not nine topics: $all_topics"
types=" $(grep -ho 'typedef [^;]*(\*[A-Za-z0-9_]*)' "$prefix/include/tazu/"*.h | sed 's/.*(\*\(.*\))/\1/' | tr '\n' ' ') "
topic_title() { awk -F'\t' -v t="${1#topic}" '$1 == t {print $2; exit}' "$catalogue"; }
topic_named() { awk -F'\t' -v n="$1" '$2 == n {print "topic" $1; exit}' "$catalogue"; }
topic_names() {  # the function names of one topic
  local list
  list=$(awk -F'\t' -v t="${1#topic}" '$1 == t {print $3}' "$catalogue")
  [ -n "$list" ] || fail "no names found for $1 in the catalogue"
  for name in $list; do
    case "$types" in *" $name "*) ;; *) echo "$name" ;; esac
  done
}

# Every function of the reference is in the library under its own name,
# not a C++ name.
libtazu=$(find "$prefix" -name libtazu.a | head -n 1)
[ -n "$libtazu" ] || fail "no libtazu.a installed"
defined=" $(nm --defined-only "$libtazu" | awk '$2 ~ /^[TDBR]$/ {print $3}' | sort -u | tr '\n' ' ') "
missing=()
for topic in $all_topics; do
  for name in $(topic_names "$topic"); do
    case "$defined" in *" $name "*) ;; *) missing+=("$name") ;; esac
  done
done
[ ${#missing[@]} -eq 0 ] || fail "not in libtazu under their own names: ${missing[*]}"

# Every function of the reference reached from C: one C file a topic takes
# the address of each, compiled as C99 and C11 by each compiler, linked
# with cc through pkg-config and by a CMake project of C alone, and run.
# A name that does not compile or link is named.
mkdir "$tmp/c-catalogue"
counts=""
for topic in $all_topics; do
  names=$(topic_names "$topic" | sort -u)
  counts+="$(echo "$names" | wc -l) "
  {
    echo "/* The reference's topic $(topic_title "$topic"): every function's address, taken in C. */"
    echo '#include "tazu.h"'
    echo 'typedef void (*Function)(void);'
    echo "const Function ${topic}[] = {"
    for name in $names; do echo "    (Function)$name,"; done
    echo '    0,'
    echo '};'
  } >"$tmp/c-catalogue/$topic.c"
done
counts=${counts% }
{
  echo '#include <stdio.h>'
  echo '#include "tazu.h"'
  echo '#include "tazupc.h"'
  echo 'typedef void (*Function)(void);'
  for topic in $all_topics; do echo "extern const Function ${topic}[];"; done
  echo 'static int Count(const Function* f) { int n = 0; while (f[n]) ++n; return n; }'
  echo '/* Shows how many functions of each topic it holds, until a key. */'
  echo 'static int Show(void) {'
  echo '  char line[80];'
  printf '  sprintf(line, "%s"' "$(echo "$counts" | sed 's/[0-9]*/%d/g')"
  for topic in $all_topics; do printf ', Count(%s)' "$topic"; done
  echo ');'
  echo '  WriteScreen(0x07, 0, 0, line);'
  echo '  GetKey();'
  echo '  return 0;'
  echo '}'
  echo 'int main(int argc, char** argv) { return PC_RunProgram(argc, argv, Show); }'
} >"$tmp/c-catalogue/main.c"
printf 'until "%s"\nkey Enter\n' "$counts" >"$tmp/c-catalogue/run.tzs"
unreached() {  # log: the names of the reference that it says are missing
  local found=()
  for topic in $all_topics; do
    for name in $(topic_names "$topic"); do
      grep -qE "[\`'‘\"]$name['’\"]" "$1" && found+=("$name")
    done
  done
  echo "${found[*]:-(see the log)}"
}
for c in "${c_compilers[@]}"; do
  for std in c99 c11; do
    objects=()
    for file in "$tmp/c-catalogue/"*.c; do
      object=$tmp/c-catalogue/$(basename "$file" .c)-$c-$std.o
      # shellcheck disable=SC2086
      "$c" -std=$std -pedantic -Wall -Wextra -Werror -c "$file" $cflags -o "$object" 2>"$tmp/compile.log" ||
        { cat "$tmp/compile.log"; fail "not reached from C ($std, $c): $(unreached "$tmp/compile.log")"; }
      objects+=("$object")
    done
    # shellcheck disable=SC2046
    cc "${objects[@]}" $(pkg-config --libs tazu) -o "$tmp/c-catalogue/run" 2>"$tmp/link.log" ||
      { cat "$tmp/link.log"; fail "not linked with cc ($std, $c): $(unreached "$tmp/link.log")"; }
    "$tmp/c-catalogue/run" --headless --script "$tmp/c-catalogue/run.tzs" ||
      fail "the catalogue's C program ($std, $c) did not run"
  done
done
cat >"$tmp/c-catalogue/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(catalogue LANGUAGES C)
find_package(tazu 3.0 REQUIRED)
file(GLOB sources *.c)
foreach(std 99 11)
  add_executable(catalogue_c${std} ${sources})
  set_target_properties(catalogue_c${std} PROPERTIES C_STANDARD ${std} C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  target_compile_options(catalogue_c${std} PRIVATE -pedantic -Wall -Wextra -Werror)
  target_link_libraries(catalogue_c${std} PRIVATE tazu::tazu)
endforeach()
CMAKE
cmake -S "$tmp/c-catalogue" -B "$tmp/c-catalogue/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$tmp/configure.log" 2>&1 ||
  { cat "$tmp/configure.log"; fail "the catalogue's CMake project did not configure"; }
cmake --build "$tmp/c-catalogue/build" >"$tmp/build.log" 2>&1 ||
  { cat "$tmp/build.log"; fail "not reached from C with CMake: $(unreached "$tmp/build.log")"; }
for std in 99 11; do
  "$tmp/c-catalogue/build/catalogue_c$std" --headless --script "$tmp/c-catalogue/run.tzs" ||
    fail "the catalogue's C$std program built with CMake did not run"
done

# The names of these topics also link from C++.
topics="$(topic_named File) $(topic_named Keyboard) $(topic_named Mouse) $(topic_named Video) $(topic_named Other)"
[ "$(echo "$topics" | wc -w)" -eq 5 ] || fail "the catalogue lacks a topic of: $topics"
names=()
for topic in $topics; do
  for name in $(topic_names "$topic"); do names+=("$name"); done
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
echo "install_test: installed, built both ways in C++ and C, ran; every catalogue name in libtazu and reached" \
  "from C (${c_compilers[*]}, C99 and C11), ${#names[@]} linked from C++"
