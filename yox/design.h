// A design: the screen the user draws, in one of the PC's text modes, with
// the background colour its empty cells have.  The cells are laid out as
// the library's Window keeps a saved rectangle, so that a design is drawn
// with Window and read back from the screen the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace yox {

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
