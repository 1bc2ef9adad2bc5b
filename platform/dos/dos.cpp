// DOS, interrupt 21h: a table of functions by AH.  This file holds the
// kernel's own (vectors, date and time, version, end of program); the file
// system and memory functions add theirs at boot.
#include <array>

#include "clock.h"
#include "dos/dos.h"
#include "dos/dos_memory.h"
#include "machine.h"

namespace tazu::pc {
namespace {

std::array<DosFunction, 256> g_functions{};

void SetVectorFn(Regs& r) { SetVector(r.al, FarPtr{r.dx, r.ds}); }

void GetVectorFn(Regs& r) {
  FarPtr v = GetVector(r.al);
  r.es = v.seg;
  r.bx = v.off;
}

void GetDateFn(Regs& r) {
  DosDate d = GetDosDate();
  r.cx = d.year;
  r.dh = d.month;
  r.dl = d.day;
  r.al = d.weekday;
}

void SetDateFn(Regs& r) { r.al = SetDosDate(r.cx, r.dh, r.dl) ? 0x00 : 0xFF; }

void GetTimeFn(Regs& r) {
  DosTime t = GetDosTime();
  r.ch = t.hour;
  r.cl = t.minute;
  r.dh = t.second;
  r.dl = t.hundredths;
}

void SetTimeFn(Regs& r) { r.al = SetDosTime(r.ch, r.cl, r.dh, r.dl) ? 0x00 : 0xFF; }

void VersionFn(Regs& r) {
  r.al = 5;  // DOS 5.00
  r.ah = 0;
  r.bx = 0;
  r.cx = 0;
}

void TerminateFn(Regs& r) { Terminate(r.al); }

void DosService(Regs& r) {
  Sti();
  DosFunction fn = g_functions[r.ah];
  if (fn) {
    fn(r);
  } else {
    DosError(r, kDosInvalidFunction);
  }
}

}  // namespace

uint8_t* DosBuffer(uint16_t seg, uint16_t off, uint16_t* count) {
  uint32_t in_segment = 0x10000u - off;
  if (*count > in_segment) *count = uint16_t(in_segment);
  uint8_t* p = RealPtr(seg, off);
  uint32_t in_memory = uint32_t(LinearPtr(0) + kMemorySize - p);
  if (*count > in_memory) *count = uint16_t(in_memory);
  return p;
}

std::string DosString(uint16_t seg, uint16_t off, size_t max) {
  std::string s;
  for (size_t i = 0; i < max; ++i) {
    uint8_t c = Peek8(seg, uint16_t(off + i));
    if (!c) break;
    s.push_back(char(c));
  }
  return s;
}

std::optional<std::string> DosPathString(uint16_t seg, uint16_t off) {
  std::string s = DosString(seg, off, kDosPathMax + 1);
  if (s.size() > kDosPathMax) return std::nullopt;
  return s;
}

void SetDosFunction(uint8_t ah, DosFunction fn) { g_functions[ah] = fn; }

void WriteDeviceHeader(uint16_t seg, const char (&name)[9], uint16_t entry) {
  Poke16(seg, 0x00, 0xFFFF);  // no next driver
  Poke16(seg, 0x02, 0xFFFF);
  Poke16(seg, 0x04, 0x8000);  // character device
  Poke16(seg, 0x06, entry);   // strategy and interrupt routines
  Poke16(seg, 0x08, entry);
  for (int i = 0; i < 8; ++i) Poke8(seg, uint16_t(0x0A + i), uint8_t(name[i]));
}

void BootDos(const MachineOptions& opts) {
  g_functions.fill(nullptr);
  SetBda16(0x13, 640);  // base memory in KB
  SetDosFunction(0x25, SetVectorFn);
  SetDosFunction(0x2A, GetDateFn);
  SetDosFunction(0x2B, SetDateFn);
  SetDosFunction(0x2C, GetTimeFn);
  SetDosFunction(0x2D, SetTimeFn);
  SetDosFunction(0x30, VersionFn);
  SetDosFunction(0x35, GetVectorFn);
  SetDosFunction(0x4C, TerminateFn);
  BootDosMemory();
  SetVector(0x21, RegisterRoutineAt(FarPtr{0x0100, kDosSeg}, DosService));
  BootDosCritical();
  BootDosConsole();
  BootDosDrives(opts);
  BootDosFiles(opts);
  BootDosEntries();
  BootPrinter(opts);
}

}  // namespace tazu::pc
