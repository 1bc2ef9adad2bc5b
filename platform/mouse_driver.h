// The mouse driver: a Microsoft-compatible INT 33h for text modes, fed by
// the host's pointer events (QueueMouse in machine.h) through IRQ 12.
#pragma once

#include "machine.h"

namespace tazu::pc {

// Where the INT 33h vector points: the driver's code, in the segment that
// starts with its device header.
inline constexpr FarPtr kMouseDriverEntry{0x0040, kMouseDriverSeg};
// The pointing device's interrupt line and the vector it raises.
inline constexpr uint8_t kMouseIrq = 12;
inline constexpr uint8_t kMouseIrqVector = 0x74;

// Event bits as the driver passes them to a program's event routine (AX)
// and as the event mask (INT 33h function 0Ch, CX) selects them.
inline constexpr uint16_t kMouseMoved = 0x01, kMouseLeftDown = 0x02, kMouseLeftUp = 0x04,
                          kMouseRightDown = 0x08, kMouseRightUp = 0x10;

}  // namespace tazu::pc
