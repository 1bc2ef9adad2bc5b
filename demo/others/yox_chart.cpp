// The colour chart YOX keeps as a sample screen: one column pair for each
// background colour, headed by its number; down each pair a small double
// box for every foreground, drawn in its attribute and labelled with it in
// hexadecimal (foregrounds 0-7 on the left, 8-F on the right), and no box
// where the foreground is the background, since it could not be seen.
#include "demo/others/yox_data.h"

namespace yox {

namespace {

constexpr int kPairWidth = 10, kBoxWidth = 5, kBoxHeight = 3, kFirstBoxRow = 1;

constexpr char kHex[] = "0123456789ABCDEF";

// The box cells, the middle row getting the attribute's two digits.
constexpr uint8_t kBoxTop[] = {0xC9, 0xCD, 0xCD, 0xBB};
constexpr uint8_t kBoxBottom[] = {0xC8, 0xCD, 0xCD, 0xBC};
constexpr uint8_t kBoxSide = 0xBA;

struct Screen {
  uint8_t ch[kChartRows][kChartColumns]{};
  uint8_t attr[kChartRows][kChartColumns]{};
  constexpr void Put(int row, int col, uint8_t c, uint8_t a) {
    ch[row][col] = c;
    attr[row][col] = a;
  }
};

struct ChartCell {
  int row, col;
};

// The top-left cell of an attribute's box, or {-1, -1} when it has none.
constexpr ChartCell BoxOf(uint8_t attr) {
  int bg = attr >> 4, fg = attr & 0x0F;
  if (bg > 7 || fg == bg) return {-1, -1};
  return {kFirstBoxRow + kBoxHeight * (fg & 7), kPairWidth * bg + kBoxWidth * (fg >> 3)};
}

constexpr std::array<uint8_t, kChartBytes> Build() {
  Screen s;
  for (int bg = 0; bg < 8; ++bg) {
    // The pair in its background colour, its heading in white (black on grey).
    const uint8_t column = uint8_t(bg << 4);
    const uint8_t heading = uint8_t(column | (bg == 7 ? 0x00 : 0x0F));
    constexpr char kHeading[] = "  Back 0  ";
    for (int c = 0; c < kPairWidth; ++c) {
      char ch = kHeading[c] == '0' ? kHex[bg] : kHeading[c];
      s.Put(0, kPairWidth * bg + c, uint8_t(ch), heading);
      for (int r = 1; r < kChartRows; ++r) s.Put(r, kPairWidth * bg + c, ' ', column);
    }
    for (int fg = 0; fg < 16; ++fg) {
      const uint8_t a = uint8_t(column | fg);
      const ChartCell at = BoxOf(a);
      if (at.row < 0) continue;
      for (int i = 0; i < 4; ++i) {
        s.Put(at.row, at.col + i, kBoxTop[i], a);
        s.Put(at.row + 2, at.col + i, kBoxBottom[i], a);
      }
      s.Put(at.row + 1, at.col, kBoxSide, a);
      s.Put(at.row + 1, at.col + 1, uint8_t(kHex[a >> 4]), a);
      s.Put(at.row + 1, at.col + 2, uint8_t(kHex[a & 0x0F]), a);
      s.Put(at.row + 1, at.col + 3, kBoxSide, a);
    }
  }
  std::array<uint8_t, kChartBytes> dump{};
  size_t n = 0;
  for (int r = 0; r < kChartRows; ++r) {
    if (r > 0) dump[n++] = 0x0A;
    for (int c = 0; c < kChartColumns; ++c) {
      dump[n++] = s.ch[r][c];
      dump[n++] = s.attr[r][c];
    }
  }
  dump[n++] = 0;  // the end of the array
  return dump;
}

}  // namespace

constinit const std::array<uint8_t, kChartBytes> kColourChart = Build();

}  // namespace yox
