// DOS handles and directory searches: create, open, close, read, write and
// seek on files of the mapped drives, the console and the printer, and find
// first / find next with the 43-byte find record in the transfer area.
// Like DOS with BREAK=ON, these functions look for a pending Ctrl-Break
// first and let INT 23h have it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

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
enum class Device : uint8_t { kFree, kConsole, kAux, kPrinter, kNul, kFile };
struct Handle {
  Device device = Device::kFree;
  int fd = -1;
  uint8_t access = 2;  // 0 read, 1 write, 2 both
  std::string host_path;  // a file's, for the archive bit a write sets
};
std::array<Handle, kHandleCount> g_handles;

// Devices that a name opens in any directory.
struct DeviceName {
  const char* name;
  Device device;
};
constexpr DeviceName kDeviceNames[] = {
    {"CON", Device::kConsole}, {"AUX", Device::kAux}, {"COM1", Device::kAux},
    {"PRN", Device::kPrinter}, {"LPT1", Device::kPrinter}, {"NUL", Device::kNul},
};

constexpr FarPtr kDefaultDta{0x0A40, kDosSeg};
FarPtr g_dta = kDefaultDta;

// The find record: bytes 0-20 are DOS's search state, then what was found.
constexpr uint16_t kFindAttr = 21, kFindTime = 22, kFindDate = 24, kFindSize = 26, kFindName = 30;
// DOS's part: the drive, the pattern in FCB form, the search attributes,
// the next entry's index, the directory (an index into g_search_dirs) and a
// mark that the state is ours.
constexpr uint16_t kStateDrive = 0, kStatePattern = 1, kStateAttr = 12, kStateNext = 13, kStateDir = 15,
                   kStateMark = 17;
constexpr uint32_t kSearchMark = 0x53465A54;  // "TZFS"
std::vector<std::string> g_search_dirs;

std::optional<Device> DeviceFor(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  for (const DeviceName& d : kDeviceNames)
    if (base == d.name) return d.device;
  return std::nullopt;
}

int FreeHandle() {
  for (int h = 0; h < kHandleCount; ++h)
    if (g_handles[h].device == Device::kFree) return h;
  return -1;
}

Handle* HandleAt(uint16_t h) {
  if (h >= kHandleCount || g_handles[h].device == Device::kFree) return nullptr;
  return &g_handles[h];
}

void OpenDevice(Regs& r, int h, Device d, uint8_t access) {
  g_handles[h] = Handle{d, -1, access, {}};
  r.ax = uint16_t(h);
  DosOk(r);
}

void OpenHostFile(Regs& r, int h, int fd, uint8_t access, const std::string& host_path) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return DosError(r, kDosAccessDenied);
  }
  g_handles[h] = Handle{Device::kFile, fd, access, host_path};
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
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &t)) return DosError(r, err);
  if (auto dev = DeviceFor(t.path.name)) return OpenDevice(r, h, *dev, 2);
  int fd = -1;
  std::string host;
  uint16_t err = 0;
  if (t.entry) {
    if (t.entry->attr & (kAttrDirectory | kAttrReadOnly)) return DosError(r, kDosAccessDenied);
    host = t.entry->host_path;
    fd = open(host.c_str(), O_RDWR | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) err = HostDosError(errno);
  } else {
    mode_t mode = (r.cx & kAttrReadOnly) ? 0444 : 0666;
    err = MakeHostEntry(t, [&](const std::string& p) {
      fd = open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      return fd < 0 ? errno : 0;
    }, &host);
  }
  ForgetDir(t.path.drive, t.host_dir);
  if (err) return DosError(r, err == kDosTooManyFiles ? kDosTooManyFiles : kDosAccessDenied);
  // The file takes the attributes asked for, as DOS gave them.
  DropKeptAttributes(host);
  if (r.cx & (kAttrHidden | kAttrSystem)) KeepAttributes(host, uint8_t((r.cx & 0x27) | kAttrArchive));
  OpenHostFile(r, h, fd, 2, host);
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
  if (auto dev = DeviceFor(t.path.name)) return OpenDevice(r, h, *dev, access);
  if (!t.entry) return DosError(r, kDosFileNotFound);
  if (t.entry->attr & kAttrDirectory) return DosError(r, kDosAccessDenied);
  if ((t.entry->attr & kAttrReadOnly) && access != 0) return DosError(r, kDosAccessDenied);
  static constexpr int kFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
  int fd = open(t.entry->host_path.c_str(), kFlags[access] | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return DosError(r, HostDosError(errno));
  OpenHostFile(r, h, fd, access, t.entry->host_path);
}

// 3Eh: close handle BX.
void CloseFn(Regs& r) {
  Handle* h = HandleAt(r.bx);
  if (!h) return DosError(r, kDosInvalidHandle);
  if (h->fd >= 0) close(h->fd);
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
    case Device::kFile:
      while (done < count) {
        ssize_t n = read(h->fd, buf + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && done == 0) return DosError(r, kDosAccessDenied);
        if (n <= 0) break;
        done = uint16_t(done + n);
      }
      break;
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
        off_t here = lseek(h->fd, 0, SEEK_CUR);
        if (here < 0 || ftruncate(h->fd, here) != 0) return DosError(r, kDosAccessDenied);
        MarkArchive(h->host_path);
        break;
      }
      while (done < count) {
        ssize_t n = write(h->fd, buf + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the disk is full: DOS reports the short count
        done = uint16_t(done + n);
      }
      MarkArchive(h->host_path);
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
  off_t pos = 0;
  if (h->device == Device::kFile) {
    off_t base = 0;
    if (r.al == 1) base = lseek(h->fd, 0, SEEK_CUR);
    if (r.al == 2) {
      struct stat st;
      base = fstat(h->fd, &st) == 0 ? st.st_size : -1;
    }
    if (base < 0) return DosError(r, kDosAccessDenied);
    pos = base + offset;
    if (pos < 0 || pos > INT32_MAX) return DosError(r, kDosInvalidFunction);
    if (lseek(h->fd, pos, SEEK_SET) < 0) return DosError(r, kDosAccessDenied);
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

// Goes on with the search whose state is in the transfer area.
uint16_t SearchOn() {
  if (Peek16(g_dta.seg, uint16_t(g_dta.off + kStateMark)) != uint16_t(kSearchMark) ||
      Peek16(g_dta.seg, uint16_t(g_dta.off + kStateMark + 2)) != uint16_t(kSearchMark >> 16))
    return kDosNoMoreFiles;
  int drive = *Dta(kStateDrive);
  uint8_t want = *Dta(kStateAttr);
  uint16_t next = Peek16(g_dta.seg, uint16_t(g_dta.off + kStateNext));
  uint16_t dir = Peek16(g_dta.seg, uint16_t(g_dta.off + kStateDir));
  if (dir >= g_search_dirs.size() || !DriveExists(drive)) return kDosNoMoreFiles;
  std::string pattern(reinterpret_cast<const char*>(Dta(kStatePattern)), 11);
  uint16_t error;
  const std::vector<DosEntry>& entries = ListDir(drive, g_search_dirs[dir], &error);
  if (error) return error;
  for (size_t i = next; i < entries.size(); ++i) {
    const DosEntry& e = entries[i];
    if (!AttrMatch(e.attr, want) || !FcbMatch(pattern, e.name)) continue;
    Poke16(g_dta.seg, uint16_t(g_dta.off + kStateNext), uint16_t(i + 1));
    FillFound(e.name, e.attr, e.time, e.date, e.size);
    return 0;
  }
  Poke16(g_dta.seg, uint16_t(g_dta.off + kStateNext), uint16_t(entries.size()));
  return kDosNoMoreFiles;
}

// 4Eh: find the first entry matching DS:DX with the attributes CX.  With
// the volume-label bit only the label is looked for (it lives in the root).
void FindFirstFn(Regs& r) {
  CheckCtrlBreak();
  DosPath p;
  std::optional<std::string> text = DosPathString(r.ds, r.dx);
  if (!text || ParseDosPath(*text, true, &p) != 0) return DosError(r, kDosPathNotFound);
  if (uint16_t err = AccessDrive(p.drive, false)) return DosError(r, err);
  std::string host_dir;
  if (uint16_t err = ResolveDir(p.drive, p.dirs, &host_dir)) return DosError(r, err);
  std::memset(Dta(0), 0, 21);
  if (p.name.empty()) return DosError(r, kDosNoMoreFiles);
  std::string pattern = FcbName(p.name);
  if (r.cx & kAttrVolume) {
    std::string label = VolumeLabel(p.drive);
    if (!p.dirs.empty() || label.empty() || !FcbMatch(pattern, label)) return DosError(r, kDosNoMoreFiles);
    FillFound(label, kAttrVolume, 0, (1 << 5) | 1, 0);
    return DosOk(r);
  }
  size_t dir = 0;
  while (dir < g_search_dirs.size() && g_search_dirs[dir] != host_dir) ++dir;
  if (dir == g_search_dirs.size()) g_search_dirs.push_back(host_dir);
  *Dta(kStateDrive) = uint8_t(p.drive);
  std::memcpy(Dta(kStatePattern), pattern.data(), 11);
  *Dta(kStateAttr) = uint8_t(r.cx);
  Poke16(g_dta.seg, uint16_t(g_dta.off + kStateNext), 0);
  Poke16(g_dta.seg, uint16_t(g_dta.off + kStateDir), uint16_t(dir));
  Poke16(g_dta.seg, uint16_t(g_dta.off + kStateMark), uint16_t(kSearchMark));
  Poke16(g_dta.seg, uint16_t(g_dta.off + kStateMark + 2), uint16_t(kSearchMark >> 16));
  ForgetDir(p.drive, host_dir);  // sizes and times as they are now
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
  for (Handle& h : g_handles)
    if (h.fd >= 0) close(h.fd);
  g_handles = {};
  static constexpr Device kStandard[] = {Device::kConsole, Device::kConsole, Device::kConsole, Device::kAux,
                                         Device::kPrinter};
  for (int i = 0; i < 5; ++i) g_handles[i] = Handle{kStandard[i], -1, 2, {}};
  g_dta = kDefaultDta;
  g_search_dirs.clear();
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
