#!/usr/bin/env bash
# The Keyboard demonstrations, Error Messages and Calendar in a real
# terminal (tmux) on vga and mda.  Key Status is fed the kitty keyboard
# protocol (the terminal's answer to the query, then modifier keys going
# down and up): a held Alt or Ctrl lights its own side only and goes dark
# when let go.  Each demonstration ends on the main screen as it was.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
command -v perl >/dev/null || { echo "perl not installed"; exit 77; }
main_text="To select from the pull-down menu:"
start_env="COLORTERM=truecolor "

# The foreground colour (r;g;b) at a 1-based row and column of the pane;
# a colour carries on from one line to the next until it changes.
fg_at() {
  t capture-pane -t "$session" -p -e | perl -CS -e '
    my ($row, $col, $fg) = ('"$1"', '"$2"', "default");
    my $n = 0;
    while (my $line = <STDIN>) {
      ++$n;
      my $c = 0;
      while ($line =~ /\G(?:\e\[([0-9;:]*)m|([^\n]))/gc) {
        if (defined $1) {
          my @p = split /;/, $1;
          for (my $i = 0; $i < @p; $i++) {
            if ($p[$i] eq "38" && $p[$i + 1] eq "2") { $fg = "$p[$i+2];$p[$i+3];$p[$i+4]"; $i += 4; }
            elsif ($p[$i] eq "48" && $p[$i + 1] eq "2") { $i += 4; }
            elsif ($p[$i] eq "0" || $p[$i] eq "") { $fg = "default"; }
          }
        } elsif ($n == $row && ++$c == $col) { print $fg; exit; }
      }
    }'
}
key() { t send-keys -t "$session" "$@"; sleep 0.3; }
raw() { t send-keys -t "$session" -l "$1"; sleep 0.3; }
# Enter until the main screen is back and is what it was.
back_to_main() {
  for _ in $(seq 40); do
    if t capture-pane -t "$session" -p | grep -qF "$main_text"; then
      sleep 0.5
      [ "$(t capture-pane -t "$session" -p)" = "$before" ] && return 0
    fi
    t send-keys -t "$session" Enter
    sleep 0.2
  done
  fail "$1: the main screen did not come back as it was"
}

run_adapter() {
  local adapter=$1
  start_on_adapter "$adapter"
  before=$(t capture-pane -t "$session" -p)

  # Key Status, with the terminal speaking the kitty protocol.
  key M-k
  key k
  wait_for "KEYSTATUS DEMO" || fail "$adapter: Key Status did not start"
  wait_for "< OK >" || fail "$adapter: no OK in Key Status"
  key Enter
  raw $'\e[?31u'
  local dark lit
  dark=$(fg_at 22 10)
  [ "$dark" = "$(fg_at 22 51)" ] || fail "$adapter: the Alt frames differ with no Alt held"
  raw $'\e[57443;3u'  # left Alt down
  lit=$(fg_at 22 10)
  [ "$lit" != "$dark" ] || fail "$adapter: left Alt held, its frame not lit"
  [ "$(fg_at 22 51)" = "$dark" ] || fail "$adapter: left Alt held, the right Alt frame lit"
  raw $'\e[57449;3u'  # right Alt down too
  raw $'\e[57443;3:3u'  # left Alt up
  [ "$(fg_at 22 10)" = "$dark" ] || fail "$adapter: left Alt let go, its frame still lit"
  [ "$(fg_at 22 51)" = "$lit" ] || fail "$adapter: right Alt held, its frame not lit"
  raw $'\e[57449;1:3u'  # right Alt up
  [ "$(fg_at 22 51)" = "$dark" ] || fail "$adapter: right Alt let go, its frame still lit"
  raw $'\e[57448;5u'  # right Ctrl down
  [ "$(fg_at 22 58)" = "$lit" ] || fail "$adapter: right Ctrl held, its frame not lit"
  [ "$(fg_at 22 3)" = "$dark" ] || fail "$adapter: right Ctrl held, the left Ctrl frame lit"
  raw $'\e[57448;1:3u'
  [ "$(fg_at 22 58)" = "$dark" ] || fail "$adapter: right Ctrl let go, its frame still lit"
  raw $'\e[57441;2u'  # left Shift down
  [ "$(fg_at 19 3)" = "$lit" ] || fail "$adapter: left Shift held, its frame not lit"
  [ "$(fg_at 19 55)" = "$dark" ] || fail "$adapter: left Shift held, the right Shift frame lit"
  raw $'\e[57441;1:3u'
  [ "$(fg_at 19 3)" = "$dark" ] || fail "$adapter: left Shift let go, its frame still lit"
  key Space
  back_to_main "$adapter: Key Status"

  # Error Messages: five boxes, each closed with Enter.
  key M-o
  key r
  wait_for "File not found" || fail "$adapter: no first error box"
  back_to_main "$adapter: Error Messages"

  # Calendar: a day further in both, then Esc.
  key M-d
  key c
  wait_for "< OK >" || fail "$adapter: Calendar did not start"
  key Enter
  wait_for "In spanish:" || fail "$adapter: no calendars"
  key Right
  key Escape
  back_to_main "$adapter: Calendar"

  # Macros: record "hi" under Alt-A and play it back.
  key M-k
  key m
  wait_for "macros of up to 32,000 keystrokes." || fail "$adapter: Macros did not start"
  wait_for "< OK >"
  key Enter
  wait_for "In this demo:" || fail "$adapter: no second Macros box"
  sleep 0.3
  key Enter
  wait_for "exit DEMO" || fail "$adapter: no Macros field"
  key F10
  wait_for "Enter the key combination" || fail "$adapter: F10 did not ask for a hot key"
  key M-a
  wait_for "being recorded" || fail "$adapter: Alt-A not taken as the hot key"
  raw "hi"
  key F10
  wait_for "The MACRO has been recorded." || fail "$adapter: F10 did not end the recording"
  key M-a
  wait_for "  hihi" || fail "$adapter: Alt-A did not replay the macro"
  key Escape
  back_to_main "$adapter: Macros"

  # Mouse: through the boxes with Enter, then the left button held on QUIT.
  key M-k
  key o
  wait_for "TAZU's  Mouse" || fail "$adapter: Mouse did not start"
  for text in "SetMouseIsr function" "Mouse coordinates are" "Now play with the mouse"; do
    sleep 0.5
    key Enter
    wait_for "$text" || fail "$adapter: no box with $text"
  done
  sleep 0.5
  key Enter
  wait_for "MSE_LPress NO" || fail "$adapter: no live variables"
  raw $'\e[<0;40;10M'
  raw $'\e[<0;40;10m'
  raw $'\e[<0;40;10M'
  wait_for "MSE_DoubleClick YES" || fail "$adapter: no double click"
  raw $'\e[<0;40;10m'
  raw $'\e[<0;60;17M'  # left button down on QUIT
  wait_for "$main_text" || fail "$adapter: holding the button on QUIT did not leave"
  raw $'\e[<0;60;17m'
  back_to_main "$adapter: Mouse"

  key Escape
  wait_for "Exit Demo?" || fail "$adapter: no Exit Demo?"
  key y
  wait_for "EXIT=0" || fail "$adapter: the program did not end with 0"
}

on_every_adapter run_adapter vga mda
