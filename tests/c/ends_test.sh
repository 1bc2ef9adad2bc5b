#!/usr/bin/env bash
# A C program ended from inside its own frames in every way a program ends:
# each case gives the exit code and what ran (the exit list, the program's
# atexit function, PC_RunProgram's return).  Run for each build of the
# program given (with and without unwind tables).
# usage: ends_test.sh ENDS_PROGRAM...
set -uo pipefail
tmp=$(mktemp -d /tmp/tazu-c-ends-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failures=0

# case NAME SCENARIO CODE OUTPUT SCRIPT [OPTIONS...]
case_of() {
  local bin=$1 name=$2 scenario=$3 code=$4 output=$5 script=$6
  shift 6
  printf '%s\n' "$script" >"$tmp/run.tzs"
  local out rc
  out=$("$bin" "$scenario" --headless --script "$tmp/run.tzs" "$@" 2>"$tmp/stderr")
  rc=$?
  if [ "$rc" != "$code" ] || [ "$out" != "$output" ]; then
    echo "$(basename "$bin") $name: exit $rc, output:"$'\n'"$out"$'\n'"wanted exit $code, output:"$'\n'"$output"
    sed 's/^/  stderr: /' "$tmp/stderr"
    failures=$((failures + 1))
  fi
}

for bin in "$@"; do
  # The script ends while the program waits: exit list, the program's
  # atexit, and the end of the script's 0; PC_RunProgram does not return.
  case_of "$bin" "script end" wait 0 $'exit list\natexit' 'until "waiting"' --record="$tmp/wait.cast"
  # The recording was finished after the exit list, which wrote on the screen.
  grep -q '^\[.*exit list.*\]$' "$tmp/wait.cast" ||
    { echo "$(basename "$bin") script end: the recording was not finished"; failures=$((failures + 1)); }
  # The program returns: PC_RunProgram answers its code.
  case_of "$bin" "return" wait 0 $'exit list\nreturned 0\natexit' $'until "waiting"\nkey a'
  # A failed check ends it as the script's end does, with 1.
  case_of "$bin" "failed check" wait 1 $'exit list\natexit' $'until "waiting"\nexpect "not on the screen"'
  grep -q 'not on the screen' "$tmp/stderr" ||
    { echo "$(basename "$bin") failed check: the failure was not reported"; failures=$((failures + 1)); }
  # A stop signal, raised by the program itself at a known moment.
  case_of "$bin" "stop signal" signal 143 $'exit list\natexit' 'wait 100'
  # Ctrl-Break without the program's trap: DOS ends the program (130).
  case_of "$bin" "Ctrl-Break" break 130 $'exit list\natexit' $'until "waiting"\nbreak'
  # Its own exit(): its atexit first, then the library's exit list.
  case_of "$bin" "exit()" exit 5 $'atexit\nexit list' 'expect "waiting"'
  # Its return point: Ctrl-Break in its pause, "Y", and it starts over, the
  # shared variables read in a loop of its own (BreakCount, MSE_LPress).
  case_of "$bin" "return point" return 0 $'exit list\nreturned 0\natexit' \
    $'until "returns 0"\nuntil "waiting"\nbreak\nuntil "Back to the start?"\nkey y\nuntil "returns 1"\nuntil "waiting"\nclick 5 5\nuntil "clicked"\nkey a'
done

[ "$failures" = 0 ] || exit 1
echo "ends_test: every way out ended each program as it should"
