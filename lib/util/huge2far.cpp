// Huge2Far: a real-mode address given its largest segment.
#include "pc.h"
#include "tazu/util.h"

uint32_t Huge2Far(uint32_t huge) {
  uint32_t linear = tazu::pc::FarPtr{uint16_t(huge), uint16_t(huge >> 16)}.linear();
  constexpr uint32_t kTopSegment = 0xFFFF;
  uint32_t seg = linear >> 4, off = linear & 0xF;
  if (seg > kTopSegment) {
    seg = kTopSegment;
    off = linear - (kTopSegment << 4);
  }
  return seg << 16 | off;
}
