#!/usr/bin/env bash
# The calendar test program headless: an English calendar on a colour
# adapter and a Spanish one on a monochrome adapter, the date moved with
# keys and with clicks on the month and year arrows, the language chosen
# in the Select group, the shadow tagged; each screen is printed.
set -u
bin=$(dirname "$1")/tools/lab_calendar
[ -x "$bin" ] || { echo "FAIL: $bin not built"; exit 1; }

# Today is Monday, February 10, 1992.
english() {
  "$bin" --headless --script - --adapter=vga --clock=1992-02-10T09:00 <<'SCRIPT' || { echo "FAIL: English calendar"; exit 1; }
wait 10
expect-at 5 24 "╔═══▲═══════════════════▲══════╗"
expect-at 6 24 "║   FEBRUARY            1992   ║"
expect-at 7 24 "╠═══▼═══════════════════▼══════╣"
expect-at 8 24 "║  Sun Mon Tue Wed Thu Fri Sat ║"
expect-at 10 51 " 1"
expect-attr 12 31 4F
expect-at 19 3 "OK           02/10/1992  serial 33643  Monday"
screen
# Up from the 3rd goes back into the same month's end; PgUp in January
# shows December of the same year.
key Left
key Left
key Left
key Left
key Left
key Left
key Left
key Up
expect-at 19 3 "NEW_POSITION 02/29/1992"
expect-attr 14 51 4F
key PgDn
key PgUp
key PgUp
expect-at 6 28 "JANUARY"
key PgUp
expect-at 6 24 "║   DECEMBER            1992   ║"
expect-at 19 3 "NEW_POSITION 12/29/1992"
# The arrows: year up below the year, month down above the month name.
click 48 7
wait 40
expect-at 6 48 "1993"
click 28 5
wait 40
expect-at 6 24 "║   NOVEMBER            1993   ║"
expect-at 19 3 "NEW_POSITION 11/29/1993  serial 34301  Monday"
# A click on a day.
click 40 12
wait 20
expect-at 19 3 "NEW_POSITION 11/17/1993  serial 34289  Wednesday"
expect-attr 12 39 4F
screen
# Shift-Tab twice to the shadow, Space tags it, Tab to the calendar.
key Shift+Tab
key Space
expect-at 12 2 "(√) Shadow"
key Tab
expect-attr 6 56 08
expect-attr 17 30 08
screen
SCRIPT
}

# Started in Spanish; '+' in the last year of the table leaves it there.
spanish() {
  "$bin" --spanish --headless --script - --adapter=mda --clock=2077-12-30T09:00 <<'SCRIPT' || { echo "FAIL: Spanish calendar"; exit 1; }
wait 10
expect-at 6 24 "║   DICIEMBRE           2077   ║"
expect-at 8 24 "║  Dom Lun Mar Mie Jue Vie Sab ║"
expect-at 8 2 "(√) Español"
expect-attr 14 43 70
screen
key 0x0D2B
expect-at 6 48 "2077"
key Right
key Right
expect-at 19 3 "NEW_POSITION 12/01/2077  serial 64984  Wednesday"
key 0x0C2D
key PgDn
key PgDn
expect-at 6 24 "║   FEBRERO             2076   ║"
click 48 7
wait 40
click 48 7
wait 40
expect-at 6 48 "2077"
expect-at 19 3 "NEW_POSITION 02/01/2077"
screen
# The language group: Up goes back to English.
key Shift+Tab
key Shift+Tab
key Up
expect-at 6 24 "║   FEBRUARY            2077   ║"
expect-at 8 24 "║  Sun Mon Tue Wed Thu Fri Sat ║"
screen
SCRIPT
}

english
spanish
