// The parts of YOX that its show in the demonstration presents too: the
// three symbol groups, the status box, the colour chart and the
// screen-dump array both programs store screens in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace yox {

// ---------------------------------------------------------- symbol groups

// The symbols typed in symbol mode: upper[i] under 'A' + i, lower[i] under
// 'a' + i.  26 characters each, written with WriteScreen.
struct SymbolGroup {
  const char* name;  // "Symbol Group I" ...
  const char* upper;
  const char* lower;
};
inline constexpr int kSymbolGroupCount = 3;
extern const SymbolGroup kSymbolGroups[kSymbolGroupCount];

// ------------------------------------------------------------- status box

// Nine rows of forty columns; every place below counts from its top left.
inline constexpr int16_t kStatusRows = 9, kStatusColumns = 40;

struct StatusPlace {
  int16_t row, col;
};
inline constexpr StatusPlace kMenuLine{1, 1};  // the menu bar, 38 cells
inline constexpr int16_t kMenuLineCells = 38;
inline constexpr StatusPlace kCursorText{2, 2};
inline constexpr StatusPlace kArrowIcon{2, 15};  // which way typing moves the cursor
inline constexpr StatusPlace kMouseText{2, 19};
inline constexpr StatusPlace kUpperLetters{3, 4}, kUpperSymbols{4, 4};
inline constexpr StatusPlace kLowerLetters{6, 4}, kLowerSymbols{7, 4};
inline constexpr StatusPlace kGroupIcon{4, 2};  // the symbol-selection icon
inline constexpr StatusPlace kTitle{0, 14};
// The mark-block icon (a small frame) and the colour sample under it: three
// rows of five columns each.
inline constexpr StatusPlace kMarkIcon{2, 33}, kColourSample{5, 33};
inline constexpr int16_t kIconRows = 3, kIconColumns = 5;

inline constexpr char kMenuLineText[] = "  Main  Edit  Source  Video  F1 Help  ";
static_assert(sizeof kMenuLineText - 1 == kMenuLineCells);

struct StatusColours {
  int16_t frame;      // the box, its texts and icons
  int16_t menu_line;  // the menu bar, and an icon whose mode is on
  int16_t letters;    // the letter and symbol rows: the screen's background
};

// What the box shows; all zero but the group, the sample and the arrow is
// the box as the show first draws it.
struct StatusState {
  int16_t top, left;
  const SymbolGroup* group;
  int16_t cursor_row, cursor_col;
  int16_t mouse_row, mouse_col;
  int16_t sample;         // the colour sample's attribute
  uint8_t arrow;          // 1Ah right, 19h down
  bool symbols_on;        // the group icon lit: letters type the symbols
  bool marking;           // the mark-block icon lit: a block is being marked or is marked
};

void DrawStatusBox(const StatusColours& colours, const StatusState& state);

// ------------------------------------------------------ screen-dump array

// (character, attribute) pairs row after row, a lone 0Ah after every row
// but the last, and the 00h that ends the array, as ScreenDump reads it.
// Cells hold neither 00h nor 0Ah, which the array could not tell apart.
constexpr size_t DumpBytes(int rows, int columns) { return size_t(rows) * columns * 2 + (rows - 1) + 1; }

// Writes the dump of rows x columns cells, given as Window's buffer holds
// them ((character, attribute) pairs, row after row), into out, which holds
// DumpBytes(rows, columns) bytes.
constexpr void WriteDump(const uint8_t* cells, int rows, int columns, uint8_t* out) {
  for (int r = 0; r < rows; ++r) {
    if (r > 0) *out++ = 0x0A;
    for (int c = 0; c < columns * 2; ++c) *out++ = *cells++;
  }
  *out = 0x00;
}

// ------------------------------------------------------------ colour chart

// A screen of one column pair for each background colour, headed by its
// number, with a small double box for every foreground drawn in its
// attribute and labelled with it in hexadecimal, as a screen-dump array.
inline constexpr int kChartRows = 25, kChartColumns = 80;
inline constexpr size_t kChartBytes = DumpBytes(kChartRows, kChartColumns);
extern const std::array<uint8_t, kChartBytes> kColourChart;

// Where an attribute's box lies on the chart: its top left cell, five
// columns and three rows, or {-1, -1} for an attribute with no box (a
// bright or blinking background, or the foreground the background).
struct ChartCell {
  int row, col;
};
constexpr ChartCell kNoBox{-1, -1};
inline constexpr int kChartPairWidth = 10, kChartBoxWidth = 5, kChartBoxHeight = 3, kChartFirstBoxRow = 1;
constexpr ChartCell ChartBoxOf(uint8_t attr) {
  const int bg = attr >> 4, fg = attr & 0x0F;
  if (bg > 7 || fg == bg) return kNoBox;
  return {kChartFirstBoxRow + kChartBoxHeight * (fg & 7), kChartPairWidth * bg + kChartBoxWidth * (fg >> 3)};
}

}  // namespace yox
