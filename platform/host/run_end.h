// How a run of a program on the virtual PC ends, whichever way the program
// ends.
//
// A C++ program (tazu::RunProgram) is unwound: its ends from inside are
// exceptions (pc::ProgramEnd, StopProgram) that the runner catches before
// it finishes the run.  A C program (PC_RunProgram) is not: nothing may
// unwind frames that a C compiler built.  An end from inside it runs the
// library's exit list and calls exit() where the program is; the run is
// finished by an exit handler, which runs after the functions the program
// gave atexit while it ran and before those it gave earlier: the runner's
// finishing (the script's last checks, the sound, the recording, the
// terminal).  The process ends with the code that gives.  The program's own
// exit() ends its run the same way, the exit list run by the handler.
#pragma once

#include <functional>

namespace tazu::host {

class RunEnd {
 public:
  // What the runner does once the program has ended with `code`: the
  // program ended itself (stopped false), or the host stopped it (the
  // script's end, a stop signal).  Answers the process's exit code.
  using Finish = std::function<int(int code, bool stopped)>;

  // in_place: the program is C.  One run at a time.
  RunEnd(Finish finish, bool in_place);
  ~RunEnd();
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;

  bool InPlace() const { return in_place_; }
  // The program returned, or was unwound to the runner: finishes the run.
  int Finished(int code, bool stopped);
  // The program (a C one) ends where it is.
  [[noreturn]] void EndHere(int code, bool stopped);

 private:
  static void AtExit(int status);
  static void OnTerminate(int code);
  int FinishOnce(int code, bool stopped);

  Finish finish_;
  bool in_place_;
  bool ended_here_ = false;  // EndHere called exit()
  int code_ = 0;             // with this code
  bool stopped_ = false;
  bool finishing_ = false;
  bool finished_ = false;
  int final_ = 0;
};

}  // namespace tazu::host
