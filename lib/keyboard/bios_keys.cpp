// Keys straight from the BIOS keyboard service.  The full input chain
// (macros, trap keys, idle function) builds on these two.
#include "pc.h"
#include "tazu.h"

using tazu::pc::Regs;

uint16_t KeyReady() {
  for (;;) {
    Regs r;
    r.ah = 0x01;
    tazu::pc::Interrupt(0x16, r);
    if (r.zero()) return 0;
    if (r.ax != 0) return r.ax;
    r = Regs();  // a 0000h word (Ctrl-Break) is removed, never delivered
    tazu::pc::Interrupt(0x16, r);
  }
}

uint16_t GetKey() {
  for (;;) {
    Regs r;
    r.ah = 0x00;
    tazu::pc::Interrupt(0x16, r);
    if (r.ax != 0) return r.ax;
  }
}
