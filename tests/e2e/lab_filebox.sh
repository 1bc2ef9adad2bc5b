#!/usr/bin/env bash
# The file box test program headless on a directory made here, on a colour
# and a monochrome adapter: each box enters a subdirectory, goes up again
# and chooses a file (FileBox is cancelled with a click on CANCEL).  The
# screens are printed along the way; the host directory is left as it was.
set -u
bin=$(dirname "$1")/tools/lab_filebox
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/DOC/SUB"
printf 'r' > "$dir/R.TXT"
printf 'h' > "$dir/.hidden"
printf 'aaaa' > "$dir/DOC/A.DOC"
printf 'xxxxxxxx' > "$dir/DOC/X.TXT"
printf 'y' > "$dir/DOC/SUB/Y.TXT"
touch -d 2026-01-02T10:15:42 "$dir/DOC/X.TXT"
before=$(ls -lR --time-style=+%s.%N "$dir")

run() {
  local adapter=$1 sel=$2
  "$bin" --headless --script - --adapter="$adapter" --drive=C:"$dir" --label=C:TESTDISK <<SCRIPT ||
wait 10
# WFileBox: R.TXT and <DOC in columns, no hidden file.
expect-at 3 2 "DIR: C:\\\\*.*"
expect-at 5 3 "R.TXT"
expect-at 6 3 "<DOC"
expect-attr 19 5 $sel
screen
key Tab
key Down
key Enter
expect-at 3 2 "DIR: C:\\\\DOC\\\\*.*"
expect-at 5 3 "A.DOC"
expect-at 8 3 "<SUB"
key End
key Enter
expect-at 3 2 "DIR: C:\\\\DOC\\\\SUB\\\\*.*"
expect-at 6 3 "<.."
key Down
key Enter
expect-at 3 2 "DIR: C:\\\\DOC\\\\*.*"
screen
key x
key Enter
expect-at 24 0 " WFileBox: 0  \"C:\\\\DOC\\\\X.TXT\""
key Space
# FileBox lists the hidden file too; a click on CANCEL ends it.
expect-at 6 22 "DIR: C:\\\\*.*"
expect-at 8 23 "HIDDEN~1"
expect-at 9 23 "R.TXT"
expect-at 10 23 "<DOC"
key Tab
key End
key Enter
expect-at 6 22 "DIR: C:\\\\DOC\\\\*.*"
key Down
key Down
key Enter
expect-at 6 22 "DIR: C:\\\\*.*"
screen
click 50 15
wait 20
expect-at 24 0 " FileBox: -1  \"C:\\\\*.*\""
key Space
# FileBox3: the drive, then the directories first and the files by size.
expect-at 2 7 "DIR: C:\\\\*.*"
expect-at 4 8 "DOC             <DIR>"
expect-at 5 8 "R.TXT               1"
expect-at 5 60 "TESTDISK"
expect-at 10 60 "Files: 2"
key Tab
key Enter
expect-at 2 7 "DIR: C:\\\\DOC\\\\*.*"
expect-at 4 8 "PARENT-DIR      <DIR>"
expect-at 5 8 "SUB             <DIR>"
expect-at 6 8 "X.TXT               8  01-02-26  10:15:42  A----"
expect-at 7 8 "A.DOC               4"
key Down
key Enter
expect-at 2 7 "DIR: C:\\\\DOC\\\\SUB\\\\*.*"
key Enter
expect-at 2 7 "DIR: C:\\\\DOC\\\\*.*"
screen
key Down
key Down
key Enter
expect-at 24 0 " FileBox3: 0  \"C:\\\\DOC\\\\X.TXT\""
screen
key Esc
SCRIPT
  { echo "FAIL: file boxes on $adapter"; exit 1; }
}

run vga 4F
run mda 70
after=$(ls -lR --time-style=+%s.%N "$dir")
[ "$before" = "$after" ] || { echo "FAIL: the boxes changed the host directory"; exit 1; }
