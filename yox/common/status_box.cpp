// The designer's status box: its frame and title, the cursor's and the
// mouse's places, the menu bar, the current symbol group under the
// letters that type it, and its icons.
#include <cstdio>

#include "tazu.h"
#include "yox_parts.h"

namespace yox {

namespace {

int16_t Row(const StatusState& s, StatusPlace p) { return int16_t(s.top + p.row); }
int16_t Col(const StatusState& s, StatusPlace p) { return int16_t(s.left + p.col); }

// A place's row and column as the box shows them: each in two cells.
void WritePlace(int16_t attr, const StatusState& s, StatusPlace at, const char* label, int16_t row, int16_t col) {
  char text[24];
  std::snprintf(text, sizeof text, "%s %-2d %-2d", label, row, col);
  WriteScreen(attr, Row(s, at), Col(s, at), text);
}

}  // namespace

void DrawStatusBox(const StatusColours& c, const StatusState& s) {
  const int16_t bottom = int16_t(s.top + kStatusRows - 1), right = int16_t(s.left + kStatusColumns - 1);
  Cls(c.frame, s.top, s.left, bottom, right);
  Box(c.frame, 0, s.top, s.left, bottom, right);
  WritePlace(c.frame, s, kCursorText, "CURSOR", s.cursor_row, s.cursor_col);
  WritePlace(c.frame, s, kMouseText, "MOUSE", s.mouse_row, s.mouse_col);
  WriteScreen(c.menu_line, Row(s, kMenuLine), Col(s, kMenuLine), kMenuLineText);
  WriteScreen(c.letters, Row(s, kUpperLetters), Col(s, kUpperLetters), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  WriteScreen(c.letters, Row(s, kUpperSymbols), Col(s, kUpperSymbols), s.group->upper);
  WriteScreen(c.letters, Row(s, kLowerLetters), Col(s, kLowerLetters), "abcdefghijklmnopqrstuvwxyz");
  WriteScreen(c.letters, Row(s, kLowerSymbols), Col(s, kLowerSymbols), s.group->lower);
  WriteScreen(c.frame, Row(s, kTitle), Col(s, kTitle), "\xB5STATUS BOX\xC6");
  WriteChar(c.frame, Row(s, kArrowIcon), Col(s, kArrowIcon), 1, s.arrow);
  WriteChar(s.symbols_on ? c.menu_line : c.frame, Row(s, kGroupIcon), Col(s, kGroupIcon), 1, 0x12);
  Box(s.marking ? c.menu_line : c.frame, 1, Row(s, kMarkIcon), Col(s, kMarkIcon),
      int16_t(Row(s, kMarkIcon) + kIconRows - 1), int16_t(Col(s, kMarkIcon) + kIconColumns - 1));
  FillBlock(s.sample, Row(s, kColourSample), Col(s, kColourSample), int16_t(Row(s, kColourSample) + kIconRows - 1),
            int16_t(Col(s, kColourSample) + kIconColumns - 1), 0xB1);
}

}  // namespace yox
