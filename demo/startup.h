// What the start-up code keeps for the demonstrations.
#pragma once

#include <cstdint>

// Whether an enhanced (101/102-key) keyboard was found at start-up.
extern int16_t EnhancedFlag;

// Puts the mouse driver into a known state for the screen as it is now
// (limits, event routine, cursor shown): after a confirmed Ctrl-Break and
// after a change of text mode.
void RestartMouse();
