// The question a confirmed Ctrl-Break asks, and the way back to the main
// screen when the answer is Yes.
#pragma once

#include <cstdint>

extern const char* BreakQuestion;
// 0 during the welcome screen, 1 from the main screen on, 2 during the
// guided tour.
void SelectBreakQuestion(int16_t index);

// Thrown to the return point in the start-up code: the running
// demonstration is abandoned at whatever depth it was, and the main screen
// is drawn anew.
struct BreakReturn {
  int value = -1;
};
[[noreturn]] void ReturnToMainScreen();
