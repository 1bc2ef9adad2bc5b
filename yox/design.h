// A design: the screen the user draws, in one of the PC's text modes, with
// the background colour its empty cells have, and the objects marked on it
// that its source is written with.  The cells are laid out as the
// library's Window keeps a saved rectangle, so that a design is drawn with
// Window and read back from the screen the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace yox {

struct Rect {
  int16_t top, left, bottom, right;
  int16_t Rows() const { return int16_t(bottom - top + 1); }
  int16_t Columns() const { return int16_t(right - left + 1); }
  bool Holds(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
  bool Holds(const Rect& r) const { return Holds(r.top, r.left) && Holds(r.bottom, r.right); }
  bool Meets(const Rect& r) const { return r.top <= bottom && top <= r.bottom && r.left <= right && left <= r.right; }
  bool operator==(const Rect&) const = default;
};

// ---------------------------------------------------------------- objects
//
// What a block of the design is, as its source draws it or takes input
// with it.  A design has any number of boxes and windows, and at most one
// menu and one form (whose fields it reads with one Fields call).

// A frame drawn with Box, and its shadow.
struct BoxObject {
  Rect area;
  int16_t type;    // Box's frame type, 0-11
  uint8_t colour;
  int16_t shadow;  // -1 none, else the shadow colour it was drawn in (0: from the colours under it)
  bool operator==(const BoxObject&) const = default;
};

// An area the screen saves (clearing it in its colour) before it draws in
// it, and gives back once its input is taken.
struct WindowObject {
  Rect area;
  uint8_t colour;
  bool operator==(const WindowObject&) const = default;
};

// One item of the menu: its text is the design's cells there.
struct MenuEntry {
  int16_t row, col, length;
  uint8_t hot;  // its hot letter, 0 for none
  bool operator==(const MenuEntry&) const = default;
};

// The moving-bar menu the screen ends in (MouseMenu); no items, no menu.
struct MenuObject {
  uint8_t normal = 0, hot = 0, bar = 0;  // the items, their hot letters, the bar on the chosen one
  std::vector<MenuEntry> items;
  bool operator==(const MenuObject&) const = default;
};

// One input field of the form: its label is the design's cells there.
struct FieldObject {
  int16_t label_row, label_col, label_length;  // no label: length 0
  int16_t row, col, length;
  uint16_t char_class;  // CC_ classes
  std::string name;     // of its buffer in the source
  bool operator==(const FieldObject&) const = default;
};

// The fields the screen ends in (Fields): one colour for the labels, one
// for the fields, and the keys that end it.
struct FormObject {
  uint8_t label_colour = 0, field_colour = 0;
  std::vector<uint16_t> exit_keys;
  std::vector<FieldObject> fields;
  bool operator==(const FormObject&) const = default;
};

inline constexpr char kDefaultScreenName[] = "Screen1";
inline constexpr uint16_t kDefaultExitKey = 0x4400;  // F10

// A text mode a design is made for: the BIOS mode (1 is 40 x 25 colour
// text, 3 80-column colour text, 7 monochrome text) and the screen size.
struct TextMode {
  int16_t bios_mode;
  int16_t rows, columns;
  const char* name;  // as the Video menu lists it
};
inline constexpr TextMode kTextModes[] = {
    {3, 25, 80, "80 x 25"}, {3, 28, 80, "80 x 28"}, {3, 43, 80, "80 x 43"},
    {3, 50, 80, "80 x 50"}, {1, 25, 40, "40 x 25"}, {7, 25, 80, "80 x 25 monochrome"},
};
// The mode of those three numbers, or null.
const TextMode* FindMode(int bios_mode, int rows, int columns);

struct Design {
  int16_t bios_mode = 3;
  int16_t rows = 25, columns = 80;
  uint8_t background = 0x17;  // the attribute of an empty cell
  std::vector<uint8_t> cells;  // rows x columns (character, attribute) pairs, row after row
  std::string screen_name = kDefaultScreenName;  // the function its source defines
  std::vector<BoxObject> boxes;
  std::vector<WindowObject> windows;
  MenuObject menu;
  FormObject form;

  uint8_t& Char(int row, int col) { return cells[size_t(row * columns + col) * 2]; }
  uint8_t& Attr(int row, int col) { return cells[size_t(row * columns + col) * 2 + 1]; }
  uint8_t Char(int row, int col) const { return cells[size_t(row * columns + col) * 2]; }
  uint8_t Attr(int row, int col) const { return cells[size_t(row * columns + col) * 2 + 1]; }
  // A blank in the background colour, as a new design is everywhere.
  bool Empty(int row, int col) const { return Char(row, col) == ' ' && Attr(row, col) == background; }
  bool operator==(const Design&) const = default;
};

// An empty screen of the mode in the background colour.
Design EmptyDesign(const TextMode& mode, uint8_t background);

// A character a cell may hold: any but 00h and 0Ah, which a screen-dump
// array could not store.
constexpr bool CellChar(uint8_t ch) { return ch != 0x00 && ch != 0x0A; }

}  // namespace yox
