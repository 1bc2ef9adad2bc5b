// The screen a design is made for: the text modes the adapter has, setting
// one, and the Video menu's background colour, mode and status box.
#include <algorithm>
#include <string>
#include <vector>

#include "editor.h"
#include "tazu.h"

namespace yox {

bool MonochromeScreen() { return !g_look.colour; }

// A monochrome screen has its one mode; a colour screen 80 and 40 columns
// of 25 rows, and the rows that the library's mode functions give on its
// adapter: 28 (SetVideo28) and 50 (SetVideo4350) on the VGA (display code
// 8), 43 (SetVideo4350) on the EGA (4).
bool AdapterHas(const TextMode& mode) {
  if (MonochromeScreen()) return mode.bios_mode == 7;
  if (mode.bios_mode == 7) return false;
  switch (mode.rows) {
    case 28: return VideoInfo.Adapter == 8;
    case 43: return VideoInfo.Adapter == 4;
    case 50: return VideoInfo.Adapter == 8;
    default: return true;
  }
}

bool SetTextMode(const TextMode& mode) {
  if (mode.bios_mode != 3) {
    SetVideoMode(mode.bios_mode);
  } else if (mode.rows == 28) {
    SetVideo28();
  } else if (mode.rows > 28) {
    SetVideo4350();
  } else {
    SetVideo25();
  }
  VideoConfig();
  // The mouse driver learns the new screen only from a reset.
  if (MousePresent) {
    ResetMouse();
    SetMouseIsr();
    ShowMouse();
  }
  return VideoInfo.Rows == mode.rows && VideoInfo.Columns == mode.columns &&
         (VideoInfo.VideoSeg == 0xB000) == (mode.bios_mode == 7);
}

namespace {

// The objects of a design in a screen of another size: boxes and windows
// that fit, items and fields that start on it.  One that runs past its
// row's end is kept, and the source generator says so.
void KeepObjects(const Design& from, Design& to) {
  const Rect screen{0, 0, int16_t(to.rows - 1), int16_t(to.columns - 1)};
  to.screen_name = from.screen_name;
  for (const BoxObject& b : from.boxes)
    if (screen.Holds(b.area)) to.boxes.push_back(b);
  for (const WindowObject& w : from.windows)
    if (screen.Holds(w.area)) to.windows.push_back(w);
  to.menu = from.menu;
  std::erase_if(to.menu.items, [&](const MenuEntry& e) { return !screen.Holds(e.row, e.col); });
  to.form = from.form;
  std::erase_if(to.form.fields, [&](const FieldObject& f) {
    return !screen.Holds(f.row, f.col) || !screen.Holds(f.label_row, f.label_col);
  });
  if (to.menu.items.empty()) to.menu = {};
  if (to.form.fields.empty()) to.form = {};
}

}  // namespace

void ChooseMode(Editor& ed) {
  std::vector<const TextMode*> modes;
  std::vector<std::string> texts;
  for (const TextMode& m : kTextModes)
    if (AdapterHas(m)) {
      modes.push_back(&m);
      texts.push_back(std::to_string(modes.size()) + "  " + m.name);
    }
  std::vector<const char*> items;
  for (const std::string& t : texts) items.push_back(t.c_str());
  items.push_back(nullptr);
  const int16_t choice =
      PopMenu(g_look.normal, g_look.reverse, g_look.highlight, 4, int16_t(VideoInfo.Columns / 2 - 12), items.data());
  if (choice < 1) return;
  const TextMode& mode = *modes[size_t(choice - 1)];
  const Design& d = ed.design;
  if (mode.rows == d.rows && mode.columns == d.columns) return;
  bool loses = false;
  for (int row = 0; row < d.rows; ++row)
    for (int col = 0; col < d.columns; ++col)
      if ((row >= mode.rows || col >= mode.columns) && !d.Empty(row, col)) loses = true;
  if (loses && !Ask("Lose what lies off\nthe new screen?", false)) return;
  if (!SetTextMode(mode)) return;
  Remember(ed);
  Design changed = EmptyDesign(mode, d.background);
  for (int row = 0; row < std::min(d.rows, mode.rows); ++row)
    for (int col = 0; col < std::min(d.columns, mode.columns); ++col) {
      changed.Char(row, col) = d.Char(row, col);
      changed.Attr(row, col) = d.Attr(row, col);
    }
  KeepObjects(d, changed);
  ed.design = std::move(changed);
  Unmark(ed);
  HomeStatus(ed);
  MoveCursor(ed, ed.row, ed.col, false);
  PlaceMenus(ed);
}

void ChooseBackground(Editor& ed) {
  const int colour = ChooseColour(ed.design.background);
  if (colour < 0 || colour == ed.design.background) return;
  Remember(ed);
  Design& d = ed.design;
  // Every cell in the old background colour takes the new one.
  for (size_t i = 1; i < d.cells.size(); i += 2)
    if (d.cells[i] == d.background) d.cells[i] = uint8_t(colour);
  d.background = uint8_t(colour);
}

void ToggleStatus(Editor& ed) {
  ed.status_on = !ed.status_on;
  KeepStatusClear(ed);
  PlaceMenus(ed);
}

void StartPlacingStatus(Editor& ed) {
  ed.status_on = true;
  ed.mode = Mode::kPlacingBox;
  PlaceMenus(ed);
}

}  // namespace yox
