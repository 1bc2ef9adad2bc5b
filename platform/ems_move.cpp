// The expanded-memory manager's 57h: a region moved or exchanged between
// conventional memory and handles' pages, checked whole before a byte moves.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ems_manager.h"

namespace tazu::pc::ems {
namespace {

// One side of a 57h move: conventional memory or a handle's pages.
struct Region {
  uint8_t type;  // 0 conventional, 1 expanded
  uint16_t handle, offset, seg_or_page;
  uint32_t Start() const {
    return type == 0 ? (uint32_t(seg_or_page) << 4) + offset : uint32_t(seg_or_page) * kPageBytes + offset;
  }
};

Region ReadRegion(uint16_t seg, uint16_t off) {
  return Region{Peek8(seg, off), Peek16(seg, uint16_t(off + 1)), Peek16(seg, uint16_t(off + 3)),
                Peek16(seg, uint16_t(off + 5))};
}

Status CheckRegion(const Region& g, uint32_t length) {
  if (g.type > 1) return kBadMemoryType;
  if (g.type == 0) return g.Start() + length > 0x100000 ? kWrapsAtOneMeg : kOk;
  Handle* h = OpenHandle(g.handle);
  if (!h) return kBadHandle;
  if (g.offset >= kPageBytes) return kOffsetTooBig;
  if (g.seg_or_page >= h->pages.size()) return kBadLogicalPage;
  if (g.Start() + length > h->pages.size() * kPageBytes) return kPastHandleEnd;
  return kOk;
}

// Where byte `done` of the region is now; *n is cut to the bytes from
// there that are contiguous in memory (to the end of a logical page).
uint8_t* Bytes(const Region& g, uint32_t done, uint32_t* n) {
  uint32_t at = g.Start() + done;
  if (g.type == 0) return LinearPtr(0) + at;
  uint32_t in_page = at % kPageBytes;
  *n = std::min(*n, kPageBytes - in_page);
  return LogicalBytes(g.handle, uint16_t(at / kPageBytes)) + in_page;
}

// Calls fn(bytes, count, done) over the region, in pieces that are
// contiguous in memory.
template <typename Fn>
void ForEachPiece(const Region& g, uint32_t length, Fn fn) {
  for (uint32_t done = 0, n; done < length; done += n) {
    n = length - done;
    uint8_t* p = Bytes(g, done, &n);
    fn(p, n, done);
  }
}

// Swaps the bytes of two regions that do not overlap, in pieces that are
// contiguous in both, through a small buffer that stays in the cache.
void SwapRegions(const Region& a, const Region& b, uint32_t length) {
  uint8_t held[4096];
  for (uint32_t done = 0, n; done < length; done += n) {
    n = length - done;
    uint8_t* pa = Bytes(a, done, &n);
    uint8_t* pb = Bytes(b, done, &n);
    for (uint32_t i = 0; i < n; i += sizeof held) {
      uint32_t k = std::min<uint32_t>(n - i, sizeof held);
      std::memcpy(held, pa + i, k);
      std::memmove(pa + i, pb + i, k);
      std::memcpy(pb + i, held, k);
    }
  }
}

std::vector<uint8_t> ReadOut(const Region& g, uint32_t length) {
  std::vector<uint8_t> bytes(length);
  ForEachPiece(g, length, [&](uint8_t* p, uint32_t n, uint32_t done) { std::memcpy(&bytes[done], p, n); });
  return bytes;
}

void WriteIn(const Region& g, const std::vector<uint8_t>& bytes) {
  ForEachPiece(g, uint32_t(bytes.size()),
               [&](uint8_t* p, uint32_t n, uint32_t done) { std::memcpy(p, &bytes[done], n); });
}

bool Overlap(const Region& a, const Region& b, uint32_t length) {
  if (a.type != b.type || (a.type == 1 && a.handle != b.handle)) return false;
  return length && a.Start() < b.Start() + length && b.Start() < a.Start() + length;
}

}  // namespace

void MoveRegion(Regs& r) {
  if (r.al > 1) {
    r.ah = kBadSubfunction;
    return;
  }
  uint32_t length = Peek32(r.ds, r.si);
  Region src = ReadRegion(r.ds, uint16_t(r.si + 4));
  Region dst = ReadRegion(r.ds, uint16_t(r.si + 11));
  if (length > 0x100000) {
    r.ah = kRegionTooLong;
    return;
  }
  for (const Region& g : {src, dst}) {
    if (Status s = CheckRegion(g, length)) {
      r.ah = s;
      return;
    }
  }
  bool overlap = Overlap(src, dst, length);
  if (r.al == 0) {
    // Through a copy, so an overlapping move still gives the source's bytes.
    WriteIn(dst, ReadOut(src, length));
    r.ah = overlap ? kMovedOverlapping : kOk;
    return;
  }
  if (overlap) {
    r.ah = kExchangeOverlap;
    return;
  }
  SwapRegions(src, dst, length);
  r.ah = kOk;
}

}  // namespace tazu::pc::ems
