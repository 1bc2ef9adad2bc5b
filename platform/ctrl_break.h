// Ctrl-Break as DOS handles it.  The keyboard BIOS calls INT 1Bh when the
// user presses Ctrl-Break; DOS's INT 1Bh routine only notes it, and at the
// next DOS function that checks for a break, DOS calls INT 23h.  The INT 23h
// routine in force before a program installs its own ends the program.
#pragma once

namespace tazu::pc {

// The exit code of a program that DOS ended for Ctrl-Break, as a shell
// reports a program ended by Ctrl+C.
inline constexpr int kBreakExitCode = 130;

// The check DOS functions make: when a break is pending, INT 23h is called
// through its vector.  A routine that returns with the carry flag set asks
// DOS to end the program, as the default routine does.
void CheckCtrlBreak();
// A break noted by DOS's INT 1Bh routine and not yet checked.
bool CtrlBreakPending();

}  // namespace tazu::pc
