#!/usr/bin/env bash
# The line `make test` ends with: the runs of all its steps summed up from
# the ctest output each step saved, as "N passed, N failed, N skipped".  A
# step that failed without a failed test among its runs (its build broke,
# say) counts as one failed run.  Exits non-zero when anything failed.
# usage: tools/test_summary.sh STEP_STATUS:CTEST_OUTPUT ...
set -u
passed=0 failed=0 skipped=0
for step in "$@"; do
  status=${step%%:*}
  out=${step#*:}
  p=0 f=0 s=0
  if [ -f "$out" ]; then
    read -r p f s < <(awk '
      /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / {
        if (/ Passed +[0-9.]+ sec$/) p++
        else if (/\*\*\*Skipped|Not Run \(Disabled\)/) s++
        else f++
      }
      END { print p + 0, f + 0, s + 0 }' "$out")
  fi
  [ "$status" != 0 ] && [ "$f" = 0 ] && f=1
  passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
done
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" = 0 ]
