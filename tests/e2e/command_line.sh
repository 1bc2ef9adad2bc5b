#!/usr/bin/env bash
# Command lines that cannot run: each gets one message that names the
# program printing it and says what is wrong, and exit code 2.  A recording
# asked for by a run that is refused leaves its file as it was, and one
# that would overwrite the script, the printer's spool or the sound
# recording is refused.
set -u
demo=$1
keyecho=$(dirname "$1")/tools/keyecho
[ -x "$keyecho" ] || { echo "FAIL: $keyecho not built"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/file"
mkfifo "$tmp/fifo"
echo "wait 1" > "$tmp/s.tzs"
ln -s s.tzs "$tmp/link.tzs"
echo "printed before" > "$tmp/spool.txt"
echo "an older recording" > "$tmp/keep.cast"
sums() { (cd "$tmp" && md5sum s.tzs spool.txt keep.cast); }
before=$(sums)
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
  "$demo|--record=$tmp/keep.cast|tazudemo: needs a terminal"
  "$demo|--record=$tmp/new.cast|tazudemo: needs a terminal"
  "$demo|--window --record=$tmp/keep.cast|tazudemo: no display for a window"
  "$demo|--headless --script $tmp/s.tzs --record=$tmp/s.tzs|tazudemo: --record=$tmp/s.tzs is the script"
  "$demo|--headless --script $tmp/s.tzs --record=$tmp/link.tzs|tazudemo: --record=$tmp/link.tzs is the script"
  "$demo|--headless --script $tmp/s.tzs --printer=$tmp/spool.txt --record=$tmp/spool.txt|tazudemo: --record=$tmp/spool.txt is the printer's spool"
  "$demo|--headless --script $tmp/s.tzs --printer=$tmp/new.txt --record=$tmp/new.txt|tazudemo: --record=$tmp/new.txt is the printer's spool"
  "$demo|--headless --script $tmp/s.tzs --sound=$tmp/new.wav --record=$tmp/new.wav|tazudemo: --record=$tmp/new.wav is the sound recording"
  "$demo|--headless --script $tmp/s.tzs --sound=$tmp/none/x.wav --record=$tmp/keep.cast|tazudemo: cannot write $tmp/none/x.wav"
  "$demo|--headless --script $tmp/s.tzs --sound=$tmp/none/x.wav --record=$tmp/new.cast|tazudemo: cannot write $tmp/none/x.wav"
)
for c in "${cases[@]}"; do
  IFS='|' read -r prog args want <<<"$c"
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prog" $args </dev/null 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" != 2 ] || [ "${err#"$want"}" = "$err" ]; then
    echo "FAIL: $(basename "$prog") $args: rc $rc, said: $err (wanted: $want)"
    fail=1
  fi
  case "$err" in *tazudemo*tazudemo*) echo "FAIL: the name twice: $err"; fail=1 ;; esac
done
[ "$(sums)" = "$before" ] || { echo "FAIL: a refused run changed a file:"; diff <(echo "$before") <(sums); fail=1; }
for f in new.cast new.txt new.wav; do
  [ -e "$tmp/$f" ] && { echo "FAIL: a refused run left $f behind"; fail=1; }
done
exit $fail
