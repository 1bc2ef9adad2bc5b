// The interrupt traps: Ctrl-Break and Ctrl-C only count (INT 1Bh, 23h),
// the video BIOS's character output is swallowed (INT 10h), and critical
// errors are answered by the critical-error box (INT 24h).  The vectors
// that must not point into the program after it ends are put back by the
// exit list, and are hooked only once their restorer is registered.
#include "boxes/traps.h"

#include "pc.h"
#include "tazu/boxes.h"
#include "tazu/runtime.h"
#include "tazu/video.h"

using tazu::pc::FarPtr;
using tazu::pc::Regs;

tazu::IsrShared<uint8_t> BreakCount;
uint16_t Int24Failed = 0;

namespace tazu::boxes {
namespace {

FarPtr g_old_int1b;
FarPtr g_old_int10;
uint8_t g_dos_major = 0;

void BreakRoutine(Regs&) { BreakCount.Store(uint8_t(BreakCount.Load() + 1)); }

// Teletype, string and character writes do nothing; the rest goes on to
// the BIOS with the registers untouched.
void VideoFilter(Regs& r) {
  if (r.ah == 0x09 || r.ah == 0x0A || r.ah == 0x0E || r.ah == 0x13) return;
  pc::CallFar(g_old_int10, r);
}

void CriticalRoutine(Regs& r) {
  pc::Sti();
  uint16_t answer = CriticalErrorBox(uint16_t(r.di & 0xFF), r.ax);
  Int24Failed = answer == 1 ? 0 : 1;
  r.ax = answer;
}

void DosSetVector(uint8_t n, FarPtr v) {
  Regs r;
  r.ah = 0x25;
  r.al = n;
  r.ds = v.seg;
  r.dx = v.off;
  pc::Interrupt(0x21, r);
}

FarPtr DosGetVector(uint8_t n) {
  Regs r;
  r.ah = 0x35;
  r.al = n;
  pc::Interrupt(0x21, r);
  return FarPtr{r.bx, r.es};
}

void RestoreInt1B() { DosSetVector(0x1B, g_old_int1b); }

constexpr uint16_t kInt10Slot = 0x10 * 4;

void RestoreInt10() {
  pc::InterruptsOff off;
  pc::Poke16(0, kInt10Slot, g_old_int10.off);
  pc::Poke16(0, kInt10Slot + 2, g_old_int10.seg);
}

}  // namespace

uint8_t DosMajorVersion() { return g_dos_major; }

}  // namespace tazu::boxes

using namespace tazu::boxes;
namespace pc = tazu::pc;

void TrapInt23() {
  if (AtExit(RestoreInt1B) != 0) return;
  g_old_int1b = DosGetVector(0x1B);
  FarPtr routine = pc::RegisterRoutine(BreakRoutine);
  DosSetVector(0x1B, routine);
  DosSetVector(0x23, routine);
}

void TrapInt24() {
  Video();
  Regs r;
  r.ah = 0x30;
  pc::Interrupt(0x21, r);
  g_dos_major = r.al;
  DosSetVector(0x24, pc::RegisterRoutine(CriticalRoutine));
}

void TrapInt10() {
  if (AtExit(RestoreInt10) != 0) return;
  FarPtr filter = pc::RegisterRoutine(VideoFilter);
  pc::InterruptsOff off;
  g_old_int10 = FarPtr{pc::Peek16(0, kInt10Slot), pc::Peek16(0, kInt10Slot + 2)};
  pc::Poke16(0, kInt10Slot, filter.off);
  pc::Poke16(0, kInt10Slot + 2, filter.seg);
}
