#include "cell_style.h"

#include <algorithm>

namespace tazu::host {
namespace {

uint32_t Grey(uint32_t rgb) {
  // A monochrome display shows the luminance of each colour, as the VGA's
  // grey summing does.
  uint32_t y = uint32_t(Luma(rgb));
  return y << 16 | y << 8 | y;
}

}  // namespace

int Luma(uint32_t rgb) { return int(((rgb >> 16) * 30 + ((rgb >> 8) & 0xFF) * 59 + (rgb & 0xFF) * 11) / 100); }

CellStyle StyleOf(uint8_t attr, const pc::Display& d) {
  CellStyle s{};
  s.blink = d.blink && (attr & 0x80);
  uint8_t fg = attr & 0x0F;
  uint8_t bg = d.blink ? (attr >> 4) & 0x07 : attr >> 4;
  if (d.mda_attributes) {
    // Mode 7: the attribute picks normal, bright, underlined, reverse or
    // invisible rather than colours.
    uint8_t fore = attr & 0x07, back = (attr >> 4) & 0x07;
    bool bright = attr & 0x08;
    if (fore == 0 && back == 7) {
      fg = 0;
      bg = 7;
    } else if (fore == 0 && back == 0) {
      fg = bg = 0;
    } else {
      fg = bright ? 15 : 7;
      bg = 0;
      s.underline = fore == 1;
    }
    if (!d.blink && (attr & 0x80)) bg = 7;
  }
  s.fg_index = fg;
  s.bg_index = bg;
  s.bright_fg = fg >= 8;
  s.fg = kPcColors[fg];
  s.bg = kPcColors[bg];
  if (d.monochrome && !d.mda_attributes) {
    s.fg = Grey(s.fg);
    s.bg = Grey(s.bg);
  }
  return s;
}

int LeftColumn(int display_cols, int term_cols) {
  int area = std::min(term_cols, 80);
  return display_cols < area ? (area - display_cols) / 2 : 0;
}

}  // namespace tazu::host
