// Dissolve: clears the whole screen with one of four animated patterns.
#include <algorithm>

#include "tazu/time.h"
#include "tazu/video.h"

namespace {

constexpr int16_t kBlankFrame = 5;

void BlankBox(int16_t attr, int16_t r1, int16_t c1, int16_t r2, int16_t c2) { Box(attr, kBlankFrame, r1, c1, r2, c2); }

void Columns(int16_t attr, int16_t last_row, int16_t c1, int16_t c2) { Cls(attr, 0, c1, last_row, c2); }

// Rings of two frames closing in on the middle.
void Rings(int16_t attr, int16_t lr, int16_t lc, uint16_t delay) {
  int16_t hr = int16_t(lr / 2);
  for (int16_t r1 = 0, c1 = 0, r2 = lr, c2 = lc; r1 <= hr; r1 += 2, c1 += 2, r2 -= 2, c2 -= 2) {
    BlankBox(attr, r1, c1, r2, c2);
    BlankBox(attr, int16_t(r1 + 1), int16_t(c1 + 1), int16_t(r2 - 1), int16_t(c2 - 1));
    WaitTime(delay);
  }
}

// Three columns from each side at a time, meeting in the middle.
void Curtains(int16_t attr, int16_t lr, int16_t lc, uint16_t delay) {
  for (int16_t c1 = 0, c2 = lc; c2 > c1; c1 += 3, c2 -= 3) {
    Columns(attr, lr, c1, int16_t(c1 + 2));
    Columns(attr, lr, int16_t(c2 - 2), c2);
    WaitTime(delay);
  }
}

// Slats of two columns, a sixth of the screen apart, widening together.
void Blinds(int16_t attr, int16_t lr, int16_t lc, int16_t columns, uint16_t delay) {
  int16_t step = int16_t(columns / 6);
  for (int16_t i = 0; i < step; i += 2) {
    for (int16_t j = i; j < lc; j += step) {
      Columns(attr, lr, j, int16_t(j + 1));
      if (j + step > lc) Columns(attr, lr, lc, lc);
    }
    WaitTime(delay);
  }
}

// Four quadrants, each shrinking to its centre.  The lower quadrants reach
// one row further than half the screen; on an odd number of rows that row
// would lie below the screen, so they stop at the last row.
void Quadrants(int16_t attr, int16_t lr, int16_t lc, uint16_t delay) {
  int16_t hr = int16_t(lr / 2), hc = int16_t(lc / 2);
  int16_t r1 = 0, c1 = 0, r2 = hr, c2 = hc;
  auto low = [&](int16_t r) { return std::min<int16_t>(int16_t(hr + r + 1), lr); };
  for (; r1 <= r2; ++r1, ++c1, --r2, --c2) {
    BlankBox(attr, r1, c1, r2, c2);
    BlankBox(attr, r1, int16_t(hc + c1), r2, int16_t(hc + c2 + 1));
    BlankBox(attr, int16_t(hr + r1), c1, low(r2), c2);
    BlankBox(attr, int16_t(hr + r1), int16_t(hc + c1), low(r2), int16_t(hc + c2 + 1));
    WaitTime(delay);
  }
  // The middle block the wider quadrants leave.
  Cls(attr, r1, c1, low(r2), int16_t(hc + c2 + 1));
}

}  // namespace

void Dissolve(int16_t attr, int16_t effect, int16_t delay) {
  const VideoInfoRec* v = VideoConfig();
  int16_t lr = int16_t(v->Rows - 1), lc = int16_t(v->Columns - 1);
  uint16_t wait = uint16_t(delay);
  switch (effect) {
    case 0: Rings(attr, lr, lc, wait); break;
    case 1: Curtains(attr, lr, lc, wait); break;
    case 2: Blinds(attr, lr, lc, v->Columns, wait); break;
    case 3: Quadrants(attr, lr, lc, wait); break;
    default: break;  // other effects do nothing
  }
}
