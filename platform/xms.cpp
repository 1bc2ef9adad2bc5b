// The extended-memory manager: XMS 3.0 functions 00h-11h, found through
// INT 2Fh (4300h, 4310h) and called far at its entry point.
//
// Extended memory blocks (EMBs) get linear addresses above the high memory
// area, handed out first fit in KB; their bytes live in host memory, one
// buffer a block, and moves copy between those and the image.  The HMA and
// the upper memory blocks are the image's own memory.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "dos/dos.h"
#include "machine.h"
#include "memory.h"

namespace tazu::pc {
namespace {

using namespace xms;

// The driver's own revision, reported beside the version it follows.  A
// 2.0 manager has only the functions below: the 3.0 additions (88h, 89h,
// 8Eh, 8Fh, 12h) are refused by either as not implemented.
constexpr uint16_t kRevision3 = 0x0350, kRevision2 = 0x0206;
constexpr uint16_t kEntryOffset = 0x0040;
constexpr uint16_t kMultiplexOffset = 0x0050;
constexpr int kHandles = 32;
constexpr uint32_t kEmbBase = 0x110000;  // first byte past the HMA
constexpr uint32_t kHmaEnd = 0x10FFF0;   // FFFF:FFFF + 1

struct Emb {
  bool open = false;
  uint32_t start_kb = 0, size_kb = 0;  // from kEmbBase
  uint8_t locks = 0;
  std::vector<uint8_t> bytes;
};

enum class HmaOwner { kNobody, kDos, kProgram, kAbsent };

struct Umb {
  uint16_t seg, paras;
  bool used;
};

struct Xms {
  uint32_t total_kb = 0;
  std::array<Emb, kHandles> embs;
  HmaOwner hma = HmaOwner::kNobody;
  bool global_a20 = false;
  uint32_t local_a20 = 0;
  std::vector<Umb> umbs;  // ascending segments
  FarPtr previous_multiplex;
};

std::unique_ptr<Xms> g_xms;

uint16_t HandleOf(const Emb& e) { return uint16_t(&e - g_xms->embs.data() + 1); }

Emb* OpenEmb(uint16_t handle) {
  if (handle == 0 || handle > kHandles || !g_xms->embs[handle - 1].open) return nullptr;
  return &g_xms->embs[handle - 1];
}

void Fail(Regs& r, uint8_t code) {
  r.ax = 0;
  r.bl = code;
}
void Succeed(Regs& r) { r.ax = 1; }

// The blocks that take up space, by address; `skip` (a block being
// resized) counts as free.
std::vector<const Emb*> UsedByAddress(const Emb* skip = nullptr) {
  std::vector<const Emb*> used;
  for (const Emb& e : g_xms->embs)
    if (e.open && e.size_kb && &e != skip) used.push_back(&e);
  std::sort(used.begin(), used.end(), [](const Emb* a, const Emb* b) { return a->start_kb < b->start_kb; });
  return used;
}

// The first free stretch of `kb` KB.
std::optional<uint32_t> FindFree(uint32_t kb, const Emb* skip = nullptr) {
  uint32_t at = 0;
  for (const Emb* e : UsedByAddress(skip)) {
    if (e->start_kb - at >= kb) return at;
    at = e->start_kb + e->size_kb;
  }
  if (g_xms->total_kb - at >= kb) return at;
  return std::nullopt;
}

bool FitsInPlace(const Emb& e, uint32_t kb) {
  if (e.start_kb + kb > g_xms->total_kb) return false;
  for (const Emb* o : UsedByAddress(&e))
    if (o->start_kb < e.start_kb + kb && e.start_kb < o->start_kb + o->size_kb) return false;
  return true;
}

struct FreeSpace {
  uint32_t largest = 0, total = 0;
};
FreeSpace Free() {
  FreeSpace f;
  uint32_t at = 0;
  auto gap = [&](uint32_t end) {
    f.largest = std::max(f.largest, end - at);
    f.total += end - at;
  };
  for (const Emb* e : UsedByAddress()) {
    gap(e->start_kb);
    at = e->start_kb + e->size_kb;
  }
  gap(g_xms->total_kb);
  return f;
}

int FreeHandles() {
  return int(std::count_if(g_xms->embs.begin(), g_xms->embs.end(), [](const Emb& e) { return !e.open; }));
}

// --------------------------------------------------------- A20 and HMA

void UpdateA20() { SetA20(g_xms->global_a20 || g_xms->local_a20 > 0); }

void GetVersion(Regs& r) {
  r.ax = Options().xms_version;
  r.bx = Options().xms_version == 0x0200 ? kRevision2 : kRevision3;
  r.dx = g_xms->hma != HmaOwner::kAbsent;
}

void RequestHma(Regs& r) {
  switch (g_xms->hma) {
    case HmaOwner::kAbsent: return Fail(r, kNoHma);
    case HmaOwner::kNobody: g_xms->hma = HmaOwner::kProgram; return Succeed(r);
    default: return Fail(r, kHmaInUse);
  }
}

void ReleaseHma(Regs& r) {
  switch (g_xms->hma) {
    case HmaOwner::kAbsent: return Fail(r, kNoHma);
    case HmaOwner::kProgram: g_xms->hma = HmaOwner::kNobody; return Succeed(r);
    default: return Fail(r, kHmaNotAllocated);
  }
}

void GlobalEnableA20(Regs& r) {
  g_xms->global_a20 = true;
  UpdateA20();
  Succeed(r);
}

void GlobalDisableA20(Regs& r) {
  g_xms->global_a20 = false;
  UpdateA20();
  if (A20()) return Fail(r, kA20StillEnabled);
  Succeed(r);
}

void LocalEnableA20(Regs& r) {
  ++g_xms->local_a20;
  UpdateA20();
  Succeed(r);
}

void LocalDisableA20(Regs& r) {
  if (g_xms->local_a20 == 0) return Fail(r, kA20Error);
  --g_xms->local_a20;
  UpdateA20();
  if (A20()) return Fail(r, kA20StillEnabled);
  Succeed(r);
}

void QueryA20(Regs& r) {
  r.ax = A20();
  r.bl = 0;
}

// ----------------------------------------------------------------- EMBs

void QueryFree(Regs& r) {
  FreeSpace f = Free();
  r.ax = uint16_t(f.largest);
  r.dx = uint16_t(f.total);
  r.bl = f.total ? 0 : kNoMemory;
}

void Allocate(Regs& r) {
  auto slot = std::find_if(g_xms->embs.begin(), g_xms->embs.end(), [](const Emb& e) { return !e.open; });
  if (slot == g_xms->embs.end()) return Fail(r, kNoHandles);
  auto at = FindFree(r.dx);
  if (!at) return Fail(r, kNoMemory);
  *slot = Emb{true, *at, r.dx, 0, std::vector<uint8_t>(size_t(r.dx) * 1024)};
  r.dx = HandleOf(*slot);
  Succeed(r);
}

void FreeEmb(Regs& r) {
  Emb* e = OpenEmb(r.dx);
  if (!e) return Fail(r, kBadHandle);
  if (e->locks) return Fail(r, kLocked);
  *e = Emb{};
  Succeed(r);
}

// One side of a move: a block's bytes, or the image when the handle is 0
// (the offset then being segment:offset).
std::optional<uint8_t*> Side(uint16_t handle, uint32_t offset, uint32_t length) {
  if (handle == 0) {
    uint32_t linear = (offset >> 16 << 4) + (offset & 0xFFFF);
    if (linear + uint64_t(length) > kHmaEnd) return std::nullopt;
    return LinearPtr(0) + linear;
  }
  Emb* e = OpenEmb(handle);
  if (!e || offset + uint64_t(length) > e->bytes.size()) return std::nullopt;
  return e->bytes.data() + offset;
}

void Move(Regs& r) {
  uint32_t length = Peek32(r.ds, r.si);
  uint16_t src_handle = Peek16(r.ds, uint16_t(r.si + 4));
  uint32_t src_offset = Peek32(r.ds, uint16_t(r.si + 6));
  uint16_t dst_handle = Peek16(r.ds, uint16_t(r.si + 10));
  uint32_t dst_offset = Peek32(r.ds, uint16_t(r.si + 12));
  if (src_handle && !OpenEmb(src_handle)) return Fail(r, kBadSourceHandle);
  if (dst_handle && !OpenEmb(dst_handle)) return Fail(r, kBadDestHandle);
  if (length % 2) return Fail(r, kBadLength);
  if (!Side(src_handle, src_offset, 0)) return Fail(r, kBadSourceOffset);
  if (!Side(dst_handle, dst_offset, 0)) return Fail(r, kBadDestOffset);
  auto src = Side(src_handle, src_offset, length);
  auto dst = Side(dst_handle, dst_offset, length);
  if (!src || !dst) return Fail(r, kBadLength);
  std::memmove(*dst, *src, length);
  Succeed(r);
}

void Lock(Regs& r) {
  Emb* e = OpenEmb(r.dx);
  if (!e) return Fail(r, kBadHandle);
  if (e->locks == 0xFF) return Fail(r, kLockOverflow);
  ++e->locks;
  uint32_t linear = kEmbBase + e->start_kb * 1024;
  r.dx = uint16_t(linear >> 16);
  r.bx = uint16_t(linear);
  Succeed(r);
}

void Unlock(Regs& r) {
  Emb* e = OpenEmb(r.dx);
  if (!e) return Fail(r, kBadHandle);
  if (e->locks == 0) return Fail(r, kNotLocked);
  --e->locks;
  Succeed(r);
}

void HandleInfo(Regs& r) {
  Emb* e = OpenEmb(r.dx);
  if (!e) return Fail(r, kBadHandle);
  r.bh = e->locks;
  r.bl = uint8_t(FreeHandles());
  r.dx = uint16_t(e->size_kb);
  Succeed(r);
}

void Reallocate(Regs& r) {
  Emb* e = OpenEmb(r.dx);
  if (!e) return Fail(r, kBadHandle);
  if (e->locks) return Fail(r, kLocked);
  // Stay in place when the block fits where it is, else move it.
  if (!FitsInPlace(*e, r.bx)) {
    auto at = FindFree(r.bx, e);
    if (!at) return Fail(r, kNoMemory);
    e->start_kb = *at;
  }
  e->size_kb = r.bx;
  e->bytes.resize(size_t(r.bx) * 1024);
  Succeed(r);
}

// ----------------------------------------------------------------- UMBs

void RequestUmb(Regs& r) {
  uint16_t largest = 0;
  for (size_t i = 0; i < g_xms->umbs.size(); ++i) {
    Umb& u = g_xms->umbs[i];
    if (u.used) continue;
    if (u.paras >= r.dx && r.dx > 0) {
      if (u.paras > r.dx) g_xms->umbs.insert(g_xms->umbs.begin() + long(i) + 1,
                                             Umb{uint16_t(u.seg + r.dx), uint16_t(u.paras - r.dx), false});
      Umb& got = g_xms->umbs[i];
      got.paras = r.dx;
      got.used = true;
      r.bx = got.seg;
      r.dx = got.paras;
      return Succeed(r);
    }
    largest = std::max(largest, u.paras);
  }
  Fail(r, largest ? kSmallerUmb : kNoUmb);
  r.dx = largest;
}

void ReleaseUmb(Regs& r) {
  auto u = std::find_if(g_xms->umbs.begin(), g_xms->umbs.end(),
                        [&](const Umb& b) { return b.used && b.seg == r.dx; });
  if (u == g_xms->umbs.end()) return Fail(r, kBadUmb);
  u->used = false;
  // Merge free neighbours that touch.
  auto& v = g_xms->umbs;
  for (size_t i = 0; i + 1 < v.size();) {
    if (!v[i].used && !v[i + 1].used && v[i].seg + v[i].paras == v[i + 1].seg) {
      v[i].paras = uint16_t(v[i].paras + v[i + 1].paras);
      v.erase(v.begin() + long(i) + 1);
    } else {
      ++i;
    }
  }
  Succeed(r);
}

using Function = void (*)(Regs&);
constexpr Function kFunctions[] = {
    GetVersion,  RequestHma, ReleaseHma, GlobalEnableA20, GlobalDisableA20, LocalEnableA20,
    LocalDisableA20, QueryA20, QueryFree, Allocate, FreeEmb, Move, Lock, Unlock, HandleInfo,
    Reallocate, RequestUmb, ReleaseUmb,
};

void XmsEntry(Regs& r) {
  if (r.ah < std::size(kFunctions)) return kFunctions[r.ah](r);
  Fail(r, kNotImplemented);
}

// INT 2Fh: answers its two calls and passes every other on.
void Multiplex(Regs& r) {
  if (r.ax == 0x4300) {
    r.al = 0x80;
  } else if (r.ax == 0x4310) {
    r.es = kXmsDriverSeg;
    r.bx = kEntryOffset;
  } else {
    CallFar(g_xms->previous_multiplex, r);
  }
}

// Upper memory from C800h up, around the EMS page frame when there is one.
std::vector<Umb> LayOutUmbs(const MachineOptions& opts) {
  std::vector<Umb> umbs;
  uint32_t left = opts.umb_kb * 64;  // paragraphs
  auto add = [&](uint16_t from, uint16_t to) {
    uint16_t n = uint16_t(std::min<uint32_t>(left, to - from));
    if (n) umbs.push_back(Umb{from, n, false});
    left -= n;
  };
  if (opts.ems_kb) {
    add(kUpperMemorySeg, opts.ems_frame);
    add(uint16_t(opts.ems_frame + 0x1000), kUpperMemoryTop);
  } else {
    add(kUpperMemorySeg, kUpperMemoryTop);
  }
  return umbs;
}

}  // namespace

void BootXms(const MachineOptions& opts) {
  g_xms.reset();
  if (!opts.xms_kb) return;
  g_xms = std::make_unique<Xms>();
  g_xms->total_kb = *opts.xms_kb;
  g_xms->hma = opts.hma == Hma::kFree ? HmaOwner::kNobody : opts.hma == Hma::kDos ? HmaOwner::kDos : HmaOwner::kAbsent;
  // DOS loaded high keeps the A20 line on.
  g_xms->global_a20 = g_xms->hma == HmaOwner::kDos;
  UpdateA20();
  g_xms->umbs = LayOutUmbs(opts);
  WriteDeviceHeader(kXmsDriverSeg, "XMSXXXX0", kEntryOffset);
  RegisterRoutineAt(FarPtr{kEntryOffset, kXmsDriverSeg}, XmsEntry);
  g_xms->previous_multiplex = GetVector(0x2F);
  SetVector(0x2F, RegisterRoutineAt(FarPtr{kMultiplexOffset, kXmsDriverSeg}, Multiplex));
}

}  // namespace tazu::pc
