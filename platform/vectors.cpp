// Interrupt vectors and the routines behind them.  A host routine gets a
// real-mode address whose byte is not an IRET; calling an interrupt reads
// the vector and runs whatever routine lives at that address.
#include <map>
#include <memory>
#include <stdexcept>

#include "machine.h"

namespace tazu::pc {
namespace {

constexpr uint8_t kIret = 0xCF;
constexpr uint8_t kSti = 0xFB;  // a handler's first byte, for anyone who looks
constexpr uint16_t kProgramThunkSlots = 1024;

std::map<uint32_t, std::shared_ptr<Routine>> g_routines;
uint16_t g_next_thunk = 0;

}  // namespace

void BootVectors() {
  g_routines.clear();
  g_next_thunk = 0;
  Poke8(kIretAddress.seg, kIretAddress.off, kIret);
  for (int n = 0; n < 256; ++n) SetVector(uint8_t(n), kIretAddress);
}

FarPtr GetVector(uint8_t n) { return FarPtr{Peek16(0, uint16_t(n * 4)), Peek16(0, uint16_t(n * 4 + 2))}; }

void SetVector(uint8_t n, FarPtr routine) {
  Poke16(0, uint16_t(n * 4), routine.off);
  Poke16(0, uint16_t(n * 4 + 2), routine.seg);
}

FarPtr RegisterRoutineAt(FarPtr where, Routine routine) {
  Poke8(where.seg, where.off, kSti);
  g_routines[where.linear()] = std::make_shared<Routine>(std::move(routine));
  return where;
}

FarPtr RegisterRoutine(Routine routine) {
  // Four bytes a routine in the first 4 KB of the program's thunk segment;
  // a slot freed by UnregisterRoutine is used again.
  for (uint16_t slot = 0; slot < kProgramThunkSlots; ++slot) {
    uint16_t n = uint16_t((g_next_thunk + slot) % kProgramThunkSlots);
    FarPtr where{uint16_t(n * 4), kProgramThunkSeg};
    if (!g_routines.count(where.linear())) {
      g_next_thunk = uint16_t(n + 1);
      return RegisterRoutineAt(where, std::move(routine));
    }
  }
  throw std::length_error("no room left for program routines");
}

void UnregisterRoutine(FarPtr where) {
  g_routines.erase(where.linear());
  Poke8(where.seg, where.off, 0);
}

bool IsRoutine(FarPtr where) {
  return !where.null() && g_routines.count(where.linear()) != 0;
}

void CallFar(FarPtr routine, Regs& regs) {
  auto it = g_routines.find(routine.linear());
  if (it == g_routines.end()) return;  // an IRET, or nothing: registers unchanged
  std::shared_ptr<Routine> keep = it->second;  // the routine may unhook itself
  (*keep)(regs);
}

void Interrupt(uint8_t n, Regs& regs) {
  SafePoint();
  // INT clears the interrupt flag and IRET restores it; a service that
  // waits enables interrupts itself, as the BIOS did.
  bool was = InterruptsEnabled();
  Cli();
  struct Service {
    explicit Service(uint8_t vector) { EnterService(vector); }
    ~Service() { LeaveService(); }
  } service(n);
  CallFar(GetVector(n), regs);
  if (was) Sti(); else Cli();
}

}  // namespace tazu::pc
