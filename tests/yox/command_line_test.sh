#!/usr/bin/env bash
# YOX's command line: the three tools on the samples, and bad input
# refused in one line with the exit status the tools rely on (2 the
# command line, 1 the design, 74 the output), whether the designer or a
# tool was asked.
# usage: command_line_test.sh YOX SOURCE_DIR
set -u
yox=$1 src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
menu=$src/examples/yox/menu.yox

# The tools.
"$yox" --dump "$menu" menu.dmp || fail "--dump"
[ "$(stat -c %s menu.dmp)" = 4025 ] || fail "the dump of 80 x 25 is $(stat -c %s menu.dmp) bytes, not 4025"
"$yox" --dump-c "$menu" menu.c --adapter=ega || fail "--dump-c"
head -1 menu.c | grep -q "A screen designed with YOX, 80 x 25" || fail "menu.c: $(head -2 menu.c)"
grep -q "const unsigned char menu\[4025\]" menu.c || fail "menu.c names no array"
png_ok=1 png_why=""
"$yox" --png "$menu" menu.png 2>err.txt || { grep -q "built without" err.txt && png_ok=0 png_why=$(cat err.txt) ||
  fail "--png: $(cat err.txt)"; }
[ $png_ok = 0 ] || [ "$(head -c 8 menu.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "menu.png is no PNG"
"$yox" --help >help.txt || fail "--help"
grep -q -- "--png DESIGN OUT.png" help.txt && grep -q -- "--source DESIGN" help.txt && grep -q -- "--adapter" help.txt ||
  fail "--help: $(cat help.txt)"

# A design each for what is refused.
cp "$menu" good.yox
head -c 2000 "$menu" >cut.yox
echo "plain text" >text.yox
python3 - "$menu" <<'PY' || fail "python3"
import struct, sys, zlib
d = bytearray(open(sys.argv[1], 'rb').read())
def seal(b):
    b[-4:] = struct.pack('<I', zlib.crc32(bytes(b[:-4])))
    return b
v3 = bytearray(d); v3[8:10] = struct.pack('<H', 3); open('v3.yox', 'wb').write(seal(v3))
# An 80 x 50 design, and a monochrome one, as version 1 wrote them.
cells = d[22:22 + 4000]
for name, mode, rows in (('tall.yox', 3, 50), ('mono.yox', 7, 25)):
    body = cells * (rows // 25)
    b = bytearray(d[:8]) + struct.pack('<HHHHHI', 1, mode, rows, 80, 0x07, len(body)) + body + b'\0\0\0\0'
    open(name, 'wb').write(seal(b))
PY
mkdir sub

# Each: the command, the status, and a word of its one line.
check() {
  local want=$1 word=$2
  shift 2
  "$@" >out.txt 2>err.txt </dev/null
  local code=$?
  [ "$code" = "$want" ] || fail "$* gave $code, not $want: $(cat err.txt)"
  [ "$(wc -l <err.txt)" = 1 ] || fail "$* said more than one line: $(cat err.txt)"
  grep -qi -- "$word" err.txt || fail "$* did not say '$word': $(cat err.txt)"
}
check 1 "No such file" "$yox" --png none.yox out.png
check 1 "damaged" "$yox" --png cut.yox out.png
check 1 "not a YOX design" "$yox" --dump text.yox out
check 1 "version 3" "$yox" --dump-c v3.yox out.c
check 1 "80 x 50" "$yox" --png tall.yox out.png --adapter=ega
check 1 "monochrome" "$yox" --png mono.yox out.png
check 1 "directory" "$yox" --dump sub out
check 74 "out.dmp" "$yox" --dump good.yox no/such/dir/out.dmp
check 74 "cannot write" "$yox" --dump-c good.yox /proc/version
check 2 "needs a design" "$yox" --png good.yox
check 2 "exclude" "$yox" --png good.yox a.png --dump good.yox b
check 2 "machine's options only" "$yox" --dump good.yox out --window
check 2 "adapter" "$yox" --png good.yox out.png --adapter=hercules
check 2 "one too many" "$yox" good.yox text.yox
check 2 "needs a design" "$yox" --source
check 2 "goes with --source only" "$yox" --png good.yox out.png --main
check 2 "goes with --png only" "$yox" --dump good.yox out --running
check 1 "damaged" "$yox" --source cut.yox out.c
check 1 "a mode this adapter does not have" "$yox" --source good.yox out.c --adapter=mda
check 74 "cannot write" "$yox" --source good.yox no/such/dir/out.c
check 2 "no DOS name" "$yox" a-long-name.yox
check 2 "not on drive C:" "$yox" ../outside.yox
# The designer says the same before it takes the terminal, or after it
# gave it back when the adapter lacks the design's mode.
check 1 "No such file" "$yox" none.yox
check 1 "damaged" "$yox" cut.yox
check 1 "80 x 50" "$yox" tall.yox --adapter=mda --headless --script /dev/null
[ -e out.png ] || [ -e out ] || [ -e out.c ] && fail "a refused run left an output: $(ls)"
[ $png_ok = 1 ] || echo "the picture was not checked: $png_why"
echo ok
