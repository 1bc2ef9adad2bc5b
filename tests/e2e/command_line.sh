#!/usr/bin/env bash
# Command lines that cannot run: each gets one message that names the
# program printing it and says what is wrong, and exit code 2.
set -u
demo=$1
keyecho=$(dirname "$1")/tools/keyecho
[ -x "$keyecho" ] || { echo "FAIL: $keyecho not built"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/file"
mkfifo "$tmp/fifo"
fail=0

# program | arguments | the message
cases=(
  "$demo|--headless|tazudemo: --headless needs --script FILE"
  "$demo|--headless --script|tazudemo: --script needs a value"
  "$demo|--drive=D:$tmp/file|tazudemo: --drive=D:$tmp/file: not a directory"
  "$demo|--drive=D:$tmp/none|tazudemo: --drive=D:$tmp/none: no such directory"
  "$demo|--bogus|tazudemo: unknown option '--bogus'"
  "$demo|--printer=$tmp/fifo|tazudemo: --printer=$tmp/fifo: not a regular file"
  "$demo|--printer=/dev/null|tazudemo: --printer=/dev/null: not a regular file"
  "$demo|--script $tmp/file|tazudemo: --script needs --headless"
  "$demo||tazudemo: needs a terminal"
  "$keyecho||keyecho: needs a terminal"
  "$keyecho|--headless|keyecho: --headless needs --script FILE"
)
for c in "${cases[@]}"; do
  IFS='|' read -r prog args want <<<"$c"
  # shellcheck disable=SC2086
  err=$("$prog" $args </dev/null 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" != 2 ] || [ "${err#"$want"}" = "$err" ]; then
    echo "FAIL: $(basename "$prog") $args: rc $rc, said: $err (wanted: $want)"
    fail=1
  fi
  case "$err" in *tazudemo*tazudemo*) echo "FAIL: the name twice: $err"; fail=1 ;; esac
done
exit $fail
