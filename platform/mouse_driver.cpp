// The mouse driver (INT 33h) in text modes.  Positions are in the driver's
// pixels: 8 per text cell across (16 in 40-column modes) and 8 down.  The
// text cursor is drawn by the driver itself into video memory: it keeps the
// cell under the cursor and puts it back when the cursor moves or is
// hidden, so a program hides the cursor around its own writes, as on the PC.
#include "mouse_driver.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "video_bios.h"

namespace tazu::pc {
namespace {

constexpr uint16_t kDefaultScreenMask = 0x77FF, kDefaultCursorMask = 0x7700;  // inverse video
constexpr uint16_t kVersion = 0x0626;
constexpr uint8_t kTypePs2 = 4;
constexpr uint16_t kCellHeight = 8;

struct MouseEvent {
  int col, row;
  uint8_t buttons;
};

// The two buttons: state bit, event bits (the middle one of a three-button
// mouse is not reported).
struct ButtonInfo {
  uint8_t bit;
  uint16_t down_event, up_event;
};
constexpr ButtonInfo kButtons[] = {
    {kMouseLeft, kMouseLeftDown, kMouseLeftUp},
    {kMouseRight, kMouseRightDown, kMouseRightUp},
};

struct ButtonLog {
  uint16_t presses = 0, releases = 0;
  int16_t press_x = 0, press_y = 0, release_x = 0, release_y = 0;
};

struct Driver {
  int16_t x = 0, y = 0;
  int16_t min_x = 0, max_x = 639, min_y = 0, max_y = 199;
  uint8_t buttons = 0;
  int16_t hide_count = -1;  // the cursor shows at 0
  bool hardware_cursor = false;
  uint16_t screen_mask = kDefaultScreenMask, cursor_mask = kDefaultCursorMask;
  // The cell under the cursor while it is drawn.
  bool drawn = false;
  uint16_t drawn_seg = 0, drawn_off = 0, saved_cell = 0;
  uint16_t event_mask = 0;
  FarPtr handler;
  ButtonLog log[2];
  int16_t mickeys_x = 0, mickeys_y = 0;  // since function 0Bh last read them
  uint16_t ratio_x = 8, ratio_y = 16;    // mickeys per 8 pixels
  uint16_t sensitivity[3] = {50, 50, 50};
  uint16_t threshold = 64;
  uint8_t page = 0;
};

bool g_installed = false;
Driver g;
FarPtr g_video_bios;  // the INT 10h the driver chains to
std::deque<MouseEvent> g_events;

bool EventPending() { return !g_events.empty(); }

// ------------------------------------------------------------ geometry

struct Geometry {
  uint16_t columns, rows, cell_width;
  uint8_t mode;
};

Geometry Screen() {
  Display d = CurrentDisplay();
  Geometry s{d.columns, d.rows, uint16_t(d.columns < 80 ? 16 : 8), d.mode};
  if (s.columns == 0) s.columns = 80;
  if (s.rows == 0) s.rows = 25;
  return s;
}

int16_t Clamp(int v, int16_t lo, int16_t hi) { return int16_t(std::clamp(v, int(lo), int(hi))); }

// In text modes the pointer moves from cell to cell.
void Place(int x, int y) {
  Geometry s = Screen();
  x = std::clamp(x, 0, 0x7FFF);
  y = std::clamp(y, 0, 0x7FFF);
  g.x = Clamp(x - x % s.cell_width, g.min_x, g.max_x);
  g.y = Clamp(y - y % kCellHeight, g.min_y, g.max_y);
}

// ---------------------------------------------------------- the cursor

void EraseCursor() {
  if (!g.drawn) return;
  g.drawn = false;
  Poke16(g.drawn_seg, g.drawn_off, g.saved_cell);
}

void DrawCursor() {
  if (g.hide_count < 0 || g.hardware_cursor || g.drawn) return;
  Geometry s = Screen();
  uint16_t col = uint16_t(std::min<int>(g.x / s.cell_width, s.columns - 1));
  uint16_t row = uint16_t(std::min<int>(g.y / kCellHeight, s.rows - 1));
  g.drawn_seg = s.mode == 7 ? 0xB000 : 0xB800;
  g.drawn_off = uint16_t(g.page * Bda16(0x4C) + (row * s.columns + col) * 2);
  g.saved_cell = Peek16(g.drawn_seg, g.drawn_off);
  Poke16(g.drawn_seg, g.drawn_off, uint16_t((g.saved_cell & g.screen_mask) ^ g.cursor_mask));
  g.drawn = true;
}

void RedrawCursor() {
  EraseCursor();
  DrawCursor();
}

void Hide() {
  if (g.hide_count == 0) EraseCursor();
  if (g.hide_count > -32000) --g.hide_count;
}

// ---------------------------------------------------------- the service

void Reset() {
  EraseCursor();
  Geometry s = Screen();
  uint8_t buttons = g.buttons;  // the hardware keeps what is held
  g = Driver{};
  g.buttons = buttons;
  g.max_x = 639;
  g.max_y = int16_t(s.rows * kCellHeight - 1);
  Place(s.columns / 2 * s.cell_width, s.rows / 2 * kCellHeight);
}

void SetLimits(int16_t a, int16_t b, int16_t& lo, int16_t& hi) {
  lo = std::min(a, b);
  hi = std::max(a, b);
  Place(g.x, g.y);
  if (g.drawn) RedrawCursor();
}

void ResetFn(Regs& r) {
  Reset();
  r.ax = 0xFFFF;  // installed
  r.bx = 2;       // two buttons
}

void ShowFn(Regs&) {
  if (g.hide_count < 0 && ++g.hide_count == 0) DrawCursor();
}

void HideFn(Regs&) { Hide(); }

void GetPositionFn(Regs& r) {
  r.bx = g.buttons;
  r.cx = uint16_t(g.x);
  r.dx = uint16_t(g.y);
}

void SetPositionFn(Regs& r) {
  Place(int16_t(r.cx), int16_t(r.dx));
  if (g.drawn) RedrawCursor();
}

// The presses or releases of button BX since the last call: their count,
// and where the last one was.
void ButtonData(Regs& r, bool press) {
  r.ax = g.buttons;
  if (r.bx >= std::size(g.log)) {  // a middle button this mouse does not have
    r.bx = r.cx = r.dx = 0;
    return;
  }
  ButtonLog& log = g.log[r.bx];
  uint16_t& count = press ? log.presses : log.releases;
  r.bx = count;
  r.cx = uint16_t(press ? log.press_x : log.release_x);
  r.dx = uint16_t(press ? log.press_y : log.release_y);
  count = 0;
}
void PressDataFn(Regs& r) { ButtonData(r, true); }
void ReleaseDataFn(Regs& r) { ButtonData(r, false); }

void HorizontalLimitsFn(Regs& r) { SetLimits(int16_t(r.cx), int16_t(r.dx), g.min_x, g.max_x); }
void VerticalLimitsFn(Regs& r) { SetLimits(int16_t(r.cx), int16_t(r.dx), g.min_y, g.max_y); }

// BX 0 software (CX screen mask, DX cursor mask), 1 hardware.  The
// hardware cursor would take over the display's own cursor; it is
// accepted but not shown.
void TextCursorFn(Regs& r) {
  EraseCursor();
  g.hardware_cursor = r.bx != 0;
  if (!g.hardware_cursor) {
    g.screen_mask = r.cx;
    g.cursor_mask = r.dx;
  }
  DrawCursor();
}

void MotionFn(Regs& r) {
  r.cx = uint16_t(g.mickeys_x);
  r.dx = uint16_t(g.mickeys_y);
  g.mickeys_x = g.mickeys_y = 0;
}

void EventRoutineFn(Regs& r) {
  g.event_mask = r.cx;
  g.handler = FarPtr{r.dx, r.es};
}

void RatioFn(Regs& r) {
  if (r.cx) g.ratio_x = r.cx;
  if (r.dx) g.ratio_y = r.dx;
}

// Hides the cursor while it is inside CX,DX - SI,DI.
void ExclusionFn(Regs& r) {
  if (g.x >= int16_t(r.cx) && g.x <= int16_t(r.si) && g.y >= int16_t(r.dx) && g.y <= int16_t(r.di)) Hide();
}

void ThresholdFn(Regs& r) { g.threshold = r.dx; }

void SwapEventRoutineFn(Regs& r) {
  uint16_t mask = g.event_mask;
  FarPtr old = g.handler;
  g.event_mask = r.cx;
  g.handler = FarPtr{r.dx, r.es};
  r.cx = mask;
  r.dx = old.off;
  r.es = old.seg;
}

void SetSensitivityFn(Regs& r) {
  g.sensitivity[0] = r.bx;
  g.sensitivity[1] = r.cx;
  g.sensitivity[2] = r.dx;
}

void GetSensitivityFn(Regs& r) {
  r.bx = g.sensitivity[0];
  r.cx = g.sensitivity[1];
  r.dx = g.sensitivity[2];
}

void SetPageFn(Regs& r) {
  EraseCursor();
  g.page = uint8_t(r.bx);
  DrawCursor();
}

void GetPageFn(Regs& r) { r.bx = g.page; }

void VersionFn(Regs& r) {
  r.bx = kVersion;
  r.ch = kTypePs2;
  r.cl = 0;  // the interrupt line
}

using Function = void (*)(Regs&);
struct FunctionEntry {
  uint16_t ax;
  Function fn;
};
constexpr FunctionEntry kFunctions[] = {
    {0x00, ResetFn},  // reset and status
    {0x01, ShowFn},
    {0x02, HideFn},
    {0x03, GetPositionFn},  // position and buttons
    {0x04, SetPositionFn},
    {0x05, PressDataFn},
    {0x06, ReleaseDataFn},
    {0x07, HorizontalLimitsFn},
    {0x08, VerticalLimitsFn},
    {0x0A, TextCursorFn},
    {0x0B, MotionFn},  // motion counters
    {0x0C, EventRoutineFn},
    {0x0F, RatioFn},  // mickeys per 8 pixels
    {0x10, ExclusionFn},
    {0x13, ThresholdFn},  // the double-speed threshold
    {0x14, SwapEventRoutineFn},
    {0x1A, SetSensitivityFn},
    {0x1B, GetSensitivityFn},
    {0x1D, SetPageFn},
    {0x1E, GetPageFn},
    {0x21, ResetFn},    // software reset
    {0x24, VersionFn},  // version, type and interrupt line
};

// A function the driver does not have returns the registers unchanged.
void MouseService(Regs& r) {
  for (const FunctionEntry& f : kFunctions) {
    if (f.ax == r.ax) {
      f.fn(r);
      return;
    }
  }
}

// ------------------------------------------------- the hardware interrupt

void Deliver(const MouseEvent& e) {
  Geometry s = Screen();
  int16_t old_x = g.x, old_y = g.y;
  Place(e.col * s.cell_width, e.row * kCellHeight);
  uint16_t events = 0;
  int16_t dx = int16_t(g.x - old_x), dy = int16_t(g.y - old_y);
  if (dx || dy) {
    events |= kMouseMoved;
    g.mickeys_x = int16_t(g.mickeys_x + dx * g.ratio_x / 8);
    g.mickeys_y = int16_t(g.mickeys_y + dy * g.ratio_y / 8);
  }
  uint8_t buttons = e.buttons & (kMouseLeft | kMouseRight);  // a two-button mouse
  for (size_t b = 0; b < 2; ++b) {
    const ButtonInfo& info = kButtons[b];
    if (!((buttons ^ g.buttons) & info.bit)) continue;
    ButtonLog& log = g.log[b];
    if (buttons & info.bit) {
      events |= info.down_event;
      ++log.presses;
      log.press_x = g.x;
      log.press_y = g.y;
    } else {
      events |= info.up_event;
      ++log.releases;
      log.release_x = g.x;
      log.release_y = g.y;
    }
  }
  g.buttons = buttons;
  if ((events & kMouseMoved) && g.drawn) RedrawCursor();
  uint16_t call = events & g.event_mask;
  if (call && !g.handler.null()) {
    Regs h;
    h.ax = call;
    h.bx = g.buttons;
    h.cx = uint16_t(g.x);
    h.dx = uint16_t(g.y);
    h.si = uint16_t(dx * g.ratio_x / 8);
    h.di = uint16_t(dy * g.ratio_y / 8);
    CallFar(g.handler, h);
  }
}

void MouseInterrupt(Regs&) {
  if (!g_events.empty()) {
    MouseEvent e = g_events.front();
    g_events.pop_front();
    Deliver(e);
  }
  EndOfInterrupt();
}

// The driver watches INT 10h, as the PC's did.  A mode set clears the
// screen, so the cell kept under the cursor is gone with it; a font load
// changes the rows, so the cursor comes off first.  Either way it is drawn
// again afterwards where it is now.
void VideoFilter(Regs& r) {
  bool mode = r.ah == 0x00, font = r.ah == 0x11;
  if (mode) g.drawn = false;
  if (font) EraseCursor();
  CallFar(g_video_bios, r);
  if (mode || font) {
    Place(g.x, g.y);
    DrawCursor();
  }
}

// A DOS character-device header at the start of the driver's segment, then
// the driver's name; the code follows at kMouseDriverEntry.
void WriteHeader() {
  uint8_t* p = RealPtr(kMouseDriverSeg, 0);
  std::memset(p, 0, kMouseDriverEntry.off);
  const uint8_t header[] = {0xFF, 0xFF, 0xFF, 0xFF,  // next driver: none
                            0x00, 0x80,              // a character device
                            0x40, 0x00, 0x40, 0x00,  // strategy, interrupt
                            'M', 'S', '$', 'M', 'O', 'U', 'S', 'E'};
  std::memcpy(p, header, sizeof header);
  static constexpr char kName[] = "Virtual PC mouse driver 6.26";
  std::memcpy(p + sizeof header, kName, sizeof kName);
}

}  // namespace

void BootMouse(const MachineOptions& opts) {
  g_events.clear();
  g = Driver{};
  g_installed = opts.mouse;
  if (!g_installed) return;  // INT 33h keeps pointing at an IRET
  WriteHeader();
  SetVector(0x33, RegisterRoutineAt(kMouseDriverEntry, MouseService));
  SetVector(kMouseIrqVector, RegisterRoutineAt(FarPtr{0x0050, kMouseDriverSeg}, MouseInterrupt));
  g_video_bios = GetVector(0x10);
  SetVector(0x10, RegisterRoutineAt(FarPtr{0x0060, kMouseDriverSeg}, VideoFilter));
  AddIrqSource({kMouseIrq, kMouseIrqVector, EventPending});
  Reset();
}

void QueueMouse(int col, int row, uint8_t buttons) {
  if (!g_installed) return;
  g_events.push_back({std::max(col, 0), std::max(row, 0), buttons});
}

size_t PendingMouseEvents() { return g_events.size(); }

}  // namespace tazu::pc
