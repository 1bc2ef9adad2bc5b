# Sourced by the tmux tests: a private tmux server with one session, torn
# down on exit, and helpers to look at it and to wait for a text.
# Sets: session, t (tmux on the private socket), fail, wait_for (a text,
# and how many tenths of a second to wait, 50 unless told), click,
# through_welcome, on_every_adapter, start_on_adapter, cells.
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
session=tazu-e2e-$$
sock=tazu-e2e-$$
t() { tmux -L "$sock" "$@"; }
cleanup() { t kill-server 2>/dev/null; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; t capture-pane -t "$session" -p; exit 1; }
wait_for() {
  for _ in $(seq "${2:-50}"); do
    t capture-pane -t "$session" -p | grep -qF "$1" && return 0
    sleep 0.1
  done
  return 1
}
# A left click at a terminal cell (SGR mouse reports, 1-based).
click() {
  t send-keys -t "$session" -l $'\e[<0;'"$1;$2"'M'
  sleep 0.15
  t send-keys -t "$session" -l $'\e[<0;'"$1;$2"'m'
}
# From the program's start to the main screen as a user who has seen the
# welcome screen: the title card for six seconds, a key during the music,
# YES to "Skip Music?", Enter through each box and on its "< OK >", No to
# the tour (or the key given: y takes the tour).
through_welcome() {
  wait_for "Welcome to TAZU Library DEMO!" 150 || fail "no music screen"
  t send-keys -t "$session" Space
  wait_for "Skip Music?" || fail "a key did not ask Skip Music?"
  t send-keys -t "$session" y
  wait_for "objectives in mind:" || fail "YES did not go on to the boxes"
  # An Enter sent as the last page comes up may already take it on to the
  # tour question: look for both before each Enter.
  local screen
  for _ in $(seq 40); do
    screen=$(t capture-pane -t "$session" -p)
    grep -qF "a Guided Tour?" <<<"$screen" && break
    if grep -qF "to speed-up your work!" <<<"$screen"; then
      t send-keys -t "$session" Enter
      break
    fi
    t send-keys -t "$session" Enter
    sleep 0.3
  done
  wait_for "a Guided Tour?" || fail "no tour question"
  t send-keys -t "$session" "${1:-n}"
}
# Runs FUNC ADAPTER for vga, ega, cga and mda (or the adapters named after
# FUNC) side by side, each in its own session; prints ok when all of them
# pass and exits with their status.
on_every_adapter() {
  local func=$1 adapter p rc=0 pids=()
  shift
  [ $# -gt 0 ] || set -- vga ega cga mda
  t start-server \; set-option -g exit-empty off 2>/dev/null
  for adapter in "$@"; do
    "$func" "$adapter" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  [ $rc = 0 ] && echo ok
  exit $rc
}
# Starts $bin with the given options in an 80x25 session of its own
# ($session-ADAPTER, stored in session) and goes through the welcome
# screen to the main screen.  $start_env goes before the command line
# (COLORTERM=truecolor, say).
start_on_adapter() {
  local adapter=$1
  shift
  session=$session-$adapter
  t new-session -d -s "$session" -x 80 -y 25 "env -u TMUX PS1='READY$ ' bash --norc --noprofile" || exit 77
  t set-option -t "$session" window-size manual 2>/dev/null
  sleep 0.3
  t send-keys -t "$session" "${start_env:-}$bin --adapter=$adapter $*; echo EXIT=\$?" Enter
  through_welcome
  wait_for "To select from the pull-down menu:" || fail "$adapter: no main screen"
  sleep 0.5
}
# The pane cell by cell with its colours, a blank by its background alone
# (its foreground is invisible, and erasing leaves it to the terminal).
# Black blanks at the end of a row are left out: tmux keeps them or not
# depending on whether they were erased or written.
cells() {
  t capture-pane -t "$session" -p -e | perl -CS -ne '
    BEGIN { ($fg, $bg, $ul) = ("d", "d", 0) }
    my @black = ();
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
      } elsif ($2 eq " " && !$ul && $bg =~ /^(d|40|5;16|2;0;0;0)$/) {
        push @black, " /$bg\n";
      } else {
        print @black, $2 eq " " && !$ul ? " /$bg\n" : "$2/$fg/$bg/$ul\n";
        @black = ();
      }
    }
    print "\n";'
}
