// How the display's cells are shown, whatever shows them: the PC's 16
// colours, each cell's colours and attributes as its adapter shows them,
// and where a screen narrower than the others goes.
#pragma once

#include <cstdint>

#include "display.h"

namespace tazu::host {

// The PC's 16 colours, 0xRRGGBB, in its order (blue before red).
inline constexpr uint32_t kPcColors[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// A colour's brightness, 0-255.
int Luma(uint32_t rgb);

// How one cell looks, on a terminal or in a picture.
struct CellStyle {
  uint32_t fg, bg;  // 0xRRGGBB
  uint8_t fg_index, bg_index;  // the nearest of the 16 PC colours
  bool bright_fg, blink, underline;
  bool operator==(const CellStyle&) const = default;
};
CellStyle StyleOf(uint8_t attr, const pc::Display& d);

// The terminal column (0-based) where the display's first column goes: a
// 40-column mode is centred in the 80 columns the other modes take, so
// both use the same part of the terminal.
int LeftColumn(int display_cols, int term_cols);

}  // namespace tazu::host
