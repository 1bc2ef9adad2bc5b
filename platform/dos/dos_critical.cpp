// Critical errors: how DOS calls INT 24h and acts on the answer, and the
// routine that answers when no program has hooked it (the prompt that
// COMMAND.COM printed: "Not ready reading drive A / Abort, Retry, Fail?").
#include <cctype>

#include "dos/dos.h"
#include "machine.h"

namespace tazu::pc {
namespace {

constexpr FarPtr kDefaultInt24{0x0A20, kDosSeg};

struct CriticalText {
  uint8_t code;
  const char* text;
};
constexpr CriticalText kCriticalTexts[] = {
    {0x00, "Write protect error"}, {0x01, "Invalid unit"},     {0x02, "Not ready"},
    {0x03, "Invalid command"},     {0x04, "Data error"},       {0x05, "Bad call format"},
    {0x06, "Seek error"},          {0x07, "Invalid media type"}, {0x08, "Sector not found"},
    {0x09, "Printer out of paper"}, {0x0A, "Write fault"},     {0x0B, "Read fault"},
    {0x0C, "General failure"},
};

const char* CriticalTextFor(uint8_t code) {
  for (const CriticalText& t : kCriticalTexts)
    if (t.code == code) return t.text;
  return "General failure";
}

void DefaultCriticalRoutine(Regs& r) {
  Sti();
  uint8_t code = uint8_t(r.di), flags = r.ah;
  std::string line = "\r\n";
  line += CriticalTextFor(code);
  line += (flags & kCritWrite) ? " writing " : " reading ";
  if (flags & kCritCharDevice) {
    // The device's name is in its header at BP:SI + 10.
    std::string name;
    for (int i = 0; i < 8; ++i) name.push_back(char(Peek8(r.bp, uint16_t(r.si + 10 + i))));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    line += "device " + name;
  } else {
    line += "drive ";
    line.push_back(char('A' + r.al));
  }
  line += "\r\nAbort";
  if (flags & kCritRetryOk) line += ", Retry";
  if (flags & kCritIgnoreOk) line += ", Ignore";
  if (flags & kCritFailOk) line += ", Fail";
  line += "?";
  ConsoleWrite(line);
  for (;;) {
    char c = char(std::toupper(ConsoleKey() & 0xFF));
    int answer = -1;
    if (c == 'A') answer = 2;
    if (c == 'R' && (flags & kCritRetryOk)) answer = 1;
    if (c == 'I' && (flags & kCritIgnoreOk)) answer = 0;
    if (c == 'F' && (flags & kCritFailOk)) answer = 3;
    if (answer >= 0) {
      ConsoleOut(uint8_t(c));
      ConsoleWrite("\r\n");
      r.al = uint8_t(answer);
      return;
    }
  }
}

}  // namespace

CriticalAction CriticalError(uint8_t code, uint8_t ah, uint8_t al, FarPtr device) {
  Regs r;
  r.ah = ah;
  r.al = al;
  r.di = code;
  r.bp = device.seg;
  r.si = device.off;
  Interrupt(0x24, r);
  uint8_t answer = r.al;
  // DOS 3+ turns an answer the caller did not allow into the next one.
  if (answer == 0 && !(ah & kCritIgnoreOk)) answer = 3;
  if (answer == 1 && !(ah & kCritRetryOk)) answer = 3;
  if (answer == 3 && !(ah & kCritFailOk)) answer = 2;
  if (answer > 3) answer = 2;
  if (answer == 2) Terminate(kCriticalAbortExitCode);
  return CriticalAction(answer);
}

void BootDosCritical() { SetVector(0x24, RegisterRoutineAt(kDefaultInt24, DefaultCriticalRoutine)); }

}  // namespace tazu::pc
