// Signals that ask the program to end: SIGINT, SIGTERM, SIGHUP, SIGQUIT and
// the others whose default is to end a process without a core (SIGUSR1,
// SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF; SIGIO, SIGPWR, SIGSTKFLT and the
// real-time signals where nobody else handles them).  Caught, they end the
// program through its normal way out at its next wait, so the terminal is
// restored and a recording gets its last frame; a second one before then
// ends it at once.  And the two signals of a failed write, ignored.
#pragma once

#include <signal.h>

namespace tazu::host {

// Catches them until ReleaseStopSignals.  `at_once` runs in the handler of
// a second signal, before the process exits: async-signal-safe only.
void CatchStopSignals(void (*at_once)() = nullptr);
void ReleaseStopSignals();

// The signal that asked the program to end, or 0.
int StopSignal();
// Asks the program to end as that signal would (SIGHUP when the terminal
// has gone).
void AskToStop(int sig);
// Forgets a request once it is being acted on.
void ClearStopSignal();

// While one lives (the program runs, a HeadlessMachine is there): a write
// to a closed pipe (SIGPIPE) or past the file-size limit (SIGXFSZ) fails
// as a write, and is reported as one, instead of killing the process with
// the terminal still taken or a file half written.
class WriteSignalsIgnored {
 public:
  WriteSignalsIgnored();
  ~WriteSignalsIgnored();
  WriteSignalsIgnored(const WriteSignalsIgnored&) = delete;
  WriteSignalsIgnored& operator=(const WriteSignalsIgnored&) = delete;

 private:
  struct sigaction pipe_ {}, size_ {};
};

}  // namespace tazu::host
