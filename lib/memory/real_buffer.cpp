// Passing a caller's buffer to a manager through a segment register.
#include "memory/real_buffer.h"

#include <cstring>

namespace tazu::memory {

bool ImageAddress(const void* p, pc::FarPtr* where) {
  auto* byte = static_cast<const uint8_t*>(p);
  const uint8_t* base = pc::RealPtr(0, 0);
  std::less<const uint8_t*> before;
  if (before(byte, base) || !before(byte, base + pc::kMemorySize)) return false;
  uint32_t linear = uint32_t(byte - base);
  // Normalised, except in the high memory area, which only FFFFh reaches.
  *where = linear < 0x100000 ? pc::FarPtr{uint16_t(linear & 0xF), uint16_t(linear >> 4)}
                             : pc::FarPtr{uint16_t(linear - 0xFFFF0), 0xFFFF};
  return true;
}

bool WithRealBuffer(void* data, size_t in, size_t room, const std::function<size_t(pc::FarPtr where)>& call) {
  pc::FarPtr where;
  if (ImageAddress(data, &where)) {
    call(where);
    return true;
  }
  pc::Regs r;
  r.ah = 0x48;
  r.bx = uint16_t((room + 15) / 16);
  pc::Interrupt(0x21, r);
  if (r.carry()) return false;
  where = pc::FarPtr{0, r.ax};
  std::memcpy(pc::RealPtr(where), data, in);
  size_t out = call(where);
  std::memcpy(data, pc::RealPtr(where), out);
  r = pc::Regs();
  r.ah = 0x49;
  r.es = where.seg;
  pc::Interrupt(0x21, r);
  return true;
}

}  // namespace tazu::memory
