// The expanded-memory manager: LIM EMS 4.0 (or 3.2) behind INT 67h.
//
// Logical pages of 16 KB live in host memory, one vector per handle.  A
// mapped logical page is copied into the image at its physical page, and
// the image is then where its bytes are; unmapping or mapping another page
// there copies them back first.  What a physical page held before anything
// was mapped (conventional memory under a mappable page) is kept aside and
// comes back when the page is unmapped.  A logical page mapped at two
// physical pages at once gets two copies that do not follow each other.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "dos/dos.h"
#include "ems_manager.h"
#include "machine.h"
#include "memory.h"

namespace tazu::pc::ems {

std::unique_ptr<Emm> g_emm;

namespace {

uint32_t AllocatedPages() {
  uint32_t n = 0;
  for (const Handle& h : g_emm->handles) n += uint32_t(h.pages.size());
  return n;
}

PhysicalPage* PhysicalByNumber(uint16_t number) {
  for (PhysicalPage& p : g_emm->physical)
    if (p.number == number) return &p;
  return nullptr;
}

PhysicalPage* PhysicalBySegment(uint16_t seg) {
  for (PhysicalPage& p : g_emm->physical)
    if (p.seg == seg) return &p;
  return nullptr;
}

uint8_t* Frame(const PhysicalPage& p) { return RealPtr(p.seg, 0); }

}  // namespace

Handle* OpenHandle(uint16_t dx) {
  if (dx >= kHandles || !g_emm->handles[dx].open) return nullptr;
  return &g_emm->handles[dx];
}

uint8_t* LogicalBytes(int handle, uint16_t logical) {
  for (PhysicalPage& p : g_emm->physical)
    if (p.map.handle == handle && p.map.logical == logical) return Frame(p);
  return g_emm->handles[handle].pages[logical].data();
}

namespace {

// Puts the image's bytes back where they belong.
void Unload(PhysicalPage& p) {
  uint8_t* dest = p.map.handle < 0 ? p.own->data() : g_emm->handles[p.map.handle].pages[p.map.logical].data();
  std::memcpy(dest, Frame(p), kPageBytes);
}

void Map(PhysicalPage& p, Mapping m) {
  Unload(p);
  // Fetch the page's current bytes before marking p, which would make
  // LogicalBytes find p itself.
  const uint8_t* src = m.handle < 0 ? p.own->data() : LogicalBytes(m.handle, m.logical);
  if (src != Frame(p)) std::memcpy(Frame(p), src, kPageBytes);
  p.map = m;
}

// A page of a freed or shrunk handle leaves the physical page; the memory
// that was there before comes back.
void Drop(PhysicalPage& p) {
  p.map = Mapping{};
  std::memcpy(Frame(p), p.own->data(), kPageBytes);
}

void DropPagesOf(int handle, uint16_t from_logical) {
  for (PhysicalPage& p : g_emm->physical)
    if (p.map.handle == handle && p.map.logical >= from_logical) Drop(p);
}

Name ReadName(uint16_t seg, uint16_t off) {
  Name n;
  for (int i = 0; i < 8; ++i) n[i] = Peek8(seg, uint16_t(off + i));
  return n;
}

void WriteName(uint16_t seg, uint16_t off, const Name& n) {
  for (int i = 0; i < 8; ++i) Poke8(seg, uint16_t(off + i), n[i]);
}

bool Empty(const Name& n) {
  return std::all_of(n.begin(), n.end(), [](uint8_t c) { return c == 0; });
}

// ------------------------------------------------------------ functions

void GetStatus(Regs& r) { r.ah = kOk; }

void GetFrame(Regs& r) {
  r.bx = g_emm->frame;
  r.ah = kOk;
}

void GetPageCounts(Regs& r) {
  r.bx = uint16_t(g_emm->total_pages - AllocatedPages());
  r.dx = uint16_t(g_emm->total_pages);
  r.ah = kOk;
}

// Pages for a handle that has `now` pages and wants `want`.
Status CheckPages(uint32_t now, uint32_t want) {
  if (want > g_emm->total_pages) return kMoreThanTotal;
  if (want > now + g_emm->total_pages - AllocatedPages()) return kMoreThanFree;
  return kOk;
}

void Allocate(Regs& r) {
  if (r.bx == 0) {
    r.ah = kZeroPages;
    return;
  }
  if (Status s = CheckPages(0, r.bx)) {
    r.ah = s;
    return;
  }
  for (int h = 1; h < kHandles; ++h) {
    Handle& handle = g_emm->handles[h];
    if (handle.open) continue;
    handle = Handle{};
    handle.open = true;
    handle.pages.resize(r.bx);
    r.dx = uint16_t(h);
    r.ah = kOk;
    return;
  }
  r.ah = kNoHandles;
}

void MapPage(Regs& r) {
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  PhysicalPage* p = PhysicalByNumber(r.al);
  if (!p) {
    r.ah = kBadPhysicalPage;
    return;
  }
  if (r.bx == 0xFFFF && g_emm->version >= 0x40) {
    Map(*p, Mapping{});  // 4.0: unmap
  } else if (r.bx >= h->pages.size()) {
    r.ah = kBadLogicalPage;
    return;
  } else {
    Map(*p, Mapping{r.dx, r.bx});
  }
  r.ah = kOk;
}

void Deallocate(Regs& r) {
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  if (h->saved) {
    r.ah = kSaveConflict;
    return;
  }
  DropPagesOf(r.dx, 0);
  h->pages.clear();
  h->name = Name{};
  h->open = r.dx == 0;  // the operating system's handle stays, with no pages
  r.ah = kOk;
}

void GetVersion(Regs& r) {
  r.al = g_emm->version;
  r.ah = kOk;
}

std::array<Mapping, kFramePages> FrameMappings() {
  std::array<Mapping, kFramePages> m;
  for (int i = 0; i < kFramePages; ++i) m[i] = PhysicalByNumber(uint16_t(i))->map;
  return m;
}

void SavePageMap(Regs& r) {
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  if (h->saved) {
    r.ah = kAlreadySaved;
    return;
  }
  h->saved = FrameMappings();
  r.ah = kOk;
}

void RestorePageMap(Regs& r) {
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  if (!h->saved) {
    r.ah = kNothingSaved;
    return;
  }
  for (int i = 0; i < kFramePages; ++i) {
    Mapping m = (*h->saved)[i];
    // A page that its handle gave up since stays unmapped.
    if (m.handle >= 0 && m.logical >= g_emm->handles[m.handle].pages.size()) m = Mapping{};
    Map(*PhysicalByNumber(uint16_t(i)), m);
  }
  h->saved.reset();
  r.ah = kOk;
}

// 4Eh: the whole mapping context in a caller's array, one (handle,
// logical page) pair of words a physical page, FFFFh for nothing mapped.
uint16_t ContextBytes() { return uint16_t(g_emm->physical.size() * 4); }

void GetContext(uint16_t seg, uint16_t off) {
  for (const PhysicalPage& p : g_emm->physical) {
    Poke16(seg, off, uint16_t(p.map.handle));
    Poke16(seg, uint16_t(off + 2), p.map.logical);
    off = uint16_t(off + 4);
  }
}

Status SetContext(uint16_t seg, uint16_t off) {
  std::vector<Mapping> maps;
  for (size_t i = 0; i < g_emm->physical.size(); ++i) {
    uint16_t handle = Peek16(seg, uint16_t(off + i * 4));
    uint16_t logical = Peek16(seg, uint16_t(off + i * 4 + 2));
    if (handle == 0xFFFF) {
      maps.push_back(Mapping{});
      continue;
    }
    Handle* h = OpenHandle(handle);
    if (!h || logical >= h->pages.size()) return kBadMapArray;
    maps.push_back(Mapping{handle, logical});
  }
  for (size_t i = 0; i < maps.size(); ++i) Map(g_emm->physical[i], maps[i]);
  return kOk;
}

void PageMap(Regs& r) {
  if (r.al == 0x03) {
    r.al = uint8_t(ContextBytes());
    r.ah = kOk;
    return;
  }
  if (r.al > 0x03) {
    r.ah = kBadSubfunction;
    return;
  }
  r.ah = kOk;
  if (r.al != 0x01) GetContext(r.es, r.di);  // 00h get, 02h get then set
  if (r.al != 0x00) r.ah = SetContext(r.ds, r.si);
}

void GetHandleCount(Regs& r) {
  r.bx = uint16_t(std::count_if(g_emm->handles.begin(), g_emm->handles.end(), [](const Handle& h) { return h.open; }));
  r.ah = kOk;
}

void GetHandlePages(Regs& r) {
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  r.bx = uint16_t(h->pages.size());
  r.ah = kOk;
}

void GetAllHandlePages(Regs& r) {
  uint16_t n = 0;
  for (int i = 0; i < kHandles; ++i) {
    const Handle& h = g_emm->handles[i];
    if (!h.open) continue;
    Poke16(r.es, uint16_t(r.di + n * 4), uint16_t(i));
    Poke16(r.es, uint16_t(r.di + n * 4 + 2), uint16_t(h.pages.size()));
    ++n;
  }
  r.bx = n;
  r.ah = kOk;
}

void MapMultiple(Regs& r) {
  if (r.al > 1) {
    r.ah = kBadSubfunction;
    return;
  }
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  // Check every pair before mapping any.
  std::vector<std::pair<PhysicalPage*, Mapping>> todo;
  for (uint16_t i = 0; i < r.cx; ++i) {
    uint16_t logical = Peek16(r.ds, uint16_t(r.si + i * 4));
    uint16_t where = Peek16(r.ds, uint16_t(r.si + i * 4 + 2));
    PhysicalPage* p = r.al == 0 ? PhysicalByNumber(where) : PhysicalBySegment(where);
    if (!p) {
      r.ah = kBadPhysicalPage;
      return;
    }
    if (logical != 0xFFFF && logical >= h->pages.size()) {
      r.ah = kBadLogicalPage;
      return;
    }
    todo.push_back({p, logical == 0xFFFF ? Mapping{} : Mapping{r.dx, logical}});
  }
  for (auto& [p, m] : todo) Map(*p, m);
  r.ah = kOk;
}

void Reallocate(Regs& r) {
  Handle* h = OpenHandle(r.dx);
  if (!h) {
    r.ah = kBadHandle;
    return;
  }
  if (Status s = CheckPages(uint32_t(h->pages.size()), r.bx)) {
    r.ah = s;
    return;
  }
  DropPagesOf(r.dx, r.bx);
  h->pages.resize(r.bx);
  r.bx = uint16_t(h->pages.size());
  r.ah = kOk;
}

void HandleName(Regs& r) {
  Handle* h = r.al <= 1 ? OpenHandle(r.dx) : nullptr;
  if (r.al > 1) {
    r.ah = kBadSubfunction;
  } else if (!h) {
    r.ah = kBadHandle;
  } else if (r.al == 0) {
    WriteName(r.es, r.di, h->name);
    r.ah = kOk;
  } else {
    Name name = ReadName(r.ds, r.si);
    for (const Handle& other : g_emm->handles) {
      if (other.open && &other != h && !Empty(name) && other.name == name) {
        r.ah = kNameTaken;
        return;
      }
    }
    h->name = name;
    r.ah = kOk;
  }
}

void HandleDirectory(Regs& r) {
  switch (r.al) {
    case 0x00: {
      uint8_t n = 0;
      for (int i = 0; i < kHandles; ++i) {
        const Handle& h = g_emm->handles[i];
        if (!h.open) continue;
        Poke16(r.es, uint16_t(r.di + n * 10), uint16_t(i));
        WriteName(r.es, uint16_t(r.di + n * 10 + 2), h.name);
        ++n;
      }
      r.al = n;
      r.ah = kOk;
      return;
    }
    case 0x01: {
      Name name = ReadName(r.ds, r.si);
      if (Empty(name)) {
        r.ah = kNameTaken;
        return;
      }
      for (int i = 0; i < kHandles; ++i) {
        if (g_emm->handles[i].open && g_emm->handles[i].name == name) {
          r.dx = uint16_t(i);
          r.ah = kOk;
          return;
        }
      }
      r.ah = kNameNotFound;
      return;
    }
    case 0x02:
      r.bx = kHandles;
      r.ah = kOk;
      return;
    default:
      r.ah = kBadSubfunction;
  }
}

void MappableArray(Regs& r) {
  if (r.al == 0x00) {
    uint16_t i = 0;
    for (const PhysicalPage& p : g_emm->physical) {
      Poke16(r.es, uint16_t(r.di + i * 4), p.seg);
      Poke16(r.es, uint16_t(r.di + i * 4 + 2), p.number);
      ++i;
    }
  } else if (r.al != 0x01) {
    r.ah = kBadSubfunction;
    return;
  }
  r.cx = uint16_t(g_emm->physical.size());
  r.ah = kOk;
}

using Function = void (*)(Regs&);
struct FunctionEntry {
  uint8_t ah;
  uint8_t since;  // lowest version that has it
  Function fn;
};
constexpr FunctionEntry kFunctions[] = {
    {0x40, 0x32, GetStatus},        {0x41, 0x32, GetFrame},         {0x42, 0x32, GetPageCounts},
    {0x43, 0x32, Allocate},         {0x44, 0x32, MapPage},          {0x45, 0x32, Deallocate},
    {0x46, 0x32, GetVersion},       {0x47, 0x32, SavePageMap},      {0x48, 0x32, RestorePageMap},
    {0x4B, 0x32, GetHandleCount},   {0x4C, 0x32, GetHandlePages},   {0x4D, 0x32, GetAllHandlePages},
    {0x4E, 0x32, PageMap},
    {0x50, 0x40, MapMultiple},      {0x51, 0x40, Reallocate},       {0x53, 0x40, HandleName},
    {0x54, 0x40, HandleDirectory},  {0x57, 0x40, MoveRegion},       {0x58, 0x40, MappableArray},
};

void EmmService(Regs& r) {
  for (const FunctionEntry& f : kFunctions) {
    if (f.ah == r.ah && g_emm->version >= f.since) {
      f.fn(r);
      return;
    }
  }
  r.ah = kBadFunction;
}

void AddPhysical(uint16_t seg, uint8_t number) {
  PhysicalPage p{seg, number, Mapping{}, std::make_unique<Page>()};
  std::memcpy(p.own->data(), RealPtr(seg, 0), kPageBytes);
  g_emm->physical.push_back(std::move(p));
}

}  // namespace
}  // namespace tazu::pc::ems

namespace tazu::pc {

void BootEms(const MachineOptions& opts) {
  using namespace ems;
  g_emm.reset();
  if (!opts.ems_kb) return;
  g_emm = std::make_unique<Emm>();
  g_emm->version = opts.ems_version;
  g_emm->frame = opts.ems_frame;
  g_emm->total_pages = *opts.ems_kb / 16;
  g_emm->handles[0].open = true;
  if (g_emm->version >= 0x40) {
    for (int i = 0; i < kBackfillPages; ++i)
      AddPhysical(uint16_t(kBackfillSeg + i * kPageParas), uint8_t(kFramePages + i));
  }
  for (int i = 0; i < kFramePages; ++i) AddPhysical(uint16_t(opts.ems_frame + i * kPageParas), uint8_t(i));
  std::sort(g_emm->physical.begin(), g_emm->physical.end(),
            [](const PhysicalPage& a, const PhysicalPage& b) { return a.seg < b.seg; });
  WriteDeviceHeader(kEmmDriverSeg, "EMMXXXX0", kEntryOffset);
  SetVector(0x67, RegisterRoutineAt(FarPtr{kEntryOffset, kEmmDriverSeg}, EmmService));
}

}  // namespace tazu::pc
