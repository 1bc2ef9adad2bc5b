// The XMS_ functions: XMS_Init finds the extended-memory manager through
// the multiplex interrupt; every other function far-calls its entry point
// with the function number in AH and turns the answer into one integer:
// 1 for success, else the error code in BL.
#include "memory/real_buffer.h"
#include "pc.h"
#include "tazu/memory.h"

namespace pc = tazu::pc;
using pc::Regs;

namespace {


pc::FarPtr g_entry;     // null until first use
pc::FarPtr g_built_in;  // the failing routine, once registered

// Until XMS_Init finds a manager, calls go to a routine that answers like
// one that fails everything (AX = 0, BL = 0), so every function returns 0.
pc::FarPtr Entry() {
  if (!pc::IsRoutine(g_entry)) {
    g_built_in = g_entry = pc::RegisterRoutine([](Regs& r) {
      r.ax = 0;
      r.bl = 0;
    });
  }
  return g_entry;
}

// The functions judged by BL would take the built-in routine's BL = 0 for
// success; without a manager they too return 0.
bool NoManager() { return Entry() == g_built_in; }

Regs Call(Regs r) {
  pc::CallFar(Entry(), r);
  return r;
}

int16_t Result(const Regs& r) { return r.ax == 1 ? 1 : r.bl; }

int16_t Simple(uint8_t function) {
  Regs r;
  r.ah = function;
  return Result(Call(r));
}

int16_t WithHandle(uint8_t function, int16_t handle) {
  Regs r;
  r.ah = function;
  r.dx = uint16_t(handle);
  return Result(Call(r));
}

}  // namespace

int16_t XMS_Init() {
  Regs r;
  r.ax = 0x4300;
  pc::Interrupt(0x2F, r);
  if (r.al != 0x80) return 0;
  r = Regs();
  r.ax = 0x4310;
  pc::Interrupt(0x2F, r);
  g_entry = pc::FarPtr{r.bx, r.es};
  return 1;
}

int16_t XMS_GetVersion(uint16_t* version) {
  Regs r;
  r.ah = 0x00;
  r = Call(r);
  // The version itself is the answer: only a failing manager leaves 0.
  if (r.ax == 0) return r.bl;
  *version = r.ax;
  return 1;
}

int16_t XMS_RequestHMA() {
  Regs r;
  r.ah = 0x01;
  r.dx = 0xFFFF;
  return Result(Call(r));
}

int16_t XMS_ReleaseHMA() { return Simple(0x02); }
int16_t XMS_GlobalEnableA20() { return Simple(0x03); }
int16_t XMS_GlobalDisableA20() { return Simple(0x04); }
int16_t XMS_LocalEnableA20() { return Simple(0x05); }
int16_t XMS_LocalDisableA20() { return Simple(0x06); }

int16_t XMS_QueryA20(int16_t* enabled) {
  if (NoManager()) return 0;
  Regs r;
  r.ah = 0x07;
  r = Call(r);
  if (r.bl != 0) return r.bl;
  *enabled = r.ax ? 1 : 0;
  return 1;
}

int16_t XMS_QueryFreeExtended(uint16_t* largest, uint16_t* total) {
  if (NoManager()) return 0;
  Regs r;
  r.ah = 0x08;
  r = Call(r);
  if (r.bl != 0 && r.bl != pc::xms::kNoMemory) return r.bl;
  *largest = r.bl ? 0 : r.ax;
  *total = r.bl ? 0 : r.dx;
  return 1;
}

int16_t XMS_AllocExtended(int16_t* handle, uint16_t kb) {
  Regs r;
  r.ah = 0x09;
  r.dx = kb;
  r = Call(r);
  if (r.ax == 1) *handle = int16_t(r.dx);
  return Result(r);
}

int16_t XMS_FreeExtended(int16_t handle) { return WithHandle(0x0A, handle); }

int16_t XMS_MoveExtended(XMSMoveData* move) {
  Regs r;
  r.ah = 0x0B;
  bool ran = tazu::memory::WithRealBuffer(move, sizeof *move, sizeof *move, [&](pc::FarPtr where) -> size_t {
    r.ds = where.seg;
    r.si = where.off;
    r = Call(r);
    return 0;
  });
  return ran ? Result(r) : int16_t(pc::xms::kDriverError);  // no room for a buffer
}

int16_t XMS_LockExtended(int16_t handle, uint32_t* linear) {
  Regs r;
  r.ah = 0x0C;
  r.dx = uint16_t(handle);
  r = Call(r);
  if (r.ax == 1) *linear = uint32_t(r.dx) << 16 | r.bx;
  return Result(r);
}

int16_t XMS_UnlockExtended(int16_t handle) { return WithHandle(0x0D, handle); }

int16_t XMS_GetEMBHandleInfo(int16_t handle, int16_t* locks, int16_t* free_handles, uint16_t* kb) {
  Regs r;
  r.ah = 0x0E;
  r.dx = uint16_t(handle);
  r = Call(r);
  if (r.ax == 1) {
    *locks = r.bh;
    *free_handles = r.bl;
    *kb = r.dx;
  }
  return Result(r);
}

int16_t XMS_ReallocExtended(int16_t handle, uint16_t kb) {
  Regs r;
  r.ah = 0x0F;
  r.dx = uint16_t(handle);
  r.bx = kb;
  return Result(Call(r));
}

int16_t XMS_RequestUMB(uint16_t paras, uint8_t** block, uint16_t* largest) {
  Regs r;
  r.ah = 0x10;
  r.dx = paras;
  r = Call(r);
  if (r.ax == 1) {
    *block = pc::RealPtr(r.bx, 0);
    return 1;
  }
  if (r.bl == pc::xms::kSmallerUmb) *largest = r.dx;
  return r.bl;
}

int16_t XMS_ReleaseUMB(uint8_t* block) {
  pc::FarPtr where;
  // A pointer outside the image cannot be a block: give the manager a
  // segment it will refuse.
  if (!tazu::memory::ImageAddress(block, &where)) where = pc::FarPtr{};
  Regs r;
  r.ah = 0x11;
  r.dx = uint16_t(where.seg + (where.off >> 4));
  return Result(Call(r));
}
