#include "run_end.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "machine_face.h"

namespace tazu::host {
namespace {

RunEnd* g_run = nullptr;
bool g_handler_registered = false;

}  // namespace

RunEnd::RunEnd(Finish finish, bool in_place) : finish_(std::move(finish)), in_place_(in_place) {
  g_run = this;
  if (!in_place_) return;
  if (!g_handler_registered) {
    g_handler_registered = true;
#ifdef __GLIBC__
    on_exit([](int status, void*) { AtExit(status); }, nullptr);
#else
    // Without the status: the code of an end here, or 0.
    std::atexit([] { AtExit(g_run && g_run->ended_here_ ? g_run->code_ : 0); });
#endif
  }
  pc::SetEndInPlace(OnTerminate);
}

RunEnd::~RunEnd() {
  if (in_place_) pc::SetEndInPlace(nullptr);
  g_run = nullptr;
}

int RunEnd::Finished(int code, bool stopped) { return FinishOnce(code, stopped); }

void RunEnd::EndHere(int code, bool stopped) {
  if (!ended_here_ && !finishing_) {
    ended_here_ = true;
    code_ = code;
    stopped_ = stopped;
    // The exit list first, as when the program returns; then exit() runs
    // what the program gave atexit, and AtExit the rest.
    pc::RunExitListRoutine();
    std::exit(code);
  }
  // An end while the run ends (from the exit list, or a function the
  // program gave atexit): the rest is finished now, without a second exit().
  int final = FinishOnce(code, stopped);
  std::fflush(nullptr);
  std::_Exit(final);
}

void RunEnd::AtExit(int status) {
  RunEnd* run = g_run;
  if (!run || run->finished_) return;
  int code = run->ended_here_ ? run->code_ : status;
  int final = run->FinishOnce(code, run->ended_here_ && run->stopped_);
  if (final == status) return;
  // The finishing changed the code (a check of the script failed, a
  // recording could not be written): the process ends with that one.
  std::fflush(nullptr);
  std::_Exit(final);
}

void RunEnd::OnTerminate(int code) { g_run->EndHere(code, false); }

int RunEnd::FinishOnce(int code, bool stopped) {
  finishing_ = true;
  // Ended in place, the exit list has not run yet; an end while it runs
  // leaves the rest of it.
  pc::RunExitListRoutine();
  if (!finished_) {
    finished_ = true;
    final_ = finish_(code, stopped);
  }
  return final_;
}

}  // namespace tazu::host
