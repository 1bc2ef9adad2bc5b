// The real-mode memory image.
#include <cstring>
#include <memory>

#include "machine.h"
#include "memory.h"

namespace tazu::pc {
namespace {

// Static storage: the image lives as long as the process, like the PC's RAM.
alignas(16) uint8_t g_image[kMemorySize];
bool g_a20 = false;

}  // namespace

void BootMemory() {
  std::memset(g_image, 0, sizeof g_image);
  g_a20 = false;
}

void SetA20(bool on) { g_a20 = on; }
bool A20() { return g_a20; }

uint8_t* LinearPtr(uint32_t linear) {
  // With A20 off, addresses past 1 MiB wrap to 0 as on the 8086.
  linear &= g_a20 ? 0x1FFFFF : 0xFFFFF;
  if (linear >= kMemorySize) linear %= kMemorySize;  // no memory there: alias
  return &g_image[linear];
}

uint8_t* RealPtr(uint16_t seg, uint16_t off) { return LinearPtr((uint32_t(seg) << 4) + off); }

uint8_t Peek8(uint16_t seg, uint16_t off) { return *RealPtr(seg, off); }
uint16_t Peek16(uint16_t seg, uint16_t off) {
  return uint16_t(Peek8(seg, off) | (Peek8(seg, uint16_t(off + 1)) << 8));
}
void Poke8(uint16_t seg, uint16_t off, uint8_t value) { *RealPtr(seg, off) = value; }
void Poke16(uint16_t seg, uint16_t off, uint16_t value) {
  Poke8(seg, off, uint8_t(value));
  Poke8(seg, uint16_t(off + 1), uint8_t(value >> 8));
}

uint32_t Peek32(uint16_t seg, uint16_t off) {
  return Peek16(seg, off) | (uint32_t(Peek16(seg, uint16_t(off + 2))) << 16);
}
void Poke32(uint16_t seg, uint16_t off, uint32_t value) {
  Poke16(seg, off, uint16_t(value));
  Poke16(seg, uint16_t(off + 2), uint16_t(value >> 16));
}

}  // namespace tazu::pc
