#!/usr/bin/env bash
# The reference's HTML page in headless Chromium: the nine topics in the
# browser's order, and the search box (filled from ?q=, as a typed name
# fills it) leaving only the entries of that name.  Skipped without
# Chromium.
# usage: reference_page_test.sh REFERENCE_HTML
set -uo pipefail
page=$(realpath "$1")
chromium=${CHROMIUM:-/usr/bin/chromium}
[ -x "$chromium" ] || { echo "skipped: no Chromium at $chromium (Debian: chromium)"; exit 77; }
[ -f "$page" ] || { echo "no page at $page: the build writes it"; exit 1; }
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

# The page as the browser has it once its script has run.
dom() {
  timeout 60 "$chromium" --headless --no-sandbox --disable-gpu --disable-dev-shm-usage \
    --user-data-dir="$profile" --dump-dom "file://$page$1" 2>/dev/null
}
visible_topics() { tr '\n' ' ' | grep -o '<section class="topic" id="[^"]*"> *<h2>[^<]*' | sed 's/.*<h2>//' | paste -sd '|'; }
visible_entries() { grep -o '<div class="entry" data-name="[^"]*"' | sed 's/.*data-name="//; s/"$//' | paste -sd '|'; }

failed=0
expect() {  # what, got, want
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"
    echo "  got:  $2"
    echo "  want: $3"
    failed=1
  fi
}

all=$(dom "")
[ -n "$all" ] || { echo "Chromium gave no page"; exit 1; }
expect "the nine topics, in order" "$(visible_topics <<<"$all")" \
  "Dialog functions|Expanded memory|Extended memory|File|Keyboard|Mouse|User-interface|Video|Other"
expect "every entry shown" "$(grep -c 'class="entry hidden"' <<<"$all")" "0"

found=$(dom "?q=WFileBox")
expect "WFileBox: the topics left" "$(visible_topics <<<"$found")" "File"
expect "WFileBox: the entries left" "$(visible_entries <<<"$found")" "WFileBox"
expect "WFileBox: the count" "$(grep -o '<span id="count">[^<]*' <<<"$found" | sed 's/.*>//')" \
  '1 entry named like "WFileBox"'
expect "WFileBox: the notes hidden" "$(grep -c '<section id="notes" class="hidden"' <<<"$found")" "1"

# Case ignored; a name under two topics is found under both.
twice=$(dom "?q=taglist2")
expect "taglist2: the topics left" "$(visible_topics <<<"$twice")" "Dialog functions|User-interface"
expect "taglist2: the entries left" "$(visible_entries <<<"$twice")" "TagList2|TagList2"

none=$(dom "?q=NoSuchFunction")
expect "a name nobody has: no topic left" "$(visible_topics <<<"$none")" ""
exit $failed
