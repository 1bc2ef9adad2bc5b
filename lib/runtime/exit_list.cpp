// The exit list: functions that undo what the program did to the machine
// (vectors, the mouse driver), run however the program ends.
#include <exception>

#include "pc.h"
#include "tazu/runtime.h"

namespace {

void (*g_exit_list[kExitListSize])();
int g_exit_count = 0;

// Runs the list once, newest first.  An exception from one function does
// not keep the others from running; the first one is handed back.
std::exception_ptr RunExitList() {
  std::exception_ptr first;
  while (g_exit_count > 0) {
    void (*function)() = g_exit_list[--g_exit_count];
    try {
      function();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  return first;
}

// The list as an end in place runs it: where the program stopped, with
// nothing unwound.
void RunExitListInPlace() { RunExitList(); }

}  // namespace

int16_t AtExit(void (*function)()) {
  if (g_exit_count >= kExitListSize) return -1;
  g_exit_list[g_exit_count++] = function;
  return 0;
}

int RunWithExitList(int (*entry)()) {
  // While the entry runs, an end in place runs the list.
  struct InPlace {
    InPlace() { tazu::pc::SetExitListRoutine(RunExitListInPlace); }
    ~InPlace() { tazu::pc::SetExitListRoutine(nullptr); }
  } in_place;
  int code;
  if (tazu::pc::EndsInPlace()) {
    // A C program: no way out unwinds it, so there is nothing to catch.
    code = entry();
  } else {
    try {
      code = entry();
    } catch (...) {
      // Terminate (DOS 4Ch) and every other way out: the list runs, then the
      // program's end goes on to whoever started it.
      RunExitList();
      throw;
    }
  }
  if (std::exception_ptr failed = RunExitList()) std::rethrow_exception(failed);
  return code;
}
