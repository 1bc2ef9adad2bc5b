// Scrolling a rectangle through the BIOS (INT 10h 06h/07h), choosing the
// display page (05h), and recolouring a screen dump before it is drawn.
#include <algorithm>

#include "pc.h"
#include "tazu/video.h"
#include "video/screen.h"

using tazu::pc::Regs;

namespace {

void Scroll(uint8_t function, int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t lines) {
  if (lines <= 0 || row2 < row1 || col2 < col1) return;
  tazu::video::ScreenWrite w;
  Regs r;
  r.ah = function;
  r.al = uint8_t(std::min<int16_t>(lines, 255));  // more lines than the rectangle has clear it
  r.bh = uint8_t(attr);
  r.ch = uint8_t(row1);
  r.cl = uint8_t(col1);
  r.dh = uint8_t(row2);
  r.dl = uint8_t(col2);
  tazu::pc::Interrupt(0x10, r);
}

}  // namespace

void ScrollUp(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t lines) {
  Scroll(0x06, attr, row1, col1, row2, col2, lines);
}

void ScrollDown(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t lines) {
  Scroll(0x07, attr, row1, col1, row2, col2, lines);
}

int16_t SetVideoPage(int16_t page) {
  Video();
  if (page < 0 || page > 7) return -1;
  Regs r;
  r.ah = 0x05;
  r.al = uint8_t(page);
  tazu::pc::Interrupt(0x10, r);
  // The BIOS leaves a page the adapter lacks alone; its state says which.
  r = Regs();
  r.ah = 0x0F;
  tazu::pc::Interrupt(0x10, r);
  if (r.bh != page) return -1;
  VideoInfo.Page = page;
  return 0;
}

int16_t ChangeDumpColor(int16_t old_attr, int16_t new_attr, uint8_t* dump) {
  if (dump == nullptr) return 0;
  int16_t changed = 0;
  tazu::video::WalkDump(
      dump,
      [&](uint8_t* cell) {
        if (cell[1] != uint8_t(old_attr)) return;
        cell[1] = uint8_t(new_attr);
        ++changed;
      },
      [] {});
  return changed;
}
