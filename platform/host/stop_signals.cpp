#include "stop_signals.h"

#include <signal.h>
#include <unistd.h>

namespace tazu::host {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF};

volatile sig_atomic_t g_stop_signal = 0;
void (*g_at_once)() = nullptr;
struct sigaction g_old[NSIG];
bool g_extra[NSIG];  // caught because its action was the default
bool g_caught = false;

void OnStop(int sig) {
  if (g_stop_signal) {
    // The program did not reach a wait since the first request.
    if (g_at_once) g_at_once();
    _exit(128 + sig);
  }
  g_stop_signal = sig;
}

}  // namespace

void CatchStopSignals(void (*at_once)()) {
  g_at_once = at_once;
  g_stop_signal = 0;
  struct sigaction sa {};
  sa.sa_handler = OnStop;
  sigemptyset(&sa.sa_mask);
  for (int sig : kStopSignals) sigaction(sig, &sa, g_caught ? nullptr : &g_old[sig]);
  // The rest of those whose default ends the process, where nobody has
  // taken them over: the real-time signals, SIGIO, SIGPWR, SIGSTKFLT.
  for (int sig = 1; sig < NSIG && !g_caught; ++sig) {
    bool other = sig == SIGIO || sig == SIGPWR || (sig >= SIGRTMIN && sig <= SIGRTMAX);
#ifdef SIGSTKFLT
    other = other || sig == SIGSTKFLT;
#endif
    g_extra[sig] = other && sigaction(sig, nullptr, &g_old[sig]) == 0 && g_old[sig].sa_handler == SIG_DFL &&
                   !(g_old[sig].sa_flags & SA_SIGINFO);
    if (g_extra[sig]) sigaction(sig, &sa, nullptr);
  }
  g_caught = true;
}

void ReleaseStopSignals() {
  if (!g_caught) return;
  g_caught = false;
  for (int sig : kStopSignals) sigaction(sig, &g_old[sig], nullptr);
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_extra[sig]) sigaction(sig, &g_old[sig], nullptr);
    g_extra[sig] = false;
  }
  g_at_once = nullptr;
}

int StopSignal() { return g_stop_signal; }

void AskToStop(int sig) {
  if (!g_stop_signal) g_stop_signal = sig;
}

void ClearStopSignal() { g_stop_signal = 0; }

WriteSignalsIgnored::WriteSignalsIgnored() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &pipe_);
  sigaction(SIGXFSZ, &ignore, &size_);
}

WriteSignalsIgnored::~WriteSignalsIgnored() {
  sigaction(SIGPIPE, &pipe_, nullptr);
  sigaction(SIGXFSZ, &size_, nullptr);
}

}  // namespace tazu::host
