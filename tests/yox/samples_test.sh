#!/usr/bin/env bash
# The samples in examples/yox are what their scripts make with the
# designer's keys, byte for byte (make yox-samples writes them again), and
# the listings README.md and docs/yox.md show are their sources.
# usage: samples_test.sh YOX SOURCE_DIR
set -u
yox=$1 src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for name in menu form; do
  mkdir "$dir/$name"
  (cd "$dir/$name" && "$yox" --headless --script "$src/examples/yox/$name.tzs" >/dev/null) || fail "$name.tzs"
  cmp -s "$dir/$name/$name.yox" "$src/examples/yox/$name.yox" ||
    fail "$name.tzs does not make examples/yox/$name.yox (make yox-samples writes it again)"
done
"$yox" --source "$src/examples/yox/menu.yox" "$dir/menu.c" || fail "--source menu.yox"
"$yox" --source "$src/examples/yox/form.yox" "$dir/form.c" || fail "--source form.yox"
sed -n '/^```c$/,/^```$/p' "$src/README.md" | sed '1d;$d' >"$dir/readme.c"
cmp -s "$dir/readme.c" "$dir/menu.c" || fail "README.md's listing is not the menu sample's source: $(diff "$dir/readme.c" "$dir/menu.c")"
# docs/yox.md's two listings, indented by four, each from its first line to its function's end.
for name in menu form; do
  first=$(head -1 "$dir/$name.c")
  awk -v first="    $first" '$0 == first {on = 1} on {print substr($0, 5)} on && $0 == "    }" {exit}' "$src/docs/yox.md" \
    >"$dir/doc-$name.c"
  cmp -s "$dir/doc-$name.c" "$dir/$name.c" || fail "docs/yox.md's $name listing is not the sample's source: $(diff "$dir/doc-$name.c" "$dir/$name.c")"
done
echo ok
