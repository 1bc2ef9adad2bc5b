// The cursor and the text: moves as a DOS editor makes them, typing in the
// current colour (over the cells, or shifting the row's rest in insert
// mode), Del and Backspace, and undo.
#include <algorithm>

#include "editor.h"
#include "tazu.h"
#include "tazukeys.h"
#include "yox_parts.h"

namespace yox {

namespace {

constexpr size_t kUndoSteps = 100;
constexpr int kTabWidth = 8;

void SetCell(Design& d, int row, int col, uint8_t ch, uint8_t attr) {
  d.Char(row, col) = ch;
  d.Attr(row, col) = attr;
}

// The row's cells from col on move one to the right; the last falls off.
void ShiftRight(Design& d, int row, int col) {
  for (int c = d.columns - 1; c > col; --c) SetCell(d, row, c, d.Char(row, c - 1), d.Attr(row, c - 1));
}

// The row's cells after col move one to the left; the last becomes empty.
void ShiftLeft(Design& d, int row, int col) {
  for (int c = col; c + 1 < d.columns; ++c) SetCell(d, row, c, d.Char(row, c + 1), d.Attr(row, c + 1));
  SetCell(d, row, d.columns - 1, ' ', d.background);
}

// Just after the row's last cell that is not empty (the last column at most).
int16_t RowEnd(const Design& d, int row) {
  int c = d.columns;
  while (c > 0 && d.Empty(row, c - 1)) --c;
  return int16_t(std::min(c, d.columns - 1));
}

bool Blank(const Design& d, int row, int col) { return d.Char(row, col) == ' '; }

// The start of the next word on the row (a cell after a blank), or its end.
int16_t NextWord(const Design& d, int row, int col) {
  int c = col + 1;
  while (c < d.columns && !(Blank(d, row, c - 1) && !Blank(d, row, c))) ++c;
  return int16_t(std::min(c, d.columns - 1));
}

int16_t PreviousWord(const Design& d, int row, int col) {
  int c = col - 1;
  while (c > 0 && !(Blank(d, row, c - 1) && !Blank(d, row, c))) --c;
  return int16_t(std::max(c, 0));
}

void Backspace(Editor& ed) {
  Design& d = ed.design;
  if (ed.down ? ed.row == 0 : ed.col == 0) return;
  Remember(ed);
  if (ed.down) {
    MoveCursor(ed, ed.row - 1, ed.col, false);
    SetCell(d, ed.row, ed.col, ' ', d.background);
  } else {
    MoveCursor(ed, ed.row, ed.col - 1, false);
    if (ed.insert) {
      ShiftLeft(d, ed.row, ed.col);
    } else {
      SetCell(d, ed.row, ed.col, ' ', d.background);
    }
  }
}

}  // namespace

void Remember(Editor& ed) {
  ed.undo.push_back({ed.design, ed.row, ed.col});
  if (ed.undo.size() > kUndoSteps) ed.undo.erase(ed.undo.begin());
  ed.typing = false;
}

void Undo(Editor& ed) {
  ed.typing = false;
  if (ed.undo.empty()) {
    Beep();
    return;
  }
  Design back = std::move(ed.undo.back().design);
  const int16_t row = ed.undo.back().row, col = ed.undo.back().col;
  ed.undo.pop_back();
  const TextMode* mode = FindMode(back.bios_mode, back.rows, back.columns);
  if (back.rows != ed.design.rows || back.columns != ed.design.columns || back.bios_mode != ed.design.bios_mode)
    SetTextMode(*mode);
  ed.design = std::move(back);
  Unmark(ed);
  MoveCursor(ed, row, col);
  PlaceMenus(ed);
}

void MoveCursor(Editor& ed, int row, int col, bool margin) {
  ed.row = int16_t(std::clamp(row, 0, ed.Rows() - 1));
  ed.col = int16_t(std::clamp(col, 0, ed.Columns() - 1));
  if (margin) ed.margin = ed.col;
  KeepStatusClear(ed);
}

uint8_t CharOfKey(const Editor& ed, uint16_t key) {
  const uint8_t ch = KeyChar(key), scan = KeyScan(key);
  // Below a blank are control keys; E0h with a scan code is a grey key,
  // 7Fh on the Backspace key is Ctrl+Backspace.
  if (ch < 0x20 || (ch == 0xE0 && scan != 0) || (ch == 0x7F && scan == 0x0E)) return 0;
  if (ed.symbols) {
    const SymbolGroup& g = kSymbolGroups[ed.group];
    if (ch >= 'A' && ch <= 'Z') return uint8_t(g.upper[ch - 'A']);
    if (ch >= 'a' && ch <= 'z') return uint8_t(g.lower[ch - 'a']);
  }
  return ch;
}

void TypeChar(Editor& ed, uint8_t ch) {
  if (!CellChar(ch)) return;
  if (!ed.typing) Remember(ed);
  Design& d = ed.design;
  if (ed.insert && !ed.down) ShiftRight(d, ed.row, ed.col);
  SetCell(d, ed.row, ed.col, ch, ed.colour);
  if (ed.down) {
    MoveCursor(ed, ed.row + 1, ed.col, false);
  } else {
    MoveCursor(ed, ed.row, ed.col + 1, false);
  }
  ed.typing = true;
}

bool TypingKey(Editor& ed, uint16_t key) {
  const Design& d = ed.design;
  const int last_row = ed.Rows() - 1, last_col = ed.Columns() - 1;
  switch (key) {
    case K_UP: case K_GREY_UP: MoveCursor(ed, ed.row - 1, ed.col); return true;
    case K_DOWN: case K_GREY_DOWN: MoveCursor(ed, ed.row + 1, ed.col); return true;
    case K_LEFT: case K_GREY_LEFT: MoveCursor(ed, ed.row, ed.col - 1); return true;
    case K_RIGHT: case K_GREY_RIGHT: MoveCursor(ed, ed.row, ed.col + 1); return true;
    case K_HOME: case K_GREY_HOME: MoveCursor(ed, ed.row, 0); return true;
    case K_END: case K_GREY_END: MoveCursor(ed, ed.row, RowEnd(d, ed.row)); return true;
    case K_PGUP: case K_GREY_PGUP: MoveCursor(ed, 0, ed.col); return true;
    case K_PGDN: case K_GREY_PGDN: MoveCursor(ed, last_row, ed.col); return true;
    case K_CTRL_HOME: case K_GREY_CTRL_HOME: MoveCursor(ed, 0, 0); return true;
    case K_CTRL_END: case K_GREY_CTRL_END: MoveCursor(ed, last_row, last_col); return true;
    case K_CTRL_LEFT: case K_GREY_CTRL_LEFT: MoveCursor(ed, ed.row, PreviousWord(d, ed.row, ed.col)); return true;
    case K_CTRL_RIGHT: case K_GREY_CTRL_RIGHT: MoveCursor(ed, ed.row, NextWord(d, ed.row, ed.col)); return true;
    case K_TAB: MoveCursor(ed, ed.row, (ed.col / kTabWidth + 1) * kTabWidth); return true;
    case K_SHIFT_TAB: MoveCursor(ed, ed.row, (ed.col - 1) / kTabWidth * kTabWidth); return true;
    case K_ENTER: case K_PAD_ENTER: MoveCursor(ed, ed.row + 1, ed.margin, false); return true;
    case K_INS: case K_GREY_INS: ed.insert = !ed.insert; return true;
    case K_DEL: case K_GREY_DEL:
      Remember(ed);
      ShiftLeft(ed.design, ed.row, ed.col);
      return true;
    case K_BACKSPACE: Backspace(ed); return true;
  }
  if (uint8_t ch = CharOfKey(ed, key)) {
    TypeChar(ed, ch);
    return true;
  }
  return false;
}

}  // namespace yox
