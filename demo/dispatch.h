// From a choice in the main menu to the demonstration it runs.
#pragma once

#include <cstdint>

// Runs the demonstration of title and item (1-based) and sets the item's
// check mark; a title outside 1-6 runs nothing.  Returns true when the
// choice was to leave the program (Quit Demo).
bool Dispatch(int16_t title, int16_t item);
