// DOS handles and directory searches: create, open, close, read, write and
// seek on files of the mapped drives, the console and the printer, and find
// first / find next with the 43-byte find record in the transfer area.
// Like DOS with BREAK=ON, these functions look for a pending Ctrl-Break
// first and let INT 23h have it.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "clock.h"
#include "ctrl_break.h"
#include "dos/dos.h"
#include "dos/dos_drives.h"
#include "dos/dos_names.h"
#include "machine.h"
#include "printer.h"

namespace tazu::pc {
namespace {

// The handles of the one program, as in its PSP: 20, of which DOS opened
// the first five.
constexpr int kHandleCount = 20;
enum class Device : uint8_t { kFree, kFile, kConsole, kAux, kPrinter, kNul };
struct Handle {
  Device device = Device::kFree;
  HostFile file;
  uint8_t access = 2;  // 0 read, 1 write, 2 both
  std::string key;     // a file's entry, for the archive bit a write sets
};
std::array<Handle, kHandleCount> g_handles;

Device DeviceOf(DosDevice d) {
  switch (d) {
    case DosDevice::kConsole: return Device::kConsole;
    case DosDevice::kAux: return Device::kAux;
    case DosDevice::kPrinter: return Device::kPrinter;
    case DosDevice::kNul: break;
  }
  return Device::kNul;
}

constexpr FarPtr kDefaultDta{0x0A40, kDosSeg};
FarPtr g_dta = kDefaultDta;

// The find record: bytes 0-20 are DOS's search state, then what was found.
constexpr uint16_t kFindAttr = 21, kFindTime = 22, kFindDate = 24, kFindSize = 26, kFindName = 30;
// DOS's part: the drive, the pattern in FCB form, the search attributes,
// the directory (an index into g_search_dirs), the next slot to look at
// and the end of the slots the directory had when the search began (24
// bits each): a DOS search went on through the directory's slots, which
// a delete or a rename left in place.
constexpr uint16_t kStateDrive = 0, kStatePattern = 1, kStateAttr = 12, kStateDir = 13, kStateNext = 15,
                   kStateEnd = 18;
constexpr uint32_t kSlotMax = 0xFFFFFF;  // past it a search goes on to the last slot
struct SearchDir {
  int drive;
  std::string path;  // below the drive's root
  FileId id;
  bool operator==(const SearchDir&) const = default;
};
std::vector<SearchDir> g_search_dirs;
// The directory of the latest search, held open like a file's handle: the
// search goes on in the directory it began in, found from the root then.
struct HeldDir {
  size_t index = SIZE_MAX;
  HostDir dir;
};
HeldDir g_held;
// In the root, the volume label comes before the entries, in the slot that
// "." has elsewhere.
constexpr uint32_t kLabelSlot = 0;
// What a search for a device's name gives.

int FreeHandle() {
  for (int h = 0; h < kHandleCount; ++h)
    if (g_handles[h].device == Device::kFree) return h;
  return -1;
}

Handle* HandleAt(uint16_t h) {
  if (h >= kHandleCount || g_handles[h].device == Device::kFree) return nullptr;
  return &g_handles[h];
}

void OpenDevice(Regs& r, int h, DosDevice d, uint8_t access) {
  g_handles[h] = Handle{DeviceOf(d), {}, access, {}};
  r.ax = uint16_t(h);
  DosOk(r);
}

void OpenHostFile(Regs& r, int h, HostFile file, uint8_t access, const std::string& key) {
  g_handles[h] = Handle{Device::kFile, std::move(file), access, key};
  r.ax = uint16_t(h);
  DosOk(r);
}

// 3Ch: create or truncate the file at DS:DX with the attributes in CX.
void CreateFn(Regs& r) {
  CheckCtrlBreak();
  int h = FreeHandle();
  if (h < 0) return DosError(r, kDosTooManyFiles);
  if (r.cx & (kAttrVolume | kAttrDirectory)) return DosError(r, kDosAccessDenied);
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &t)) {
    // DOS makes no file of a name it cannot hold: path not found.
    return DosError(r, err == kDosFileNotFound ? kDosPathNotFound : err);
  }
  if (t.device) return OpenDevice(r, h, *t.device, 2);
  HostFile file;
  std::string name;
  uint16_t err = 0;
  if (t.entry) {
    if (t.entry->attr & (kAttrDirectory | kAttrReadOnly)) return DosError(r, kDosAccessDenied);
    name = t.entry->host_name;
    if (int e = OpenEntryFile(t.path.drive, t.dir, *t.entry, FileAccess::kReadWrite, true, &file))
      err = HostDosError(e);
  } else {
    bool read_only = r.cx & kAttrReadOnly;
    err = MakeHostEntry(t, [&](const HostDir& dir, const std::string& n) {
      return dir.CreateFile(n, read_only, &file);
    }, &name);
  }
  ForgetDir(t.path.drive, t.dir);
  if (err) return DosError(r, err == kDosTooManyFiles ? kDosTooManyFiles : kDosAccessDenied);
  // The file takes the attributes asked for, as DOS gave them.
  std::string key = EntryKey(t.path.drive, t.dir, name);
  DropKeptAttributes(key);
  if (r.cx & (kAttrHidden | kAttrSystem)) KeepAttributes(key, uint8_t((r.cx & 0x27) | kAttrArchive));
  OpenHostFile(r, h, std::move(file), 2, key);
}

// 3Dh: open the file at DS:DX; AL's low three bits are the access mode,
// the sharing bits above them have no meaning for a single program.
void OpenFn(Regs& r) {
  CheckCtrlBreak();
  uint8_t access = r.al & 0x07;
  if (access > 2) return DosError(r, kDosInvalidAccess);
  int h = FreeHandle();
  if (h < 0) return DosError(r, kDosTooManyFiles);
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, false, &t)) return DosError(r, err);
  if (t.device) return OpenDevice(r, h, *t.device, access);
  if (!t.entry) return DosError(r, kDosFileNotFound);
  if (t.entry->attr & kAttrDirectory) return DosError(r, kDosAccessDenied);
  if ((t.entry->attr & kAttrReadOnly) && access != 0) return DosError(r, kDosAccessDenied);
  static constexpr FileAccess kAccess[] = {FileAccess::kRead, FileAccess::kWrite, FileAccess::kReadWrite};
  HostFile file;
  if (int err = OpenEntryFile(t.path.drive, t.dir, *t.entry, kAccess[access], false, &file))
    return DosError(r, HostDosError(err));
  OpenHostFile(r, h, std::move(file), access, EntryKey(t.path.drive, t.dir, t.entry->host_name));
}

// 3Eh: close handle BX.
void CloseFn(Regs& r) {
  Handle* h = HandleAt(r.bx);
  if (!h) return DosError(r, kDosInvalidHandle);
  *h = Handle();
  DosOk(r);
}

// 3Fh: read CX bytes from handle BX into DS:DX; AX = bytes read, fewer at
// the end of the file.
void ReadFn(Regs& r) {
  CheckCtrlBreak();
  Handle* h = HandleAt(r.bx);
  if (!h) return DosError(r, kDosInvalidHandle);
  if (h->access == 1) return DosError(r, kDosAccessDenied);
  uint16_t count = r.cx;
  uint8_t* buf = DosBuffer(r.ds, r.dx, &count);
  uint16_t done = 0;
  switch (h->device) {
    case Device::kConsole:
      done = ConsoleRead(buf, count);
      break;
    case Device::kFile: {
      int64_t n = h->file.Read(buf, count);
      if (n < 0) return DosError(r, kDosAccessDenied);
      done = uint16_t(n);
      break;
    }
    default:
      break;  // the printer, AUX and NUL give nothing
  }
  r.ax = done;
  DosOk(r);
}

// 40h: write CX bytes from DS:DX to handle BX; AX = bytes written, fewer
// when the disk is full.  CX = 0 on a file truncates it here.
void WriteFn(Regs& r) {
  CheckCtrlBreak();
  Handle* h = HandleAt(r.bx);
  if (!h) return DosError(r, kDosInvalidHandle);
  if (h->access == 0) return DosError(r, kDosAccessDenied);
  uint16_t count = r.cx;
  const uint8_t* buf = DosBuffer(r.ds, r.dx, &count);
  uint16_t done = 0;
  switch (h->device) {
    case Device::kConsole:
      for (uint16_t i = 0; i < count; ++i) ConsoleOut(buf[i]);
      done = count;
      break;
    case Device::kPrinter:
      if (uint16_t err = PrinterWrite(buf, count, &done)) return DosError(r, err);
      break;
    case Device::kFile:
      if (count == 0) {
        if (!h->file.TruncateHere()) return DosError(r, kDosAccessDenied);
        MarkArchive(h->key);
        break;
      }
      done = uint16_t(h->file.Write(buf, count));  // short when the disk is full, as DOS reports it
      MarkArchive(h->key);
      break;
    default:
      done = count;
      break;
  }
  r.ax = done;
  DosOk(r);
}

// 42h: move the file pointer of handle BX by the signed CX:DX from AL (0
// start, 1 here, 2 end); DX:AX = the new position.  A FAT16 file holds at
// most 2 GB - 1 bytes, so a position before the start or at 2 GB and beyond
// is refused with 1 and the pointer stays where it was.
void SeekFn(Regs& r) {
  Handle* h = HandleAt(r.bx);
  if (!h) return DosError(r, kDosInvalidHandle);
  if (r.al > 2) return DosError(r, kDosInvalidFunction);
  int32_t offset = int32_t(uint32_t(r.cx) << 16 | r.dx);
  int64_t pos = 0;
  if (h->device == Device::kFile) {
    int64_t base = 0;
    if (r.al == 1) base = h->file.Position();
    if (r.al == 2) base = h->file.Size();
    if (base < 0) return DosError(r, kDosAccessDenied);
    pos = base + offset;
    if (pos < 0 || pos > INT32_MAX) return DosError(r, kDosInvalidFunction);
    if (!h->file.Seek(pos)) return DosError(r, kDosAccessDenied);
  }
  r.dx = uint16_t(uint32_t(pos) >> 16);
  r.ax = uint16_t(pos);
  DosOk(r);
}

void SetDtaFn(Regs& r) { g_dta = FarPtr{r.dx, r.ds}; }

void GetDtaFn(Regs& r) {
  r.es = g_dta.seg;
  r.bx = g_dta.off;
}

uint8_t* Dta(uint16_t off) { return RealPtr(g_dta.seg, uint16_t(g_dta.off + off)); }

void FillFound(const std::string& name, uint8_t attr, uint16_t time, uint16_t date, uint32_t size) {
  *Dta(kFindAttr) = attr;
  Poke16(g_dta.seg, uint16_t(g_dta.off + kFindTime), time);
  Poke16(g_dta.seg, uint16_t(g_dta.off + kFindDate), date);
  Poke16(g_dta.seg, uint16_t(g_dta.off + kFindSize), uint16_t(size));
  Poke16(g_dta.seg, uint16_t(g_dta.off + kFindSize + 2), uint16_t(size >> 16));
  for (uint16_t i = 0; i < 13; ++i) *Dta(uint16_t(kFindName + i)) = i < name.size() ? uint8_t(name[i]) : 0;
}

// Whether an entry's attributes let a search with `want` see it: hidden,
// system and directory entries only when asked for.
bool AttrMatch(uint8_t attr, uint8_t want) {
  uint8_t special = attr & (kAttrHidden | kAttrSystem | kAttrDirectory);
  return (special & ~want) == 0;
}

uint32_t StateSlot(uint16_t at) {
  return *Dta(at) | uint32_t(*Dta(uint16_t(at + 1))) << 8 | uint32_t(*Dta(uint16_t(at + 2))) << 16;
}

void SetStateSlot(uint16_t at, uint32_t slot) {
  slot = std::min(slot, kSlotMax);
  for (int i = 0; i < 3; ++i) *Dta(uint16_t(at + i)) = uint8_t(slot >> (8 * i));
}

// Whether a search with the attributes `want` sees the volume label
// among the entries: DOS 3 and later look for the label alone when the
// attributes are the label's bit alone.
bool LabelAmongEntries(uint8_t want) { return (want & kAttrVolume) && want != kAttrVolume; }

// Goes on with the search whose state is in the transfer area: the next
// slot from where it was that held an entry when it began and matches.
uint16_t SearchOn() {
  uint16_t index = Peek16(g_dta.seg, uint16_t(g_dta.off + kStateDir));
  if (index >= g_search_dirs.size()) return kDosNoMoreFiles;
  const SearchDir s = g_search_dirs[index];
  uint8_t want = *Dta(kStateAttr);
  uint32_t next = StateSlot(kStateNext), end = StateSlot(kStateEnd);
  if (end == kSlotMax) end = UINT32_MAX;
  if (next >= end) return kDosNoMoreFiles;
  std::string pattern(reinterpret_cast<const char*>(Dta(kStatePattern)), 11);
  if (s.path.empty() && next <= kLabelSlot && LabelAmongEntries(want)) {
    SetStateSlot(kStateNext, kLabelSlot + 1);
    std::string label = VolumeLabel(s.drive);
    if (!label.empty() && FcbMatch(pattern, label)) {
      FillFound(label, kAttrVolume, 0, (1 << 5) | 1, 0);
      return 0;
    }
  }
  if (g_held.index != index || !g_held.dir.is_open()) {
    g_held.index = SIZE_MAX;
    if (uint16_t err = ReopenDir(s.drive, s.path, s.id, &g_held.dir)) return err;
    g_held.index = index;
  }
  uint16_t error;
  const std::vector<DosEntry>& entries = ListDir(s.drive, g_held.dir, &error);
  if (error) return error;
  // The entries are in the order of their slots.
  auto from = std::lower_bound(entries.begin(), entries.end(), next,
                               [](const DosEntry& e, uint32_t slot) { return e.slot < slot; });
  for (auto it = from; it != entries.end() && it->slot < end; ++it) {
    const DosEntry& e = *it;
    if (!AttrMatch(e.attr, want) || !FcbMatch(pattern, e.name)) continue;
    SetStateSlot(kStateNext, e.slot + 1);
    FillFound(e.name, e.attr, e.time, e.date, e.size);
    return 0;
  }
  SetStateSlot(kStateNext, end);
  return kDosNoMoreFiles;
}

// A search for a device's name finds the device, as of now.
void FoundDevice(const std::string& name) {
  DosDate d = GetDosDate();
  DosTime t = GetDosTime();
  uint16_t time = uint16_t((t.hour << 11) | (t.minute << 5) | (t.second / 2));
  uint16_t date = uint16_t(((d.year - 1980) << 9) | (d.month << 5) | d.day);
  FillFound(name.substr(0, name.find('.')), kAttrDevice, time, date, 0);
}

// 4Eh: find the first entry matching DS:DX with the attributes CX.  With
// the volume-label bit alone only the label is looked for (it lives in the
// root).
void FindFirstFn(Regs& r) {
  CheckCtrlBreak();
  DosPath p;
  std::optional<std::string> text = DosPathString(r.ds, r.dx);
  if (!text || ParseDosPath(*text, true, &p) != 0) return DosError(r, kDosPathNotFound);
  if (uint16_t err = AccessDrive(p.drive, false)) return DosError(r, err);
  HostDir dir;
  if (uint16_t err = OpenDir(p.drive, p.dirs, &dir)) return DosError(r, err);
  std::memset(Dta(0), 0, 21);
  if (p.name.empty()) return DosError(r, kDosNoMoreFiles);
  if (p.name.find_first_of("*?") == std::string::npos && DeviceNamed(p.name)) {
    FoundDevice(p.name);
    return DosOk(r);
  }
  std::string pattern = FcbName(p.name);
  uint8_t want = uint8_t(r.cx);
  if (want == kAttrVolume) {
    std::string label = VolumeLabel(p.drive);
    if (!p.dirs.empty() || label.empty() || !FcbMatch(pattern, label)) return DosError(r, kDosNoMoreFiles);
    FillFound(label, kAttrVolume, 0, (1 << 5) | 1, 0);
    return DosOk(r);
  }
  ForgetDir(p.drive, dir);  // sizes and times as they are now
  uint32_t end = 0;
  uint16_t error;
  ListDir(p.drive, dir, &error, &end);
  if (error) return DosError(r, error);
  SearchDir searched{p.drive, dir.path(), {}};
  dir.Identity(&searched.id);
  size_t index = 0;
  while (index < g_search_dirs.size() && !(g_search_dirs[index] == searched)) ++index;
  if (index > 0xFFFF) return DosError(r, kDosNoMoreFiles);
  if (index == g_search_dirs.size()) g_search_dirs.push_back(searched);
  g_held = HeldDir{index, std::move(dir)};
  *Dta(kStateDrive) = uint8_t(p.drive);
  std::memcpy(Dta(kStatePattern), pattern.data(), 11);
  *Dta(kStateAttr) = want;
  Poke16(g_dta.seg, uint16_t(g_dta.off + kStateDir), uint16_t(index));
  SetStateSlot(kStateNext, 0);
  SetStateSlot(kStateEnd, end);
  if (uint16_t err = SearchOn()) return DosError(r, err);
  DosOk(r);
}

// 4Fh: the next entry of the search in the transfer area.
void FindNextFn(Regs& r) {
  CheckCtrlBreak();
  if (uint16_t err = SearchOn()) return DosError(r, err);
  DosOk(r);
}

}  // namespace

void BootDosFiles(const MachineOptions&) {
  g_handles = {};  // closes what the last run left open
  static constexpr Device kStandard[] = {Device::kConsole, Device::kConsole, Device::kConsole, Device::kAux,
                                         Device::kPrinter};
  for (int i = 0; i < 5; ++i) g_handles[i] = Handle{kStandard[i], {}, 2, {}};
  g_dta = kDefaultDta;
  g_search_dirs.clear();
  g_held = HeldDir();
  SetDosFunction(0x1A, SetDtaFn);
  SetDosFunction(0x2F, GetDtaFn);
  SetDosFunction(0x3C, CreateFn);
  SetDosFunction(0x3D, OpenFn);
  SetDosFunction(0x3E, CloseFn);
  SetDosFunction(0x3F, ReadFn);
  SetDosFunction(0x40, WriteFn);
  SetDosFunction(0x42, SeekFn);
  SetDosFunction(0x4E, FindFirstFn);
  SetDosFunction(0x4F, FindNextFn);
}

}  // namespace tazu::pc
