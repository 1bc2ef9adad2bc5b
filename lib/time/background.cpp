// A function of the program run on every timer tick (INT 1Ch) while the
// main line goes on.  A tick that comes while the function still runs is
// skipped, so calls never nest.
#include "pc.h"
#include "tazu/runtime.h"
#include "tazu/time.h"

namespace tazu::time {
namespace {

BackgroundFunc g_back_func = nullptr;
pc::FarPtr g_old_int1c;
pc::FarPtr g_tick_routine;
uint8_t g_back_busy = 0;
bool g_off_at_exit = false;  // BackgroundOff is on the exit list

pc::FarPtr GetVectorThroughDos(uint8_t n) {
  pc::Regs r;
  r.ah = 0x35;
  r.al = n;
  pc::Interrupt(0x21, r);
  return pc::FarPtr{r.bx, r.es};
}

void SetVectorThroughDos(uint8_t n, pc::FarPtr routine) {
  pc::Regs r;
  r.ah = 0x25;
  r.al = n;
  r.ds = routine.seg;
  r.dx = routine.off;
  pc::Interrupt(0x21, r);
}

// Entered by INT 1Ch on every tick with interrupts disabled.
void TickRoutine(pc::Regs& regs) {
  const pc::Regs saved = regs;
  // The previous owner of the tick first, as an interrupt.
  pc::Regs chained = regs;
  pc::CallFar(g_old_int1c, chained);
  if (g_back_busy || !g_back_func) {
    regs = saved;
    return;  // the function from an earlier tick still runs: this tick is lost
  }
  // Free again when f returns, or when the program ends from inside it.
  struct Busy {
    Busy() { g_back_busy = 1; }
    ~Busy() { g_back_busy = 0; }
  } busy;
  BackgroundFunc f = g_back_func;
  // End the timer interrupt now and let interrupts in, so that the ticks
  // that come while f runs are counted (and skip f) instead of waiting.
  pc::Out(0x20, 0x20);
  pc::Sti();
  f();
  pc::Cli();
  regs = saved;
}

}  // namespace
}  // namespace tazu::time

void BackgroundOn(BackgroundFunc f) {
  using namespace tazu::time;
  if (g_back_func || !f) return;
  // A program that ends with the function still on gets the tick vector
  // back; one place on the list serves every later BackgroundOn.
  if (!g_off_at_exit) g_off_at_exit = AtExit(BackgroundOff) == 0;
  g_back_func = f;
  g_old_int1c = GetVectorThroughDos(0x1C);
  g_tick_routine = tazu::pc::RegisterRoutine(TickRoutine);
  SetVectorThroughDos(0x1C, g_tick_routine);
}

void BackgroundOff() {
  using namespace tazu::time;
  if (!g_back_func) return;
  SetVectorThroughDos(0x1C, g_old_int1c);
  tazu::pc::UnregisterRoutine(g_tick_routine);
  g_back_func = nullptr;
}
