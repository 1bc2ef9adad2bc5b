#!/usr/bin/env bash
# Others / YOX Demo in a real terminal (tmux) on vga, ega, cga and mda,
# with Enter pressed some thirty times a second as a held key repeats: the
# whole show runs through, the main screen comes back exactly as it was
# (colours too) and the item gets its check mark.  Prints how many seconds
# of real time each show took.
set -u
bin=$1
source "$(dirname "$0")/tmux_session.bash"
main_text="To select from the pull-down menu:"

# The pane cell by cell with its colours, a blank by its background alone
# (its foreground is invisible, and erasing leaves it to the terminal).
cells() {
  t capture-pane -t "$session" -p -e | perl -CS -ne '
    BEGIN { ($fg, $bg, $ul) = ("d", "d", 0) }
    while (/\G(?:\e\[([0-9;:]*)m|([^\n]))/gc) {
      if (defined $1) {
        my @p = split /;/, $1; @p = (0) unless @p;
        for (my $i = 0; $i < @p; $i++) {
          my $v = $p[$i];
          if ($v eq "" || $v == 0) { ($fg, $bg, $ul) = ("d", "d", 0) }
          elsif ($v == 38 || $v == 48) { my $n = $p[$i + 1] == 5 ? 2 : 4; my $c = join ";", @p[$i + 1 .. $i + $n];
                                         if ($v == 38) { $fg = $c } else { $bg = $c } $i += $n }
          elsif ($v == 39) { $fg = "d" } elsif ($v == 49) { $bg = "d" }
          elsif ($v == 4) { $ul = 1 } elsif ($v == 24) { $ul = 0 }
          elsif (($v >= 30 && $v <= 37) || ($v >= 90 && $v <= 97)) { $fg = $v }
          elsif (($v >= 40 && $v <= 47) || ($v >= 100 && $v <= 107)) { $bg = $v }
          else { $fg .= "+$v" }
        }
      } else {
        print $2 eq " " && !$ul ? " /$bg\n" : "$2/$fg/$bg/$ul\n";
      }
    }
    print "\n";'
}

run_adapter() {
  local adapter=$1 before start seconds back=0 i
  start_on_adapter "$adapter" --sound=none
  before=$(cells)
  t send-keys -t "$session" M-o
  wait_for "YOX Demo" || fail "$adapter: Alt+O did not open Others"
  t send-keys -t "$session" y
  wait_for "TAZU's Screen Generator" || fail "$adapter: the show did not start"
  start=$(date +%s.%N)
  for i in $(seq 1000); do
    t send-keys -t "$session" Enter
    sleep 0.03
    if [ $((i % 5)) = 0 ] && t capture-pane -t "$session" -p | grep -qF "$main_text"; then back=1; break; fi
  done
  [ $back = 1 ] || fail "$adapter: the main screen did not come back"
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  # Enters the show did not need beep at the main screen; let them.
  sleep 1.5
  [ "$(cells)" = "$before" ] || fail "$adapter: the main screen is not as it was"
  t send-keys -t "$session" M-o
  wait_for "YOX Demo" || fail "$adapter: Alt+O did not open Others again"
  t capture-pane -t "$session" -p | sed -n 5p | grep -qF "│√ YOX Demo" || fail "$adapter: no check mark"
  t send-keys -t "$session" Escape
  sleep 0.3
  t send-keys -t "$session" Escape
  wait_for "Exit Demo?" || fail "$adapter: no Exit Demo?"
  t send-keys -t "$session" y
  wait_for "EXIT=0" || fail "$adapter: the program did not end with 0"
  printf '%s: the show took %.1f s of real time\n' "$adapter" "$seconds"
}

on_every_adapter run_adapter
