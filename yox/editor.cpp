// The designer's loop: a key goes to the menus, to the block, or to the
// text; a press of the mouse places the cursor, marks a block by a drag,
// works the status box or drops a block being placed; a move of the mouse
// shows in the status box.  It waits only where the library polls.
#include "editor.h"
#include "tazu.h"
#include "tazukeys.h"
#include "yox_parts.h"

namespace yox {

namespace {

constexpr uint16_t kCtrlD = 0x2004, kCtrlO = 0x180F, kCtrlU = 0x1615;

struct Cell {
  int16_t row, col;
  bool operator==(const Cell&) const = default;
};

// Follows the mouse from a left press to its release: where it is while
// the button is held (where it last moved since the press, or where it
// was pressed), and where it was let go.
class Drag {
 public:
  Drag() : press_{MSE_LpY, MSE_LpX}, moved_{MSE_MoveY, MSE_MoveX} {}
  Cell Press() const { return press_; }
  // The cell the mouse is in; false once the button is up.
  bool Held(Cell* at) {
    if (!MSE_LPress) {
      *at = {MSE_LrY, MSE_LrX};
      return false;
    }
    const Cell moved{MSE_MoveY, MSE_MoveX};
    if (!(moved == moved_)) went_ = true;
    *at = went_ ? moved : press_;
    return true;
  }

 private:
  Cell press_, moved_;
  bool went_ = false;
};

// The colour to type and draw in, from the colour chart.
void PickColour(Editor& ed) {
  if (const int colour = ChooseColour(ed.colour); colour >= 0) ed.colour = uint8_t(colour);
}

void HandleKey(Editor& ed, uint16_t key) {
  if (ed.mode != Mode::kEdit || ed.marked || !CharOfKey(ed, key)) ed.typing = false;
  if (BlockKey(ed, key)) return;
  switch (key) {
    case K_F1: ShowHelp(); return;
    case K_F2: SaveDesign(ed); return;
    case K_F3: LoadDesign(ed); return;
    case K_F4: ed.symbols = !ed.symbols; return;
    case K_F5: ed.group = (ed.group + 1) % kSymbolGroupCount; return;
    case K_F6: PickColour(ed); return;
    case K_F7: StartMarking(ed); return;
    case K_F8: ToggleStatus(ed); return;
    case K_F9: StartPlacingStatus(ed); return;
    case kCtrlD: ed.down = !ed.down; return;
    case kCtrlU: Undo(ed); return;
    case kCtrlO: ToggleOutlines(ed); return;
    case K_ALT_X: QuitYox(ed, false); return;
    case K_ESC: QuitYox(ed, true); return;
  }
  // Typing over a marked block lets it go.
  if (ed.marked && CharOfKey(ed, key)) Unmark(ed);
  if (!TypingKey(ed, key)) Beep();
}

// A press on the status box: its menu line, its icons, a letter or a
// symbol (typed at the cursor), or anywhere else to drag it.
void StatusPress(Editor& ed, int16_t row, int16_t col) {
  const int r = row - ed.status_top, c = col - ed.status_left;
  const auto on = [&](StatusPlace p, int rows, int cols) {
    return r >= p.row && r < p.row + rows && c >= p.col && c < p.col + cols;
  };
  if (on(kMenuLine, 1, kMenuLineCells)) {
    RunMenus(ed, 0);
    return;
  }
  const struct {
    StatusPlace place;
    const char* text;  // what the row types, from the letter under it
  } rows[] = {{kUpperLetters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
              {kUpperSymbols, kSymbolGroups[ed.group].upper},
              {kLowerLetters, "abcdefghijklmnopqrstuvwxyz"},
              {kLowerSymbols, kSymbolGroups[ed.group].lower}};
  for (const auto& line : rows)
    if (on(line.place, 1, 26)) {
      MSE_LPress = 0;
      TypeChar(ed, uint8_t(line.text[c - line.place.col]));
      return;
    }
  if (on(kGroupIcon, 1, 1)) {
    MSE_LPress = 0;
    ed.group = (ed.group + 1) % kSymbolGroupCount;
  } else if (on(kArrowIcon, 1, 1)) {
    MSE_LPress = 0;
    ed.down = !ed.down;
  } else if (on(kMarkIcon, kIconRows, kIconColumns)) {
    MSE_LPress = 0;
    StartMarking(ed);
  } else if (on(kColourSample, kIconRows, kIconColumns)) {
    MSE_LPress = 0;
    PickColour(ed);
  } else {
    // Dragged by where it was taken, to where it is let go.
    Drag drag;
    Cell at = drag.Press(), shown = at;
    for (bool held = true; held;) {
      held = drag.Held(&at);
      if (at == shown) continue;
      shown = at;
      ed.mouse_row = at.row, ed.mouse_col = at.col;
      ed.status_top = int16_t(at.row - r);
      ed.status_left = int16_t(at.col - c);
      ClampStatus(ed);
      PlaceMenus(ed);
      Draw(ed);
    }
  }
}

// A press on the design: a click places the cursor, a drag marks the block
// from where it was pressed to where it is let go.
void DesignPress(Editor& ed, int16_t row, int16_t col) {
  Unmark(ed);
  MoveCursor(ed, row, col);
  Draw(ed);
  Drag drag;
  Cell at{row, col}, shown = at;
  for (bool held = true; held;) {
    held = drag.Held(&at);
    if (at == shown) continue;
    shown = at;
    ed.mouse_row = at.row, ed.mouse_col = at.col;
    ed.marked = true;
    ed.block = Corners(row, col, at.row, at.col);
    MoveCursor(ed, at.row, at.col);
    Draw(ed);
  }
}

void HandlePress(Editor& ed) {
  ed.typing = false;
  const int16_t row = MSE_LpY, col = MSE_LpX;
  if (ed.mode == Mode::kPlacing) {
    MSE_LPress = 0;
    PlaceAt(ed, row, col);
    DropBlock(ed);
    return;
  }
  if (ed.mode != Mode::kEdit) ed.mode = Mode::kEdit;  // a press ends marking and placing the box
  if (ed.status_on && StatusRect(ed).Holds(row, col)) {
    StatusPress(ed, row, col);
  } else {
    DesignPress(ed, row, col);
  }
}

// A right click lets go what is going on: a block marked or being placed.
void HandleRightPress(Editor& ed) {
  while (MSE_RPress) {
  }
  if (ed.mode == Mode::kPlacing) {
    ed.mode = Mode::kEdit;
  } else {
    Unmark(ed);
  }
}

}  // namespace

Editor NewEditor() {
  Editor ed;
  const TextMode& mode = *FindMode(MonochromeScreen() ? 7 : 3, 25, 80);
  ed.design = EmptyDesign(mode, uint8_t(g_look.start_background));
  ed.saved = ed.design;
  ed.colour = uint8_t(g_look.start_colour);
  HomeStatus(ed);
  return ed;
}

void RunEditor(Editor& ed) {
  PlaceMenus(ed);
  Draw(ed);
  while (!ed.quit) {
    bool changed = true;
    if (BreakCount) {
      BreakCount = 0;  // Ctrl-Break (Ctrl+C) asks as Esc does
      HandleKey(ed, K_ESC);
    } else if (KeyReady()) {
      const uint16_t key = GetKey();
      if (key == 0) {
        changed = false;  // taken by the keyboard's own functions
      } else if (MenuKey(key)) {
        RunMenus(ed, key);
      } else {
        HandleKey(ed, key);
      }
    } else if (MSE_LPress) {
      HandlePress(ed);
    } else if (MSE_RPress) {
      HandleRightPress(ed);
    } else if (MSE_MoveY != ed.mouse_row || MSE_MoveX != ed.mouse_col) {
      ed.mouse_row = MSE_MoveY, ed.mouse_col = MSE_MoveX;
      if (ed.mode == Mode::kPlacing) PlaceAt(ed, ed.mouse_row, ed.mouse_col);
    } else {
      changed = IdleMenus(ed);  // a tap on Alt opens the first menu
    }
    if (changed) Draw(ed);
  }
}

}  // namespace yox
