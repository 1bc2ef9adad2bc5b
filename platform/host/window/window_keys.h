// SDL's key events as the PC keyboard's: key words for the BIOS, the
// modifier and lock keys as presses and releases of their own, so that the
// shift state is the keyboard's true one.
#pragma once

#include <vector>

#include "input_event.h"

union SDL_Event;

namespace tazu::host {

// The input events one SDL event makes (none for most).
std::vector<InputEvent> WindowKeyEvents(const SDL_Event& event);

}  // namespace tazu::host
