// The keyboard's seam for the macro file: the macros in memory, taken out
// and linked in, for the file functions to write and read them.
#pragma once

#include <cstdint>
#include <vector>

#include "tazu/keyboard.h"

namespace tazu::keyboard {

// The registered macros, in registration order.
std::vector<MacroDef> Macros();
// Registers all of the macros or, without memory for every node, none
// (-1).
int16_t RegisterAll(const std::vector<MacroDef>& macros);

}  // namespace tazu::keyboard
