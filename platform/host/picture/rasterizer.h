// The text screen drawn in dots as the adapter shows it: one cell of
// char_width x char_height dots per character (doubled across in 40-column
// modes), the glyph in the foreground colour on the background, the ninth
// column repeating the eighth for the line-drawing codes C0h-DFh, the
// underline of mode 7, blinking text and the hardware cursor with its shape.
// Shared by the window and the PNG screenshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display.h"

namespace tazu::host {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row from the top left
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Where the blink cycles are: blinking text shown or hidden, the cursor
// shown or hidden.  A screenshot shows both.
struct BlinkPhase {
  bool text_shown = true;
  bool cursor_shown = true;
};

// Dots across one cell of the display.
int CellWidth(const pc::Display& d);
Picture Rasterize(const pc::Display& d, BlinkPhase phase = {});

}  // namespace tazu::host
