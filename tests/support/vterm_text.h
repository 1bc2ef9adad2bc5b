// What a libvterm screen shows, as UTF-8 text, for the tests that replay
// the program's output in a terminal emulator.
#pragma once

#include <vterm.h>

#include <cstdint>
#include <string>

namespace tazu::test {

inline std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += char(cp);
  } else if (cp < 0x800) {
    s += char(0xC0 | cp >> 6);
    s += char(0x80 | (cp & 0x3F));
  } else {
    s += char(0xE0 | cp >> 12);
    s += char(0x80 | ((cp >> 6) & 0x3F));
    s += char(0x80 | (cp & 0x3F));
  }
  return s;
}

// One row of the screen, trailing blanks removed.
inline std::string ScreenRow(VTermScreen* screen, int row, int cols) {
  std::string text;
  for (int col = 0; col < cols; ++col) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen, VTermPos{row, col}, &cell);
    text += cell.chars[0] ? Utf8(cell.chars[0]) : " ";
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace tazu::test
