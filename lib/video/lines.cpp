// Straight lines, plain or with the junction characters of a frame type at
// both ends.
#include "frames.h"
#include "screen.h"
#include "tazu/video.h"

void DrawLine(int16_t attr, int16_t row, int16_t col, int16_t length, int16_t direction, int16_t ch) {
  if (direction == 0) {
    WriteChar(attr, row, col, length, ch);
    return;
  }
  tazu::video::ScreenWrite w;
  for (int16_t i = 0; i < length; ++i) WriteChar(attr, int16_t(row + i), col, 1, ch);
}

// A vertical line uses the frame's left-edge character, a horizontal one
// its bottom edge; the ends are chosen to join those edges.
void DrawBoxLine(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  tazu::video::ScreenWrite w;
  const tazu::video::Frame& f = tazu::video::FrameOf(type);
  const tazu::video::LineEnds& e = tazu::video::LineEndsOf(type);
  if (row1 != row2) {
    WriteChar(attr, row1, col1, 1, e.top);
    WriteChar(attr, row2, col1, 1, e.bottom);
    DrawLine(attr, int16_t(row1 + 1), col1, int16_t(row2 - row1 - 1), 1, f.left);
  } else {
    WriteChar(attr, row1, col1, 1, e.left);
    WriteChar(attr, row1, col2, 1, e.right);
    WriteChar(attr, row1, int16_t(col1 + 1), int16_t(col2 - col1 - 1), f.bottom);
  }
}
