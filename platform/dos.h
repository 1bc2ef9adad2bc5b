// DOS as the machine's other modules extend it: INT 21h functions by AH.
#pragma once

#include "pc.h"

namespace tazu::pc {

using DosFunction = void (*)(Regs&);
// Installs the handler of one INT 21h function (AH).
void SetDosFunction(uint8_t ah, DosFunction fn);
// Sets the carry flag and AX to a DOS error code.
inline void DosError(Regs& r, uint16_t code) {
  r.ax = code;
  r.set_carry(true);
}
inline void DosOk(Regs& r) { r.set_carry(false); }

// Writes the header of a character-device driver at seg:0000 as DOS left
// it in memory: its 8-character device name at offset 0Ah is how programs
// find a driver whose interrupt vector points into that segment.
void WriteDeviceHeader(uint16_t seg, const char (&name)[9], uint16_t entry);

}  // namespace tazu::pc
