// Calling DOS from a test: registers in, registers out, with paths and
// buffers in a spare part of the program's data segment.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "pc.h"

namespace tazu::test {

using pc::Regs;

inline constexpr uint16_t kBufSeg = 0x0B00;
inline constexpr uint16_t kPathOff = 0x0000, kDtaOff = 0x0100, kDataOff = 0x0200;

inline Regs Dos(Regs r) {
  pc::Interrupt(0x21, r);
  return r;
}

inline Regs Ah(uint8_t ah, uint8_t al = 0) {
  Regs r;
  r.ah = ah;
  r.al = al;
  return r;
}

// A call that takes a path in DS:DX.
inline Regs PathCall(uint8_t ah, const std::string& path, uint8_t al = 0, uint16_t cx = 0) {
  std::memcpy(pc::RealPtr(kBufSeg, kPathOff), path.c_str(), path.size() + 1);
  Regs r = Ah(ah, al);
  r.cx = cx;
  r.ds = kBufSeg;
  r.dx = kPathOff;
  return Dos(r);
}

inline std::string DtaName() { return reinterpret_cast<const char*>(pc::RealPtr(kBufSeg, kDtaOff + 30)); }
inline uint8_t DtaAttr() { return pc::Peek8(kBufSeg, kDtaOff + 21); }

// Every name a search finds, in order; the last result in *last.
inline std::vector<std::string> Search(const std::string& pattern, uint16_t attr, uint16_t* last = nullptr) {
  Regs r = Ah(0x1A);
  r.ds = kBufSeg;
  r.dx = kDtaOff;
  Dos(r);
  std::vector<std::string> names;
  r = PathCall(0x4E, pattern, 0, attr);
  while (!r.carry()) {
    names.push_back(DtaName());
    r = Dos(Ah(0x4F));
  }
  if (last) *last = r.ax;
  return names;
}

inline Regs Transfer(uint8_t ah, uint16_t handle, uint16_t count) {
  Regs r = Ah(ah);
  r.bx = handle;
  r.cx = count;
  r.ds = kBufSeg;
  r.dx = kDataOff;
  return Dos(r);
}

}  // namespace tazu::test
