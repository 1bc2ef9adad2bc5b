// Signals that ask the program to end: SIGINT, SIGTERM, SIGHUP, SIGQUIT and
// the others whose default is to end a process without a core (SIGUSR1,
// SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF; SIGIO, SIGPWR, SIGSTKFLT and the
// real-time signals where nobody else handles them).  Caught, they end the
// program through its normal way out at its next wait, so the terminal is
// restored and a recording gets its last frame; a second one before then
// ends it at once.
#pragma once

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

}  // namespace tazu::host
