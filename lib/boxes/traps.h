// What the traps share with the critical-error box.
#pragma once

#include <cstdint>

namespace tazu::boxes {

// The critical-error box for an error code and the AX that DOS passed to
// INT 24h; returns the action for DOS (0 ignore, 1 retry, 2 terminate,
// 3 fail).
uint16_t CriticalErrorBox(uint16_t code, uint16_t ax);

// The DOS major version, as TrapInt24 found it.
uint8_t DosMajorVersion();

}  // namespace tazu::boxes
