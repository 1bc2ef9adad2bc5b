// What the display shows, as the video hardware is programmed: for the
// front ends that put it on a real screen and for the headless runner.
#pragma once

#include <cstdint>

namespace tazu::pc {

enum class CursorKind : uint8_t { kHidden, kUnderline, kBlock };

struct Display {
  const uint8_t* cells;   // first cell shown: character, attribute, ...
  uint16_t columns;       // 80 or 40
  uint16_t rows;          // 25, 28, 43, 50 ...
  uint8_t mode;           // BIOS mode
  bool monochrome;        // a monochrome display (MDA, EGA or VGA mono)
  bool mda_attributes;    // mode 7: underline/bright/reverse instead of colour
  bool blink;             // attribute bit 7 blinks (else bright background)
  int cursor_row;         // where the hardware cursor is, in cells
  int cursor_col;
  CursorKind cursor;
  uint8_t char_height = 16;  // scan lines of a character cell (8, 14, 16)
  uint8_t char_width = 8;    // dots of a cell: 9 on the MDA and the VGA, else 8
  uint8_t cursor_start = 0;  // the cursor's first and last scan line in the cell
  uint8_t cursor_end = 15;
};

Display CurrentDisplay();

}  // namespace tazu::pc
