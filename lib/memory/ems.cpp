// The EMS_ functions: each loads the registers, calls the expanded-memory
// manager through INT 67h and returns the status it left in AH.

#include "memory/real_buffer.h"
#include "pc.h"
#include "tazu/memory.h"

namespace pc = tazu::pc;
using pc::Regs;

namespace {

constexpr char kDriverName[] = "EMMXXXX0";
constexpr uint16_t kNameOffset = 0x0A;
constexpr uint16_t kFramePageBytes = 0x4000;
constexpr uint32_t kMaxHandles = 255;

// Filled by EMS_Init.
uint16_t g_frame = 0;
int16_t g_physical_pages = 0;  // 0 until the mappable-page array was read
uint16_t g_array_seg = 0;      // DOS block holding the array copy

int16_t Emm(Regs& r) {
  pc::Interrupt(0x67, r);
  return r.ah;
}

int16_t Emm(uint16_t ax) {
  Regs r;
  r.ax = ax;
  return Emm(r);
}

int16_t EmmForHandle(uint8_t ah, int16_t handle) {
  Regs r;
  r.ah = ah;
  r.dx = uint16_t(handle);
  return Emm(r);
}

enum class Via { kEsDi, kDsSi };

// A call that hands the manager a buffer of the caller's, in ES:DI or
// DS:SI; `out` says how many bytes the manager wrote into it.
int16_t EmmWithBuffer(Regs& r, Via via, void* data, size_t in, size_t room,
                      size_t (*out)(const Regs&) = nullptr) {
  bool ran = tazu::memory::WithRealBuffer(data, in, room, [&](pc::FarPtr where) -> size_t {
    if (via == Via::kEsDi) {
      r.es = where.seg;
      r.di = where.off;
    } else {
      r.ds = where.seg;
      r.si = where.off;
    }
    return Emm(r) == 0 && out ? out(r) : 0;
  });
  return ran ? r.ah : int16_t(pc::ems::kSoftwareFault);  // also what a buffer DOS had no room for gives
}

uint16_t DosAllocate(uint16_t paras, bool* ok) {
  Regs r;
  r.ah = 0x48;
  r.bx = paras;
  pc::Interrupt(0x21, r);
  *ok = !r.carry();
  return r.ax;
}

void DosFree(uint16_t seg) {
  Regs r;
  r.ah = 0x49;
  r.es = seg;
  pc::Interrupt(0x21, r);
}

}  // namespace

int16_t EMS_Init() {
  g_physical_pages = 0;
  Regs r;
  r.ax = 0x3567;
  pc::Interrupt(0x21, r);
  for (int i = 0; i < 8; ++i)
    if (pc::Peek8(r.es, uint16_t(kNameOffset + i)) != uint8_t(kDriverName[i])) return 1;
  if (EMS_Status() != 0) return 1;

  r = Regs();
  r.ah = 0x41;
  if (Emm(r) != 0) return 1;
  g_frame = r.bx;

  // An EMS 3.x manager has no mappable-page array: usable all the same.
  r = Regs();
  r.ax = 0x5801;
  if (Emm(r) != 0) return 0;
  uint16_t entries = r.cx;

  // A second initialisation replaces the copy of the first.
  if (g_array_seg) DosFree(g_array_seg);
  g_array_seg = 0;
  bool ok;
  uint16_t seg = DosAllocate(uint16_t(entries * 4 + 1), &ok);
  if (!ok) return 0;
  r = Regs();
  r.ax = 0x5800;
  r.es = seg;
  r.di = 0;
  if (Emm(r) != 0) {
    DosFree(seg);
    return 0;
  }
  g_array_seg = seg;
  g_physical_pages = int16_t(r.cx);
  return 0;
}

int16_t EMS_Status() { return Emm(0x4000); }

int16_t EMS_TotalLogPages(uint16_t* pages) {
  Regs r;
  r.ah = 0x42;
  if (Emm(r) == 0) *pages = r.dx;
  return r.ah;
}

int16_t EMS_AvailableLogPages(uint16_t* pages) {
  Regs r;
  r.ah = 0x42;
  if (Emm(r) == 0) *pages = r.bx;
  return r.ah;
}

void EMS_TotalPhPages(int16_t* pages) { *pages = g_physical_pages ? g_physical_pages : 4; }

int16_t EMS_Alloc(int16_t* handle, uint16_t pages) {
  Regs r;
  r.ah = 0x43;
  r.bx = pages;
  if (Emm(r) == 0) *handle = int16_t(r.dx);
  return r.ah;
}

int16_t EMS_Map(int16_t handle, int16_t physical, int16_t logical) {
  Regs r;
  r.ah = 0x44;
  r.al = uint8_t(physical);
  r.bx = uint16_t(logical);
  r.dx = uint16_t(handle);
  return Emm(r);
}

int16_t EMS_Free(int16_t handle) { return EmmForHandle(0x45, handle); }

int16_t EMS_Version(uint16_t* version) {
  Regs r;
  r.ah = 0x46;
  if (Emm(r) == 0) *version = r.al;
  return r.ah;
}

int16_t EMS_SavePageMap(int16_t handle) { return EmmForHandle(0x47, handle); }

int16_t EMS_RestorePageMap(int16_t handle) { return EmmForHandle(0x48, handle); }

int16_t EMS_GetHandleCount(int16_t* count) {
  Regs r;
  r.ah = 0x4B;
  if (Emm(r) == 0) *count = int16_t(r.bx);
  return r.ah;
}

int16_t EMS_GetHandlePages(int16_t handle, int16_t* pages) {
  Regs r;
  r.ah = 0x4C;
  r.dx = uint16_t(handle);
  if (Emm(r) == 0) *pages = int16_t(r.bx);
  return r.ah;
}

int16_t EMS_GetAllHandlePages(EMSHandlePagesData* array, int16_t* count) {
  Regs r;
  r.ah = 0x4D;
  int16_t status = EmmWithBuffer(r, Via::kEsDi, array, 0, kMaxHandles * sizeof *array,
                                 [](const Regs& a) { return size_t(a.bx) * sizeof(EMSHandlePagesData); });
  if (status == 0) *count = int16_t(r.bx);
  return status;
}

int16_t EMS_MapMultipleEMS(int16_t handle, int16_t count, EMSMapData* pairs) {
  Regs r;
  r.ax = 0x5000;
  r.dx = uint16_t(handle);
  r.cx = uint16_t(count);
  size_t bytes = size_t(uint16_t(count)) * sizeof *pairs;
  return EmmWithBuffer(r, Via::kDsSi, pairs, bytes, bytes);
}

int16_t EMS_Realloc(int16_t handle, uint16_t pages) {
  Regs r;
  r.ah = 0x51;
  r.dx = uint16_t(handle);
  r.bx = pages;
  return Emm(r);
}

int16_t EMS_PageAdress(int16_t physical, uint8_t** address) {
  if (g_physical_pages) {
    for (int16_t i = 0; i < g_physical_pages; ++i) {
      if (pc::Peek16(g_array_seg, uint16_t(i * 4 + 2)) == uint16_t(physical)) {
        *address = pc::RealPtr(pc::Peek16(g_array_seg, uint16_t(i * 4)), 0);
        return 0;
      }
    }
    return pc::ems::kBadPhysicalPage;
  }
  if (uint16_t(physical) > 3) return pc::ems::kBadPhysicalPage;
  *address = pc::RealPtr(g_frame, uint16_t(physical * kFramePageBytes));
  return 0;
}

int16_t EMS_Move(EMSMoveData* move) {
  Regs r;
  r.ax = 0x5700;
  return EmmWithBuffer(r, Via::kDsSi, move, sizeof *move, sizeof *move);
}

int16_t EMS_Exchange(EMSMoveData* move) {
  Regs r;
  r.ax = 0x5701;
  return EmmWithBuffer(r, Via::kDsSi, move, sizeof *move, sizeof *move);
}

int16_t EMS_GetHandleName(int16_t handle, char* name) {
  Regs r;
  r.ax = 0x5300;
  r.dx = uint16_t(handle);
  return EmmWithBuffer(r, Via::kEsDi, name, 0, 8, [](const Regs&) { return size_t(8); });
}

int16_t EMS_SetHandleName(int16_t handle, const char* name) {
  Regs r;
  r.ax = 0x5301;
  r.dx = uint16_t(handle);
  return EmmWithBuffer(r, Via::kDsSi, const_cast<char*>(name), 8, 8);
}

int16_t EMS_GetNamedHandle(const char* name, int16_t* handle) {
  Regs r;
  r.ax = 0x5401;
  int16_t status = EmmWithBuffer(r, Via::kDsSi, const_cast<char*>(name), 8, 8);
  if (status == 0) *handle = int16_t(r.dx);
  return status;
}
