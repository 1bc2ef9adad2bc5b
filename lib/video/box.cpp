// Box: a frame of one of the frame types, interior untouched.
#include "frames.h"
#include "screen.h"
#include "tazu/video.h"

void Box(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  tazu::video::ScreenWrite w;
  const tazu::video::Frame& f = tazu::video::FrameOf(type);
  // The order matters for one-row boxes: the later writes win, so such a
  // row shows the bottom corners and edge.
  WriteChar(attr, row1, col1, 1, f.top_left);
  WriteChar(attr, row2, col1, 1, f.bottom_left);
  WriteChar(attr, row1, col2, 1, f.top_right);
  WriteChar(attr, row2, col2, 1, f.bottom_right);
  if (row2 - row1 > 1) {
    for (int16_t r = int16_t(row1 + 1); r < row2; ++r) {
      WriteChar(attr, r, col1, 1, f.left);
      WriteChar(attr, r, col2, 1, f.right);
    }
  }
  int16_t width = int16_t(col2 - col1 - 1);
  if (width > 0) {
    WriteChar(attr, row1, int16_t(col1 + 1), width, f.top);
    WriteChar(attr, row2, int16_t(col1 + 1), width, f.bottom);
  }
}
