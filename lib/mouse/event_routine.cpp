// The event routine the mouse driver calls at interrupt time: it keeps the
// MSE_ variables up to date and tells a double click by the tick counter.
#include "mouse_internal.h"
#include "pc.h"
#include "tazu/mouse.h"
#include "tazu/runtime.h"
#include "tazu/video.h"

using tazu::IsrShared;
using tazu::Watch;

IsrShared<int16_t> MSE_LpX{Watch::kPosition}, MSE_LpY{Watch::kPosition};
IsrShared<int16_t> MSE_LrX{Watch::kPosition}, MSE_LrY{Watch::kPosition};
IsrShared<int16_t> MSE_RpX{Watch::kPosition}, MSE_RpY{Watch::kPosition};
IsrShared<int16_t> MSE_RrX{Watch::kPosition}, MSE_RrY{Watch::kPosition};
IsrShared<int16_t> MSE_LPress, MSE_RPress, MSE_LRel, MSE_RRel, MSE_Move;
IsrShared<int16_t> MSE_MoveX{Watch::kPosition}, MSE_MoveY{Watch::kPosition};
IsrShared<int16_t> MSE_DoubleClick;

uint16_t LastLeftTick = 0;

namespace tazu::mouse {
namespace {

constexpr uint16_t kMoved = 0x01, kLeftPressed = 0x02, kLeftReleased = 0x04;
constexpr uint16_t kRightPressed = 0x08, kRightReleased = 0x10;
constexpr uint16_t kTickCounterLow = 0x6C;
constexpr uint16_t kDoubleClickTicks = 18;  // about one second

// Whether a left press at tick `now` follows the previous one (at `last`,
// in the same cell) closely enough.  Equal ticks or a counter that wrapped
// count only when the new tick is small; two presses in one tick never do.
bool QuickEnough(uint16_t now, uint16_t last) {
  uint16_t interval;
  if (now > last) {
    interval = uint16_t(now - last);
  } else {
    if (now > kDoubleClickTicks) return false;
    interval = uint16_t(now + (0xFFFF - last));
  }
  return interval <= kDoubleClickTicks;
}

}  // namespace

void EventRoutine(pc::Regs& r) {
  int16_t row = int16_t(r.dx >> 3);
  int16_t col = int16_t(VideoInfo.Columns == 80 ? r.cx >> 3 : r.cx >> 4);
  uint16_t events = r.ax;

  if (events & kMoved) {
    MSE_Move.Store(1);
    MSE_DoubleClick.Store(0);
    MSE_MoveX.Store(col);
    MSE_MoveY.Store(row);
  } else {
    MSE_Move.Store(0);
  }
  if (events & kLeftPressed) {
    MSE_DoubleClick.Store(0);
    MSE_LPress.Store(1);
    MSE_LRel.Store(0);
    // The tick counter is read from memory: the routine calls no BIOS.
    uint16_t now = pc::Bda16(kTickCounterLow);
    if (col == MSE_LpX.Load() && row == MSE_LpY.Load() && QuickEnough(now, LastLeftTick))
      MSE_DoubleClick.Store(1);
    LastLeftTick = now;
    MSE_LpX.Store(col);
    MSE_LpY.Store(row);
  }
  if (events & kLeftReleased) {
    MSE_LRel.Store(1);
    MSE_LPress.Store(0);
    MSE_LrX.Store(col);
    MSE_LrY.Store(row);
  }
  if (events & kRightPressed) {
    MSE_DoubleClick.Store(0);
    MSE_RPress.Store(1);
    MSE_RRel.Store(0);
    MSE_RpX.Store(col);
    MSE_RpY.Store(row);
  }
  if (events & kRightReleased) {
    MSE_RRel.Store(1);
    MSE_RPress.Store(0);
    MSE_RrX.Store(col);
    MSE_RrY.Store(row);
  }
}

void ClearEventWords() {
  // The sixteen event variables in their documented order.
  static constexpr IsrShared<int16_t>* kEventWords[] = {
      &MSE_LpX,    &MSE_LpY,    &MSE_LrX,  &MSE_LrY,  &MSE_RpX,  &MSE_RpY,   &MSE_RrX,   &MSE_RrY,
      &MSE_LPress, &MSE_RPress, &MSE_LRel, &MSE_RRel, &MSE_Move, &MSE_MoveX, &MSE_MoveY, &MSE_DoubleClick,
  };
  for (IsrShared<int16_t>* word : kEventWords) *word = 0;
}

}  // namespace tazu::mouse
