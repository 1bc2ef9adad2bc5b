#include "picture/rasterizer.h"

#include "cell_style.h"
#include "picture/font.h"

namespace tazu::host {
namespace {

// The attribute controller's line-graphics mode, which the BIOS switches
// on for text: in a 9-dot cell these codes repeat their eighth column, so
// that box lines join; all others leave the ninth column blank.
bool LineGraphic(uint8_t code) { return code >= 0xC0 && code <= 0xDF; }

// Mode 7's underline: on scan line 13 as the BIOS programs it, or the last
// line of a shorter cell.
int UnderlineRow(int height) { return height > 13 ? 13 : height - 1; }

bool CursorLine(const pc::Display& d, int y) {
  if (d.cursor_start <= d.cursor_end) return y >= d.cursor_start && y <= d.cursor_end;
  return y >= d.cursor_start || y <= d.cursor_end;  // the EGA's wrapped cursor
}

}  // namespace

int CellWidth(const pc::Display& d) { return d.char_width * (d.columns == 40 ? 2 : 1); }

Picture Rasterize(const pc::Display& d, BlinkPhase phase) {
  const int dots = d.char_width, height = d.char_height, stretch = d.columns == 40 ? 2 : 1;
  const int cell_w = dots * stretch;
  Picture p;
  p.width = d.columns * cell_w;
  p.height = d.rows * height;
  p.pixels.assign(size_t(p.width) * size_t(p.height), 0);
  for (int row = 0; row < d.rows; ++row) {
    for (int col = 0; col < d.columns; ++col) {
      const uint8_t* cell = d.cells + 2 * (row * d.columns + col);
      uint8_t code = cell[0];
      CellStyle s = StyleOf(cell[1], d);
      uint32_t fg = s.blink && !phase.text_shown ? s.bg : s.fg;
      bool cursor_here = phase.cursor_shown && d.cursor != pc::CursorKind::kHidden && row == d.cursor_row &&
                         col == d.cursor_col;
      for (int y = 0; y < height; ++y) {
        uint16_t bits = uint16_t(GlyphRow(code, height, y) << 1);
        if (dots == 9 && LineGraphic(code)) bits |= bits >> 1 & 1;
        if (s.underline && y == UnderlineRow(height)) bits = 0x1FF;
        bool cursor_line = cursor_here && CursorLine(d, y);
        uint32_t* out = &p.pixels[size_t(row * height + y) * size_t(p.width) + size_t(col * cell_w)];
        for (int x = 0; x < dots; ++x) {
          bool on = cursor_line || (bits >> (8 - x) & 1);
          // The cursor takes the colour of the character under it.
          uint32_t rgb = cursor_line ? s.fg : on ? fg : s.bg;
          for (int k = 0; k < stretch; ++k) *out++ = rgb;
        }
      }
    }
  }
  return p;
}

}  // namespace tazu::host
