#!/usr/bin/env bash
# The samples in examples/yox are what their scripts make with the
# designer's keys, byte for byte (make yox-samples writes them again).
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
echo ok
