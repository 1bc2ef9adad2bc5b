// Hiding the mouse cursor around every screen write.  The driver counts
// hides and shows itself, so these keep no count.
#include "pc.h"
#include "tazu/video.h"

int16_t MousePresent = 0;

namespace {
void MouseFunction(uint16_t fn) {
  if (!MousePresent) return;
  tazu::pc::Regs r;
  r.ax = fn;
  tazu::pc::Interrupt(0x33, r);
}
}  // namespace

void HideMouse() { MouseFunction(2); }
void ShowMouse() { MouseFunction(1); }
