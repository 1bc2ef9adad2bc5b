// What the mouse functions share.
#pragma once

#include "pc.h"

namespace tazu::mouse {

// Called far by the driver: AX event bits, CX and DX the position in the
// driver's pixels (8 a cell, 16 a column in 40-column modes).
void EventRoutine(pc::Regs& r);
// Sets the sixteen event variables to 0.
void ClearEventWords();

}  // namespace tazu::mouse
