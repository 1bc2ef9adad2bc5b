// The printer: every write is appended to the spool file at once, so what
// was printed survives whatever happens to the program afterwards.  The
// file is opened by its name for each write, so a spool file that the user
// took away or removed meanwhile is made anew instead of taking the print
// into a file nobody can see.  An off line printer (or a spool file that
// cannot be written now) is a printer that is not ready: DOS raises the
// critical error of a character device.  Nothing here waits: the spool is
// opened and written without blocking, so a spool that has become a FIFO
// nobody reads, or a full one, is not ready instead of freezing the
// program.
#include "printer.h"

#include <cstring>
#include <string>

#include "dos/dos.h"
#include "host_files/host_file.h"
#include "machine.h"

namespace tazu::pc {
namespace {

// PRN's device header, for the critical-error routine (BP:SI).
constexpr FarPtr kPrnHeader{0x0A00, kDosSeg};
constexpr uint16_t kCharDeviceAttr = 0x8000;

std::string g_path;  // absolute; empty = off line

// Appends what is left of count bytes; *done counts what the spool file
// has taken, so that a retry goes on from there instead of printing the
// first part again.
bool Spool(const uint8_t* data, uint16_t count, uint16_t* done) {
  if (g_path.empty()) return false;
  HostFile spool = HostFile::OpenToAppend(g_path);
  if (!spool.is_open()) return false;
  *done = uint16_t(*done + spool.Write(data + *done, count - *done));
  bool ok = *done == count;
  return spool.Close() && ok;
}

}  // namespace

uint16_t PrinterWrite(const uint8_t* data, uint16_t count, uint16_t* written) {
  uint16_t done = 0;
  while (!Spool(data, count, &done)) {
    uint8_t flags = kCritCharDevice | kCritWrite | kCritFailOk | kCritRetryOk | kCritIgnoreOk;
    CriticalAction a = CriticalError(kCritWriteFault, flags, 0, kPrnHeader);
    if (a == CriticalAction::kFail) return kDosFailOnInt24;
    if (a == CriticalAction::kIgnore) break;  // DOS goes on as if it had been printed
  }
  *written = count;
  return 0;
}

void BootPrinter(const MachineOptions& opts) {
  g_path.clear();
  if (!opts.printer.empty()) {
    g_path = opts.printer;
    std::string cwd = g_path[0] != '/' ? CurrentHostDir() : "";
    if (!cwd.empty()) g_path = cwd + "/" + g_path;
  }
  Poke16(kPrnHeader.seg, uint16_t(kPrnHeader.off + 4), kCharDeviceAttr);
  std::memcpy(RealPtr(kPrnHeader.seg, uint16_t(kPrnHeader.off + 10)), "PRN     ", 8);
}

}  // namespace tazu::pc
