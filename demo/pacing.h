// How every demonstration waits: a pause the user can cut short, an
// "< OK >" button, and the Ctrl-Break question both of them ask.
#pragma once

#include <cstdint>

// Waits n hundredths of a second (0: no limit) or until a key, a left
// click or a Ctrl-Break.  The key that ends the pause is consumed.
void DemoPause(int16_t n);

// Shows "< OK >" at (row, col) in attr and waits for a click on it or a
// key.  ask 1 turns a Ctrl-Break into the question, ask 0 discards it.
void DemoContinue(int16_t attr, int16_t row, int16_t col, int16_t ask);

// Asks the current Ctrl-Break question; Yes returns to the main screen.
void AskBreak();
