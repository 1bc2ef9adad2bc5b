// The mouse driver interface (INT 33h): detection, reset, position, limits,
// the text cursor, and installing the event routine.
#include "mouse_internal.h"
#include "tazu/mouse.h"
#include "tazu/runtime.h"
#include "tazu/video.h"

using tazu::pc::Regs;

namespace tazu::mouse {
namespace {

constexpr uint8_t kIret = 0xCF;
constexpr uint16_t kAllEvents = 0x001F;

void CallDriver(uint16_t fn, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = fn;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  pc::Interrupt(0x33, r);
}

// Driver pixels of a column: 8 a cell in 80 columns, 16 otherwise.
uint16_t ColumnPixels(int16_t col) {
  Video();
  return uint16_t(VideoInfo.Columns == 80 ? col * 8 : col * 16);
}
uint16_t RowPixels(int16_t row) { return uint16_t(row * 8); }

// The event routine's real-mode address, given once (again after the
// machine has been started afresh).
pc::FarPtr EventRoutineAddress() {
  static pc::FarPtr address;
  if (!pc::IsRoutine(address)) address = pc::RegisterRoutine(EventRoutine);
  return address;
}

}  // namespace
}  // namespace tazu::mouse

using namespace tazu::mouse;

int16_t CheckMouse() {
  Regs r;
  r.ax = 0x3533;  // DOS: get the INT 33h vector into ES:BX
  tazu::pc::Interrupt(0x21, r);
  if ((r.es != 0 || r.bx != 0) && tazu::pc::Peek8(r.es, r.bx) != kIret) MousePresent = 1;
  return MousePresent;
}

int16_t InitMouse(int16_t show) {
  if (!CheckMouse()) return 0;
  // Installed only if it can be undone at exit.
  if (AtExit(ResetMouse) == 0) {
    ResetMouse();
    SetMouseIsr();
    if (show) ShowMouse();
  }
  return 1;
}

void ResetMouse() {
  if (MousePresent) CallDriver(0x00);
}

void SetMousePos(int16_t col, int16_t row) {
  if (MousePresent) CallDriver(0x04, 0, ColumnPixels(col), RowPixels(row));
}

void SetVerLimit(int16_t first_row, int16_t last_row) {
  if (MousePresent) CallDriver(0x08, 0, RowPixels(first_row), RowPixels(last_row));
}

void SetHorLimit(int16_t first_col, int16_t last_col) {
  if (MousePresent) CallDriver(0x07, 0, ColumnPixels(first_col), ColumnPixels(last_col));
}

void SetMouseCur(int16_t ch) {
  if (MousePresent) CallDriver(0x0A, 0, 0x7500, uint16_t(0x0E00 + uint8_t(ch)));
}

void ResetMouseCur() {
  if (MousePresent) CallDriver(0x0A, 0, 0x77FF, 0x7700);
}

void SetMouseIsr() {
  if (!MousePresent) return;
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  ClearEventWords();
  Regs r;
  r.ax = 0x0C;
  r.cx = kAllEvents;
  tazu::pc::FarPtr routine = EventRoutineAddress();
  r.es = routine.seg;
  r.dx = routine.off;
  tazu::pc::Interrupt(0x33, r);
}

void DisableMouse() {
  if (MousePresent) CallDriver(0x0C, 0, 0);
}
