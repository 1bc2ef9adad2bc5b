// What the terminal's description in the terminfo database says about it,
// read from the compiled entry itself (no curses library needed).
#pragma once

namespace tazu::host {

// The terminal erases (ECH, EL, ED) in the background colour set, not in
// its own (terminfo's bce).  False for a description that does not say
// so, as GNU screen's, and for a terminal without one: spaces are always
// right, an erase only where it keeps the colour.
bool BackgroundColorErase(const char* term);

}  // namespace tazu::host
