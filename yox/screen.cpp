// What the designer shows: the design, the marked block in reverse (each
// cell's attribute complemented, as the show marks one), a block being
// moved or copied where it would go, the status box and the cursor.
#include <algorithm>

#include "editor.h"
#include "tazu.h"
#include "yox_parts.h"

namespace yox {

Look g_look;

Rect Corners(int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  return {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
}

namespace {

void Restore(const std::vector<uint8_t>& cells, int16_t rows, int16_t columns) {
  uint8_t toggle = 0xFF;  // Window restores without clearing first
  Window(0, 0, 0, int16_t(rows - 1), int16_t(columns - 1), &toggle, const_cast<uint8_t*>(cells.data()));
}

void Reverse(Design& d, const Rect& r) {
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) d.Attr(row, col) = uint8_t(~d.Attr(row, col));
}

// The cells of r, row after row.
std::vector<uint8_t> Cut(const Design& d, const Rect& r) {
  std::vector<uint8_t> out;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) {
      out.push_back(d.Char(row, col));
      out.push_back(d.Attr(row, col));
    }
  return out;
}

}  // namespace

void PutDesign(const Design& d) { Restore(d.cells, d.rows, d.columns); }

void TakeDesign(Design& d) {
  uint8_t toggle = 0xFE;  // save only
  Window(0, 0, 0, int16_t(d.rows - 1), int16_t(d.columns - 1), &toggle, d.cells.data());
}

Rect StatusRect(const Editor& ed) {
  return {ed.status_top, ed.status_left, int16_t(ed.status_top + kStatusRows - 1),
          int16_t(ed.status_left + kStatusColumns - 1)};
}

void HomeStatus(Editor& ed) {
  ed.status_top = int16_t(ed.Rows() - kStatusRows);
  ed.status_left = 0;
}

void ClampStatus(Editor& ed) {
  ed.status_top = std::clamp<int16_t>(ed.status_top, 0, int16_t(ed.Rows() - kStatusRows));
  ed.status_left = std::clamp<int16_t>(ed.status_left, 0, int16_t(ed.Columns() - kStatusColumns));
}

void KeepStatusClear(Editor& ed) {
  ClampStatus(ed);
  // The top and the bottom nine rows never meet on a screen of 25 or more.
  if (ed.status_on && StatusRect(ed).Holds(ed.row, ed.col))
    ed.status_top = ed.status_top > 0 ? 0 : int16_t(ed.Rows() - kStatusRows);
}

void Draw(const Editor& ed) {
  Design shown = ed.design;
  if (ed.outlines) Outline(shown);
  if (ed.mode == Mode::kPlacing) {
    const std::vector<uint8_t> lifted = Cut(ed.design, ed.block);
    if (!ed.copying) {
      for (int row = ed.block.top; row <= ed.block.bottom; ++row)
        for (int col = ed.block.left; col <= ed.block.right; ++col) {
          shown.Char(row, col) = ' ';
          shown.Attr(row, col) = ed.design.background;
        }
    }
    const Rect to{ed.place_row, ed.place_col, int16_t(ed.place_row + ed.block.Rows() - 1),
                  int16_t(ed.place_col + ed.block.Columns() - 1)};
    size_t i = 0;
    for (int row = to.top; row <= to.bottom; ++row)
      for (int col = to.left; col <= to.right; ++col, i += 2) {
        shown.Char(row, col) = lifted[i];
        shown.Attr(row, col) = lifted[i + 1];
      }
    Reverse(shown, to);
  } else if (ed.marked) {
    Reverse(shown, ed.block);
  }
  PutDesign(shown);
  if (ed.status_on) {
    StatusState s{ed.status_top, ed.status_left, &kSymbolGroups[ed.group], ed.row, ed.col, ed.mouse_row,
                  ed.mouse_col, ed.colour, uint8_t(ed.down ? 0x19 : 0x1A), ed.symbols, ed.marked};
    // The letters in the screen's background, unless they would not show in it.
    const uint8_t bg = ed.design.background;
    const int16_t letters = (bg & 0x0F) == ((bg >> 4) & 0x07) ? g_look.frame : bg;
    DrawStatusBox({g_look.frame, g_look.menu_line, letters}, s);
  }
  SetCurPos(ed.row, ed.col);
  if (ed.mode == Mode::kPlacing || ed.mode == Mode::kPlacingBox) {
    CursorOff();
  } else if (ed.insert) {
    BigCursor();
  } else {
    CursorOn();
  }
}

}  // namespace yox
