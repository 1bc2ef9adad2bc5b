// A small program for the virtual PC that shows what reaches it: the last
// key word, the shift status, and the mouse as its driver reports it (INT
// 33h function 3 and the event routine).  The terminal tests run it in
// tmux, send keys and clicks and read the screen.  'q' ends it; Ctrl+C
// ends it too, through DOS's default Ctrl-Break handling.
//
//   build/tools/keyecho [machine options]
#include <cstdarg>
#include <cstdio>

#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::pc::Regs;

struct Seen {
  uint16_t key = 0, keys = 0, shift = 0;
  uint16_t buttons = 0, x = 0, y = 0;
  uint16_t events = 0, event_bits = 0, event_x = 0, event_y = 0;
  bool operator==(const Seen&) const = default;
};

Seen g_seen;

void Line(int row, const char* format, ...) {
  char text[81];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  WriteScreenLen(0x07, int16_t(row), 0, 80, text);
}

void Show(const Seen& s, bool mouse) {
  Line(2, "Key: %04X  keys: %u", s.key, s.keys);
  Line(3, "Shift: %04X", s.shift);
  if (!mouse) {
    Line(4, "Mouse: none");
    return;
  }
  Line(4, "Mouse: col %u row %u buttons %u", s.x / 8, s.y / 8, s.buttons);
  Line(5, "Events: %u  last %02X at col %u row %u", s.events, s.event_bits, s.event_x / 8, s.event_y / 8);
}

Regs Mouse(uint16_t fn) {
  Regs r;
  r.ax = fn;
  tazu::pc::Interrupt(0x33, r);
  return r;
}

int KeyEcho() {
  InitVideo();
  CursorOff();
  Cls(0x07, 0, 0, 24, 79);
  bool mouse = Mouse(0x00).ax == 0xFFFF;
  if (mouse) {
    MousePresent = 1;
    tazu::pc::FarPtr routine = tazu::pc::RegisterRoutine([](Regs& e) {
      ++g_seen.events;
      g_seen.event_bits = e.ax;
      g_seen.event_x = e.cx;
      g_seen.event_y = e.dx;
    });
    Regs r;
    r.ax = 0x0C;
    r.cx = 0x1F;
    r.es = routine.seg;
    r.dx = routine.off;
    tazu::pc::Interrupt(0x33, r);
    Mouse(0x01);
  }
  WriteScreen(0x07, 0, 0, "keyecho: q or Ctrl+C ends");
  Seen shown;
  Show(shown, mouse);
  for (;;) {
    Regs r;
    r.ah = 0x0B;  // DOS's input status, which acts on a Ctrl-Break
    tazu::pc::Interrupt(0x21, r);
    r = Regs();
    r.ah = 0x11;
    tazu::pc::Interrupt(0x16, r);
    if (!r.zero()) {
      r = Regs();
      r.ah = 0x10;
      tazu::pc::Interrupt(0x16, r);
      if (r.ax == 0) continue;  // Ctrl-Break's empty word
      g_seen.key = r.ax;
      ++g_seen.keys;
      if (r.al == 'q') break;
    }
    r = Regs();
    r.ah = 0x12;
    tazu::pc::Interrupt(0x16, r);
    g_seen.shift = r.ax;
    if (mouse) {
      Regs m = Mouse(0x03);
      g_seen.buttons = m.bx;
      g_seen.x = m.cx;
      g_seen.y = m.dx;
    }
    tazu::pc::SafePoint();
    if (g_seen == shown) {
      tazu::pc::Polled(false);
      continue;
    }
    shown = g_seen;
    Show(shown, mouse);
  }
  if (mouse) Mouse(0x00);
  InitVideo();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, KeyEcho); }
