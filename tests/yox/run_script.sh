#!/usr/bin/env bash
# Runs a designer script headless in an empty folder of its own (drive C:),
# with the options of its "# options:" line.
# usage: run_script.sh YOX SCRIPT
set -u
yox=$1 script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
options=$(sed -n 's/^# options://p' "$script")
cd "$dir" && "$yox" --headless --script "$script" $options
