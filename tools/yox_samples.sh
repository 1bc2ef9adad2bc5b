#!/usr/bin/env bash
# Makes the designer's samples again with their scripts (examples/yox/*.tzs,
# each saving NAME.yox in an empty drive C:), and its picture for the
# README (docs/yox.tzs over the menu sample).
# usage: tools/yox_samples.sh YOX
set -euo pipefail
yox=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
cd "$(dirname "$0")/.."
src=$(pwd)
for script in examples/yox/*.tzs; do
  name=$(basename "$script" .tzs)
  dir=$(mktemp -d)
  (cd "$dir" && "$yox" --headless --script "$src/$script" >/dev/null)
  cp "$dir/$name.yox" "examples/yox/$name.yox"
  rm -rf "$dir"
  echo "examples/yox/$name.yox"
done
"$yox" examples/yox/menu.yox --headless --script docs/yox.tzs >/dev/null
echo "docs/yox.png"
