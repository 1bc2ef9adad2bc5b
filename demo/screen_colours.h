// Every attribute a demonstration uses has a value for a colour screen and
// one for a monochrome screen; Video tells which screen this is.
#pragma once

#include <cstdint>

#include "tazu.h"

inline bool ColourScreen() { return Video() == 0xB800; }

// The attribute for this screen.
inline int16_t ScreenColour(int16_t colour, int16_t mono) { return ColourScreen() ? colour : mono; }
