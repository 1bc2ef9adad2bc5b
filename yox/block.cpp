// The marked block: marking it with the keys, and what can be done with
// it.  The drawings are the library's own (Box, Shadow, FillBlock, Cls,
// DrawBoxLine, Window): the design is put on the screen alone, drawn on,
// and read back.
#include <algorithm>
#include <vector>

#include "editor.h"
#include "tazu.h"
#include "tazukeys.h"

namespace yox {

namespace {

// A cursor key's move: the new (row, col) from (row, col) on a screen of
// rows x columns, or false for another key.
bool CursorStep(uint16_t key, int rows, int columns, int* row, int* col) {
  switch (key) {
    case K_UP: case K_GREY_UP: --*row; break;
    case K_DOWN: case K_GREY_DOWN: ++*row; break;
    case K_LEFT: case K_GREY_LEFT: --*col; break;
    case K_RIGHT: case K_GREY_RIGHT: ++*col; break;
    case K_HOME: case K_GREY_HOME: *col = 0; break;
    case K_END: case K_GREY_END: *col = columns - 1; break;
    case K_PGUP: case K_GREY_PGUP: *row = 0; break;
    case K_PGDN: case K_GREY_PGDN: *row = rows - 1; break;
    case K_CTRL_HOME: case K_GREY_CTRL_HOME: *row = 0, *col = 0; break;
    case K_CTRL_END: case K_GREY_CTRL_END: *row = rows - 1, *col = columns - 1; break;
    case K_TAB: *col = (*col / 8 + 1) * 8; break;
    case K_SHIFT_TAB: *col = (*col - 1) / 8 * 8; break;
    default: return false;
  }
  return true;
}

void Stretch(Editor& ed) { ed.block = Corners(ed.anchor_row, ed.anchor_col, ed.row, ed.col); }

// A line's end that meets no frame (its cell holds no line-drawing
// character) takes the line's own character instead of the junction.
bool OnFrame(uint8_t ch) { return ch >= 0xB3 && ch <= 0xDA; }

}  // namespace

void DrawOnDesign(Editor& ed, const std::function<void()>& drawing) {
  Remember(ed);
  PutDesign(ed.design);
  drawing();
  TakeDesign(ed.design);
}

bool NeedBlock(Editor& ed) {
  if (ed.marked) return true;
  ErrorBox(kErrNoBlock);
  return false;
}

void Unmark(Editor& ed) {
  ed.marked = false;
  ed.mode = Mode::kEdit;
}

void StartMarking(Editor& ed) {
  ed.typing = false;
  ed.mode = Mode::kMarking;
  ed.marked = true;
  ed.anchor_row = ed.row;
  ed.anchor_col = ed.col;
  Stretch(ed);
}

void BoxBlock(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const int type = ChooseFrame();
  if (type < 0) return;
  const Rect b = ed.block;
  DrawOnDesign(ed, [&] { Box(ed.colour, int16_t(type), b.top, b.left, b.bottom, b.right); });
  // The design remembers the box, and the source draws it so: one box of
  // a place, the last drawn.
  std::vector<BoxObject>& boxes = ed.design.boxes;
  std::erase_if(boxes, [&](const BoxObject& o) { return o.area == b; });
  boxes.push_back({b, int16_t(type), ed.colour, -1});
}

void ColourBlock(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const int colour = ChooseColour(ed.colour);
  if (colour < 0) return;
  ed.colour = uint8_t(colour);
  Remember(ed);
  for (int row = ed.block.top; row <= ed.block.bottom; ++row)
    for (int col = ed.block.left; col <= ed.block.right; ++col) ed.design.Attr(row, col) = ed.colour;
  for (BoxObject& o : ed.design.boxes)
    if (o.area == ed.block) o.colour = ed.colour;
}

void ShadowBlock(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const Rect b = ed.block;
  const Design before = ed.design;
  DrawOnDesign(ed, [&] { Shadow(0, b.top, b.left, b.bottom, b.right); });
  for (BoxObject& o : ed.design.boxes)
    if (o.area == b) o.shadow = g_look.shadow;
  // Shadow does not clip: beside a block at the right edge its column is
  // the first cell of the next row, which keeps what it had.
  if (b.right == ed.Columns() - 1)
    for (int row = b.top + 2; row <= b.bottom + 2 && row < ed.Rows(); ++row) {
      ed.design.Char(row, 0) = before.Char(row, 0);
      ed.design.Attr(row, 0) = before.Attr(row, 0);
    }
}

void FillBlockWith(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const int ch = AskChar(ed, "Fill the block with which character?\n(a letter types its symbol\nin symbol mode)");
  if (ch < 0) return;
  const Rect b = ed.block;
  DrawOnDesign(ed, [&] { FillBlock(ed.colour, b.top, b.left, b.bottom, b.right, int16_t(ch)); });
}

void ClearBlock(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const Rect b = ed.block;
  DrawOnDesign(ed, [&] { Cls(ed.design.background, b.top, b.left, b.bottom, b.right); });
  ClearObjects(ed.design, b);
}

void LineInBlock(Editor& ed) {
  if (!NeedBlock(ed)) return;
  const Rect b = ed.block;
  const bool across = b.Rows() == 1, down = b.Columns() == 1;
  if ((!across && !down) || (across && down)) {
    ErrorBox(kErrNotALine);
    return;
  }
  const int type = ChooseFrame();
  if (type < 0) return;
  const Design before = ed.design;
  const int16_t last_row = down ? b.bottom : b.top, last_col = across ? b.right : b.left;
  DrawOnDesign(ed, [&] { DrawBoxLine(ed.colour, int16_t(type), b.top, b.left, last_row, last_col); });
  const int length = across ? b.Columns() : b.Rows();
  if (length < 3) return;
  const auto free_end = [&](int row, int col, int next_row, int next_col) {
    if (OnFrame(before.Char(row, col))) return;
    ed.design.Char(row, col) = ed.design.Char(next_row, next_col);
  };
  free_end(b.top, b.left, b.top + down, b.left + across);
  free_end(last_row, last_col, last_row - down, last_col - across);
}

void StartPlacing(Editor& ed, bool copy) {
  if (!NeedBlock(ed)) return;
  ed.typing = false;
  ed.mode = Mode::kPlacing;
  ed.copying = copy;
  ed.place_row = ed.block.top;
  ed.place_col = ed.block.left;
  // Copying, the copy starts beside the block, where it is seen.
  if (copy) PlaceAt(ed, ed.block.top + 1, ed.block.left + 2);
}

void PlaceAt(Editor& ed, int row, int col) {
  ed.place_row = int16_t(std::clamp(row, 0, ed.Rows() - ed.block.Rows()));
  ed.place_col = int16_t(std::clamp(col, 0, ed.Columns() - ed.block.Columns()));
}

void DropBlock(Editor& ed) {
  const Rect from = ed.block;
  const Rect to{ed.place_row, ed.place_col, int16_t(ed.place_row + from.Rows() - 1),
                int16_t(ed.place_col + from.Columns() - 1)};
  std::vector<uint8_t> cells(size_t(from.Rows()) * from.Columns() * 2);
  DrawOnDesign(ed, [&] {
    uint8_t toggle = 0xFE;  // saved without clearing, then put back elsewhere
    Window(0, from.top, from.left, from.bottom, from.right, &toggle, cells.data());
    if (!ed.copying) Cls(ed.design.background, from.top, from.left, from.bottom, from.right);
    Window(0, to.top, to.left, to.bottom, to.right, &toggle, cells.data());
  });
  MoveObjects(ed.design, from, to.top - from.top, to.left - from.left, ed.copying);
  ed.block = to;
  ed.mode = Mode::kEdit;
}

bool BlockKey(Editor& ed, uint16_t key) {
  int row = ed.row, col = ed.col;
  switch (ed.mode) {
    case Mode::kMarking:
      if (CursorStep(key, ed.Rows(), ed.Columns(), &row, &col)) {
        MoveCursor(ed, row, col);
        Stretch(ed);
      } else if (key == K_ENTER || key == K_PAD_ENTER || key == K_F7) {
        ed.mode = Mode::kEdit;
      } else if (key == K_ESC) {
        Unmark(ed);
      } else {
        Beep();
      }
      return true;
    case Mode::kPlacing:
      row = ed.place_row, col = ed.place_col;
      if (CursorStep(key, ed.Rows(), ed.Columns(), &row, &col)) {
        PlaceAt(ed, row, col);
      } else if (key == K_ENTER || key == K_PAD_ENTER) {
        DropBlock(ed);
      } else if (key == K_ESC) {
        ed.mode = Mode::kEdit;
      } else {
        Beep();
      }
      return true;
    case Mode::kPlacingBox:
      row = ed.status_top, col = ed.status_left;
      if (CursorStep(key, ed.Rows(), ed.Columns(), &row, &col)) {
        ed.status_top = int16_t(std::max(row, 0));
        ed.status_left = int16_t(std::max(col, 0));
        ClampStatus(ed);
        PlaceMenus(ed);
      } else if (key == K_ENTER || key == K_PAD_ENTER || key == K_ESC || key == K_F9) {
        ed.mode = Mode::kEdit;
      } else {
        Beep();
      }
      return true;
    case Mode::kEdit:
      break;
  }
  if (!ed.marked) return false;
  if (key == K_ESC) {
    Unmark(ed);
    return true;
  }
  if (key == K_DEL || key == K_GREY_DEL) {
    ClearBlock(ed);
    return true;
  }
  struct Command {
    char letter;
    void (*run)(Editor&);
  };
  static constexpr Command kCommands[] = {
      {'B', BoxBlock}, {'C', ColourBlock}, {'S', ShadowBlock}, {'F', FillBlockWith}, {'R', ClearBlock},
      {'L', LineInBlock}, {'M', [](Editor& e) { StartPlacing(e, false); }}, {'P', [](Editor& e) { StartPlacing(e, true); }},
  };
  const uint8_t ch = uint8_t(KeyChar(key) & ~0x20);
  for (const Command& c : kCommands)
    if (KeyScan(key) != 0 && ch == uint8_t(c.letter)) {
      c.run(ed);
      return true;
    }
  return false;
}

}  // namespace yox
