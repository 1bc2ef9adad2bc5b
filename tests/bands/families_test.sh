#!/usr/bin/env bash
# The library's families and the families each one uses, read from the
# symbols of their object files (a family is the lib/ folder an object was
# built from): printed as a table, band by band.  Fails when a family uses
# one of a band above its own, and when families use each other round in a
# loop, within a band or across bands.
# usage: families_test.sh --band NAME OBJECT... [--band NAME OBJECT...]...
set -euo pipefail
export LC_ALL=C
tmp=$(mktemp -d /tmp/tazu-families-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "families_test: $*" >&2; exit 1; }

declare -A rank_of band_of
families=()
band="" bands=0 objects=0
: >"$tmp/defined"
: >"$tmp/wanted"
while [ $# -gt 0 ]; do
  if [ "$1" = --band ]; then
    [ $# -ge 2 ] || fail "--band without a name"
    band=$2
    rank_of[$band]=$bands
    bands=$((bands + 1))
    shift 2
    continue
  fi
  [ -n "$band" ] || fail "$1 comes before any --band"
  object=$1
  shift
  family=$(basename "$(dirname "$object")")
  if [ -z "${band_of[$family]:-}" ]; then
    band_of[$family]=$band
    families+=("$family")
  elif [ "${band_of[$family]}" != "$band" ]; then
    fail "$family has objects in two bands, ${band_of[$family]} and $band"
  fi
  # What the object defines for others to link with, and what it needs.
  nm --defined-only "$object" | awk -v f="$family" '$2 ~ /^[TDBRC]$/ { print $3, f }' >>"$tmp/defined"
  nm --undefined-only "$object" | awk -v f="$family" '{ print $NF, f }' >>"$tmp/wanted"
  objects=$((objects + 1))
done
[ "$objects" -gt 0 ] || fail "no object files given"

# user used symbol, for each symbol a family takes from another one.
sort -u -k1,1 "$tmp/defined" >"$tmp/defined.sorted"
sort -u "$tmp/wanted" | sort -k1,1 >"$tmp/wanted.sorted"
join -o 1.2,2.2,1.1 "$tmp/wanted.sorted" "$tmp/defined.sorted" | awk '$1 != $2' | sort -u >"$tmp/edges"

printf '%-10s %-10s %s\n' band family uses
for family in "${families[@]}"; do
  uses=$(awk -v f="$family" '$1 == f { print $2 }' "$tmp/edges" | sort -u | tr '\n' ' ')
  printf '%-10s %-10s %s\n' "${band_of[$family]}" "$family" "${uses:--}"
done

status=0
while read -r user used; do
  if [ "${rank_of[${band_of[$used]}]}" -gt "${rank_of[${band_of[$user]}]}" ]; then
    symbols=$(awk -v u="$user" -v d="$used" '$1 == u && $2 == d { print $3 }' "$tmp/edges" | c++filt | tr '\n' ' ')
    echo "families_test: $user (${band_of[$user]}) uses $used of the band ${band_of[$used]} above it: $symbols" >&2
    status=1
  fi
done < <(awk '{ print $1, $2 }' "$tmp/edges" | sort -u)

# tsort names the families of a loop and fails.
if ! awk '{ print $2, $1 }' "$tmp/edges" | sort -u | tsort >/dev/null 2>"$tmp/tsort"; then
  # Each loop it found: a line of its own, then its families.
  awk '/input contains a loop/ { if (loop) print loop; loop = "families_test: a loop:"; next }
       { sub(/^tsort: /, ""); loop = loop " " $0 } END { if (loop) print loop }' "$tmp/tsort" >&2
  status=1
fi
exit $status
