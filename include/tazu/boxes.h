// YesNo, ErrorBox, the interrupt traps.
#pragma once

#include <cstdint>

// --------------------------------------------------- interrupt traps

// Ctrl-C and Ctrl-Break presses since the program last cleared it.
extern uint8_t BreakCount;
// 0 after a critical error answered with Retry, 1 after any other answer;
// the file functions read and reset it.
extern uint16_t Int24Failed;

// Ctrl-Break and Ctrl-C only count up BreakCount (INT 1Bh is put back at
// exit).
void TrapInt23();
// DOS critical errors are answered by the critical-error box.
void TrapInt24();
// The video BIOS's character and string output (09h, 0Ah, 0Eh, 13h) does
// nothing until the program ends.
void TrapInt10();
