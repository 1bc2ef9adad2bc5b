// The DOS console: character and string output (02h, 09h, and handles 1
// and 2) through the video BIOS teletype service, as DOS's CON driver
// wrote, and line input for handle 0 through the keyboard BIOS.
#include "ctrl_break.h"
#include "dos/dos.h"
#include "machine.h"

namespace tazu::pc {
namespace {

constexpr uint16_t kActivePage = 0x62;
constexpr uint16_t kEnter = 0x0D, kBackspace = 0x08;

std::string g_typed;  // a line typed for handle 0 that was not read yet

// 02h: the character in DL; AL = the character.
void DisplayCharFn(Regs& r) {
  CheckCtrlBreak();
  ConsoleOut(r.dl);
  r.al = r.dl;
}

// 09h: the string at DS:DX up to '$'; AL = '$'.
void DisplayStringFn(Regs& r) {
  CheckCtrlBreak();
  for (uint16_t i = 0; i < 0xFFFF; ++i) {
    uint8_t c = Peek8(r.ds, uint16_t(r.dx + i));
    if (c == '$') break;
    ConsoleOut(c);
  }
  r.al = '$';
}

// 0Bh: AL = FFh when a key waits, else 00h; like every console function
// it checks for Ctrl-Break first.  It asks the keyboard BIOS (01h), as
// CON did, so that a program waiting on it makes a poll and lets time pass.
void InputStatusFn(Regs& r) {
  CheckCtrlBreak();
  Regs k;
  k.ah = 0x01;
  Interrupt(0x16, k);
  r.al = k.zero() ? 0x00 : 0xFF;
}

}  // namespace

void ConsoleOut(uint8_t ch) {
  Regs r;
  r.ah = 0x0E;
  r.al = ch;
  r.bh = Bda8(kActivePage);
  r.bl = 0x07;
  Interrupt(0x10, r);
}

void ConsoleWrite(std::string_view text) {
  for (char c : text) ConsoleOut(uint8_t(c));
}

uint16_t ConsoleKey() {
  Regs r;
  r.ah = 0x00;
  Interrupt(0x16, r);
  return r.ax;
}

uint16_t ConsoleRead(uint8_t* buffer, uint16_t count) {
  if (g_typed.empty()) {
    std::string line;
    for (;;) {
      CheckCtrlBreak();
      uint8_t c = uint8_t(ConsoleKey());
      if (c == kEnter) break;
      if (c == kBackspace) {
        if (!line.empty()) {
          line.pop_back();
          ConsoleWrite("\b \b");
        }
      } else if (c >= 0x20) {
        line.push_back(char(c));
        ConsoleOut(c);
      }
    }
    ConsoleWrite("\r\n");
    g_typed = line + "\r\n";
  }
  uint16_t n = uint16_t(std::min<size_t>(count, g_typed.size()));
  std::copy_n(g_typed.begin(), n, buffer);
  g_typed.erase(0, n);
  return n;
}

void BootDosConsole() {
  g_typed.clear();
  SetDosFunction(0x02, DisplayCharFn);
  SetDosFunction(0x09, DisplayStringFn);
  SetDosFunction(0x0B, InputStatusFn);
}

}  // namespace tazu::pc
