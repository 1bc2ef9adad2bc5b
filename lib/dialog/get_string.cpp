// GetString: one line read with LineEditor's editing keys, Esc clearing it.
#include <algorithm>
#include <cstring>

#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace {

// Tab and Shift-Tab move between a form's fields; a single line passes
// them over instead of taking a tab character into the text.
const uint16_t kEndKeys[] = {K_ENTER, K_PAD_ENTER, K_ESC, K_TAB, K_SHIFT_TAB, 0};

}  // namespace

int16_t GetString(int16_t attr, int16_t row, int16_t col, int16_t length, char* buffer) {
  if (buffer == nullptr || length < 1) return -1;
  std::memset(buffer, 0, size_t(length) + 1);  // LineEditor keeps zeros after the text
  LEData le;
  LineEditor(INIT, &le);
  le.TextColor = attr;
  le.Row = row;
  le.Col = col;
  le.MaxLen = uint16_t(length);
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  le.Width = uint16_t(std::clamp<int>(VideoInfo.Columns - col, 1, length));
  le.Buffer = buffer;
  le.ExitKeys = kEndKeys;
  PushCursor();
  LineEditor(DRAW, &le);
  int16_t result;
  for (;;) {
    int16_t r = LineEditor(ACTIVE, &le);
    if (r == MOUSE_EVENT) MSE_LPress = 0;  // taken, so that ACTIVE waits for the next event
    if (r != EXIT_KEY || le.Key == K_TAB || le.Key == K_SHIFT_TAB) continue;
    if (le.Key != K_ESC) {
      result = int16_t(std::strlen(buffer));
      break;
    }
    if (buffer[0] == 0) {
      result = -1;
      break;
    }
    LineEditor(CLEAR_BUFFER, &le);
    LineEditor(POSITION_BEGIN, &le);
    LineEditor(DRAW, &le);
  }
  PopCursor();
  return result;
}
