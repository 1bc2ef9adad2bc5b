#include "ctrl_break.h"

#include "machine.h"

namespace tazu::pc {
namespace {

bool g_pending = false;

void DosBreakRoutine(Regs&) { g_pending = true; }

// What COMMAND.COM's routine did: end the program.  Terminate unwinds to the
// program's entry, so the exit path runs and the terminal is put back.
void DefaultBreakHandler(Regs&) { Terminate(kBreakExitCode); }

}  // namespace

void BootCtrlBreak() {
  g_pending = false;
  SetVector(0x1B, RegisterRoutineAt(FarPtr{0x0110, kDosSeg}, DosBreakRoutine));
  SetVector(0x23, RegisterRoutineAt(FarPtr{0x0120, kDosSeg}, DefaultBreakHandler));
}

bool CtrlBreakPending() { return g_pending; }

void CheckCtrlBreak() {
  SafePoint();  // a break typed just now counts
  if (!g_pending) return;
  g_pending = false;
  Regs r;
  Interrupt(0x23, r);
  if (r.carry()) Terminate(kBreakExitCode);
}

}  // namespace tazu::pc
