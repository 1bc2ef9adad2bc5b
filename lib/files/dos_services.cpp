// The file functions: each loads the DOS registers, makes its call and
// turns the carry flag, the DOS error code and the critical-error flag
// into one result.  The flag is read where the critical-error trap's answer
// shows: after Ignore DOS reports success (the transfers look there), after
// Fail it reports an error (open, create, close and the searches look
// there).
#include <algorithm>
#include <cstring>

#include "files/dos_buffers.h"
#include "pc.h"
#include "tazu/boxes.h"
#include "tazu/files.h"

using tazu::pc::Regs;

namespace tazu::files {
namespace {

constexpr int16_t kCriticalError = -1;
constexpr int16_t kReadShort = 30, kWriteShort = 29;
constexpr int32_t kInvalidDrive = -2;
constexpr int16_t kDosInvalidFunction = 1;

FindData* g_find_record = nullptr;  // the caller's record of the last FindFirst

void Dos(Regs& r) { pc::Interrupt(0x21, r); }

bool FlagSet() { return uint8_t(Int24Failed) != 0; }

// The rule of open, create and the searches: on failure a critical error
// gives -1, else the DOS code; the flag is reset either way.
int16_t FailurePathResult(const Regs& r) {
  int16_t result = 0;
  if (r.carry()) result = FlagSet() ? kCriticalError : int16_t(r.ax);
  Int24Failed = 0;
  return result;
}

void CopyFindRecordOut() {
  if (g_find_record) std::memcpy(g_find_record, pc::RealPtr(kFindBuffer), sizeof(FindData));
}

// Open (3Dh) or create (3Ch) with the registers in r; the handle is
// stored only when DOS gave one.
int16_t OpenHandle(Regs& r, const char* path, int16_t* handle) {
  int16_t result = PathCall(r, path);
  if (result == 0) *handle = int16_t(r.ax);
  return result;
}

// Reads (3Fh, into `in`) or writes (40h, from `out`) through the transfer
// buffer, a piece at a time; a short piece ends the transfer.  The flag is
// looked at on success only: after Ignore DOS reports the bytes as moved.
int16_t Transfer(uint8_t ah, int16_t handle, uint8_t* in, const uint8_t* out, uint16_t count) {
  uint32_t total = 0;
  do {
    uint16_t piece = uint16_t(std::min<uint32_t>(count - total, kTransferSize));
    if (out) std::memcpy(pc::RealPtr(kTransferBuffer), out + total, piece);
    Regs r;
    r.ah = ah;
    r.bx = uint16_t(handle);
    r.cx = piece;
    r.ds = kTransferBuffer.seg;
    r.dx = kTransferBuffer.off;
    Dos(r);
    if (r.carry()) return int16_t(r.ax);
    if (FlagSet()) {
      Int24Failed = 0;
      return kCriticalError;
    }
    if (in) std::memcpy(in + total, pc::RealPtr(kTransferBuffer), r.ax);
    total += r.ax;
    if (r.ax < piece) break;
  } while (total < count);
  if (total == count) return 0;
  return in ? kReadShort : kWriteShort;
}

// 42h: moves the pointer and gives the new position.
int16_t Seek(int16_t handle, int32_t offset, int16_t origin, int32_t* position) {
  if (origin < FP_START || origin > FP_END) return kDosInvalidFunction;
  Regs r;
  r.ah = 0x42;
  r.al = uint8_t(origin);
  r.bx = uint16_t(handle);
  r.cx = uint16_t(uint32_t(offset) >> 16);
  r.dx = uint16_t(offset);
  Dos(r);
  int16_t result = FailurePathResult(r);
  if (result == 0 && position) *position = int32_t(uint32_t(r.dx) << 16 | r.ax);
  return result;
}

}  // namespace

bool PathFits(const char* path) { return path != nullptr && strnlen(path, kPathMax + 1) <= kPathMax; }

int16_t PathCall(Regs& r, const char* path) {
  if (!PathFits(path)) {
    Int24Failed = 0;
    return kPathNotFound;
  }
  std::strcpy(reinterpret_cast<char*>(pc::RealPtr(kPathBuffer)), path);
  r.ds = kPathBuffer.seg;
  r.dx = kPathBuffer.off;
  Dos(r);
  return FailurePathResult(r);
}

}  // namespace tazu::files

using namespace tazu::files;
namespace pc = tazu::pc;

int16_t OpenFile(const char* path, int16_t* handle, int16_t mode) {
  Regs r;
  r.ah = 0x3D;
  r.al = uint8_t(mode);
  return OpenHandle(r, path, handle);
}

int16_t CreateFile(const char* path, int16_t* handle, int16_t attr) {
  Regs r;
  r.ah = 0x3C;
  r.cx = uint16_t(attr);
  return OpenHandle(r, path, handle);
}

int16_t CloseFile(int16_t handle) {
  Regs r;
  r.ah = 0x3E;
  r.bx = uint16_t(handle);
  Dos(r);
  if (!r.carry()) return 0;
  if (FlagSet()) {
    Int24Failed = 0;
    return kCriticalError;
  }
  return int16_t(r.ax);
}

int16_t ReadFile(int16_t handle, void* buffer, uint16_t count) {
  return Transfer(0x3F, handle, static_cast<uint8_t*>(buffer), nullptr, count);
}

int16_t WriteFile(int16_t handle, const void* buffer, uint16_t count) {
  return Transfer(0x40, handle, nullptr, static_cast<const uint8_t*>(buffer), count);
}

int16_t FindFirst(const char* path, FindData* rec, int16_t attr) {
  Regs r;
  r.ah = 0x1A;
  r.ds = kFindBuffer.seg;
  r.dx = kFindBuffer.off;
  Dos(r);
  // The transfer area stands for the caller's record: it starts as that
  // record, not as the state of an earlier search that DOS would go on
  // with after a search that failed before looking.
  g_find_record = rec;
  std::memcpy(pc::RealPtr(kFindBuffer), rec, sizeof(FindData));
  r = Regs();
  r.ah = 0x4E;
  r.cx = uint16_t(attr);
  int16_t result = PathCall(r, path);
  CopyFindRecordOut();
  return result;
}

int16_t FindNext() {
  // DOS keeps its search state in the caller's record.
  if (g_find_record) std::memcpy(pc::RealPtr(kFindBuffer), g_find_record, sizeof(FindData));
  Regs r;
  r.ah = 0x4F;
  Dos(r);
  CopyFindRecordOut();
  return FailurePathResult(r);
}

int32_t GetDiskFreeSpace(int16_t drive) {
  Regs r;
  r.ah = 0x36;
  r.dl = uint8_t(drive);
  Dos(r);
  if (uint8_t(Int24Failed) == 1) {
    Int24Failed = 0;
    return kCriticalError;
  }
  if (r.ax == 0xFFFF) return kInvalidDrive;
  return int32_t(uint32_t(r.ax) * r.cx * r.bx);
}

int16_t GetDefaultDrive() {
  Regs r;
  r.ah = 0x19;
  Dos(r);
  return r.al;
}

int16_t GetCurrentDir(char* buffer) {
  buffer[0] = char('A' + GetDefaultDrive());
  buffer[1] = ':';
  buffer[2] = '\\';
  Regs r;
  r.ah = 0x47;
  r.dl = 0;
  r.ds = kTransferBuffer.seg;
  r.si = kTransferBuffer.off;
  Dos(r);
  if (r.carry()) {
    if (uint8_t(Int24Failed) == 1) {
      Int24Failed = 0;
      return kCriticalError;
    }
    return int16_t(r.ax);
  }
  const char* dir = reinterpret_cast<const char*>(pc::RealPtr(kTransferBuffer));
  size_t n = strnlen(dir, 64);
  std::memcpy(buffer + 3, dir, n);
  buffer[3 + n] = 0;
  return 0;
}

uint32_t GetFreeMem() {
  // Asking for a whole megabyte always fails and tells the largest block.
  Regs r;
  r.ah = 0x48;
  r.bx = 0xFFFF;
  Dos(r);
  return uint32_t(r.bx) * 16;
}

int16_t SelectLogicalDrive(int16_t drive) {
  Regs r;
  r.ah = 0x30;
  Dos(r);
  // The IOCTL came with DOS 3.2; DOS gives the minor version in hundredths
  // (3.10 is AH = 10, 3.20 is AH = 20).
  if (r.al < 3 || (r.al == 3 && r.ah < 20)) return -1;
  r = Regs();
  r.ax = 0x440E;
  r.bl = uint8_t(drive);
  Dos(r);
  if (r.carry()) return -1;
  if (r.al == 0 || r.al == drive) return 0;
  r = Regs();
  r.ax = 0x440F;
  r.bl = uint8_t(drive);
  Dos(r);
  return r.carry() ? -1 : 0;
}

int16_t DeleteFile(const char* path) {
  Regs r;
  r.ah = 0x41;
  return PathCall(r, path);
}

int16_t RenameFile(const char* old_path, const char* new_path) {
  if (!PathFits(new_path)) return kPathNotFound;
  // The new name goes where transfers go: a rename moves no data.
  char* to = reinterpret_cast<char*>(pc::RealPtr(kTransferBuffer));
  std::memcpy(to, new_path, std::strlen(new_path) + 1);
  Regs r;
  r.ah = 0x56;
  r.es = kTransferBuffer.seg;
  r.di = kTransferBuffer.off;
  return PathCall(r, old_path);
}

int16_t MakeDir(const char* path) {
  Regs r;
  r.ah = 0x39;
  return PathCall(r, path);
}

int16_t RemoveDir(const char* path) {
  Regs r;
  r.ah = 0x3A;
  return PathCall(r, path);
}

int16_t GetFileMode(const char* path, int16_t* mode) {
  Regs r;
  r.ax = 0x4300;
  int16_t result = PathCall(r, path);
  if (result == 0) *mode = int16_t(r.cx);
  return result;
}

int16_t SetFileMode(const char* path, int16_t mode) {
  Regs r;
  r.ax = 0x4301;
  r.cx = uint16_t(mode);
  return PathCall(r, path);
}

int16_t GetFilePt(int16_t handle, int32_t* position) { return Seek(handle, 0, FP_CURRENT, position); }

int16_t MoveFilePt(int16_t handle, int32_t offset, int16_t origin) { return Seek(handle, offset, origin, nullptr); }

int16_t MoveFilePt2Offset(int16_t handle, int32_t offset) { return MoveFilePt(handle, offset, FP_START); }

int16_t GetFileSize(int16_t handle, int32_t* size) {
  int32_t here = 0, end = 0;
  if (int16_t result = GetFilePt(handle, &here)) return result;
  if (int16_t result = Seek(handle, 0, FP_END, &end)) return result;
  if (int16_t result = MoveFilePt2Offset(handle, here)) return result;
  *size = end;
  return 0;
}
