#!/usr/bin/env bash
# Prints why each test that the last ctest run skipped was skipped: the
# reason GoogleTest gives after "Skipped", or else the test's last line.
# usage: tools/skip_reasons.sh BUILD_DIR CTEST_OUTPUT
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] && [ -f "$2" ] || exit 0
sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$2" | while read -r name; do
  reason=$(awk -v want="$name" '
    / Test: / { t = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", t); mine = (t == want); next }
    mine && /^Output:/ { out = 1; getline; next }
    mine && /^<end of output>/ { out = 0; mine = 0; next }
    out && after { print; exit }
    out && /: Skipped$/ { after = 1; next }
    out && NF { last = $0 }
    END { if (!after && last != "") print last }
  ' "$log")
  echo "skipped: $name: ${reason:-no reason given}"
done
