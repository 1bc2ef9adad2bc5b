// The DOS memory arena.  Each block is preceded by a memory control block
// in the image, as DOS kept it, so a program that writes over one finds
// the arena reported destroyed on the next call:
//
//   +0 byte  'M', or 'Z' for the last block
//   +1 word  owner (PSP segment), 0 = free
//   +3 word  size in paragraphs, not counting the control block
//   +8 8 bytes owner name
#include <algorithm>
#include <optional>

#include "dos/dos.h"
#include "dos/dos_memory.h"
#include "machine.h"

namespace tazu::pc {
namespace {

constexpr uint8_t kMiddle = 'M';
constexpr uint8_t kLast = 'Z';

struct Mcb {
  uint16_t seg;  // of the control block; the block itself starts at seg + 1
  uint8_t Kind() const { return Peek8(seg, 0); }
  uint16_t Owner() const { return Peek16(seg, 1); }
  uint16_t Size() const { return Peek16(seg, 3); }
  bool Free() const { return Owner() == 0; }
  bool IsLast() const { return Kind() == kLast; }
  uint16_t Next() const { return uint16_t(seg + 1 + Size()); }
};

void WriteMcb(uint16_t seg, uint8_t kind, uint16_t owner, uint16_t size) {
  Poke8(seg, 0, kind);
  Poke16(seg, 1, owner);
  Poke16(seg, 3, size);
  for (uint16_t i = 5; i < 16; ++i) Poke8(seg, i, 0);
}

// A control block is sound when its kind byte is right and it ends inside
// the arena (the last one exactly at its top).
bool Sound(const Mcb& m) {
  if (m.Kind() != kMiddle && m.Kind() != kLast) return false;
  uint32_t end = uint32_t(m.seg) + 1 + m.Size();
  return m.IsLast() ? end == kConventionalTop : end < kConventionalTop;
}

// Merges m with the free blocks that follow it.
void Coalesce(Mcb m) {
  while (m.Free() && !m.IsLast()) {
    Mcb next{m.Next()};
    if (!Sound(next) || !next.Free()) return;
    WriteMcb(m.seg, next.Kind(), 0, uint16_t(m.Size() + 1 + next.Size()));
  }
}

// Cuts a block to `size` paragraphs; the rest becomes a free block.
void Split(Mcb m, uint16_t size) {
  if (m.Size() <= size) return;
  uint16_t rest = uint16_t(m.Size() - size - 1);
  uint16_t rest_seg = uint16_t(m.seg + 1 + size);
  WriteMcb(rest_seg, m.Kind(), 0, rest);
  WriteMcb(m.seg, kMiddle, m.Owner(), size);
  Coalesce(Mcb{rest_seg});
}

// Walks the chain, merging neighbouring free blocks as DOS did; calls
// visit(m) for each block until it returns true.  Empty when the chain is
// broken.
template <typename Visit>
std::optional<bool> Walk(Visit visit) {
  Mcb m{kDosArenaSeg};
  while (true) {
    if (!Sound(m)) return std::nullopt;
    Coalesce(m);
    if (visit(m)) return true;
    if (m.IsLast()) return false;
    m = Mcb{m.Next()};
  }
}

void AllocateFn(Regs& r) {
  uint16_t want = r.bx;
  uint16_t largest = 0;
  std::optional<uint16_t> found;
  auto walked = Walk([&](Mcb m) {
    if (!m.Free()) return false;
    if (m.Size() >= want) {
      found = m.seg;
      return true;
    }
    largest = std::max(largest, m.Size());
    return false;
  });
  if (!walked) return DosError(r, kDosArenaTrashed);
  if (!found) {
    DosError(r, kDosNoMemory);
    r.bx = largest;
    return;
  }
  Mcb m{*found};
  WriteMcb(m.seg, m.Kind(), kProgramPsp, m.Size());
  Split(m, want);
  r.ax = uint16_t(m.seg + 1);
  DosOk(r);
}

// The control block of the block at segment `block`, when it is one.
std::optional<Mcb> BlockAt(uint16_t block, Regs& r) {
  uint16_t seg = uint16_t(block - 1);
  bool is_block = false;
  auto walked = Walk([&](Mcb m) { return is_block = m.seg == seg; });
  if (!walked) {
    DosError(r, kDosArenaTrashed);
    return std::nullopt;
  }
  if (!is_block) {
    DosError(r, kDosBadBlock);
    return std::nullopt;
  }
  return Mcb{seg};
}

void FreeFn(Regs& r) {
  auto m = BlockAt(r.es, r);
  if (!m) return;
  WriteMcb(m->seg, m->Kind(), 0, m->Size());
  Coalesce(*m);
  DosOk(r);
}

void ResizeFn(Regs& r) {
  auto m = BlockAt(r.es, r);
  if (!m) return;
  uint16_t want = r.bx;
  if (want > m->Size()) {
    // Grow into the free block that follows, if there is one.
    uint32_t room = m->Size();
    if (!m->IsLast()) {
      Mcb next{m->Next()};
      if (!Sound(next)) return DosError(r, kDosArenaTrashed);
      Coalesce(next);
      if (next.Free()) room += 1u + next.Size();
    }
    if (want > room) {
      DosError(r, kDosNoMemory);
      r.bx = uint16_t(room);
      return;
    }
    if (room > m->Size()) {
      Mcb next{m->Next()};
      WriteMcb(m->seg, next.Kind(), m->Owner(), uint16_t(room));
    }
  }
  Split(*m, want);
  DosOk(r);
}

}  // namespace

void BootDosMemory() {
  WriteMcb(kDosArenaSeg, kLast, 0, uint16_t(kConventionalTop - kDosArenaSeg - 1));
  SetDosFunction(0x48, AllocateFn);
  SetDosFunction(0x49, FreeFn);
  SetDosFunction(0x4A, ResizeFn);
}

}  // namespace tazu::pc
