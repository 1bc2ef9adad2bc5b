// The terminal as a device: raw mode on its own screen, the input modes
// switched on and their undoing, standard error kept aside, and the
// signals that must give it back (crashes, the stop signals of
// stop_signals.h, SIGTSTP and SIGCONT, SIGWINCH).  One terminal per process, so its state is global
// and what a signal handler does is async-signal-safe.
#pragma once

#include <cstddef>
#include <string>

namespace tazu::host::tty {

// Waits for the foreground and reads the terminal's settings; false with a
// one-line reason in *error when it cannot.
bool Open(std::string* error);
// Raw mode on the alternate screen, standard error captured, the signal
// handlers installed.
void TakeOver();
// Everything as before TakeOver, and what went to standard error shown.
// Safe to call more than once.
void GiveBack();

// Writes to the terminal, all of it.
void Write(const char* data, size_t n);
// Switches a mode on, noting how to undo it (and to redo it after a stop).
void Mode(const char* on, const char* off);
// The terminal's size (80x25 when it does not say).
void Size(int& cols, int& rows);

// SIGTSTP or SIGCONT since the last look.
enum class JobSignal { kNone, kSuspend, kContinued };
JobSignal TakeJobSignal();
// Gives the terminal back and stops as SIGTSTP's default would; returns
// continued, in the foreground, with the terminal taken again.
void Suspend();
// After a stop by another signal: the terminal set up again from the start.
void Resume();

// SIGWINCH since the last look.
bool TakeResized();

}  // namespace tazu::host::tty
