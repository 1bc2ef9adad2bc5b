// Helpers for the tests that draw on the screen: a patterned screen to show
// what a drawing leaves alone, a copy of every cell to compare, and a
// stand-in mouse driver that counts hides and shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace screen_test {

struct Cell {
  uint8_t ch, attr;
  bool operator==(const Cell&) const = default;
};

inline std::vector<Cell> Snapshot(const tazu::HeadlessMachine& pc) {
  std::vector<Cell> cells;
  for (int r = 0; r < pc.Rows(); ++r)
    for (int c = 0; c < pc.Columns(); ++c) cells.push_back({pc.Char(r, c), pc.Attr(r, c)});
  return cells;
}

// Every cell gets its own character and attribute, so a misplaced copy
// shows.
inline void Pattern(const tazu::HeadlessMachine& pc) {
  for (int r = 0; r < pc.Rows(); ++r)
    for (int c = 0; c < pc.Columns(); ++c)
      WriteChar(int16_t(0x10 + (r * 7 + c) % 0x6F), int16_t(r), int16_t(c), 1, int16_t('A' + (r + c) % 26));
}

// Cells (row, col) that differ between two snapshots.
inline std::vector<std::pair<int, int>> Changed(const std::vector<Cell>& a, const std::vector<Cell>& b,
                                                int columns) {
  std::vector<std::pair<int, int>> out;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) out.push_back({int(i) / columns, int(i) % columns});
  return out;
}

// An INT 33h that counts hide (2) and show (1) calls and the deepest
// nesting of hides; a show before its hide drives min_depth below 0.
struct MouseCounter {
  int hides = 0, shows = 0, depth = 0, max_depth = 0, min_depth = 0;
  MouseCounter() {
    tazu::pc::SetVector(0x33, tazu::pc::RegisterRoutine([this](tazu::pc::Regs& r) {
      if (r.ax == 2) {
        ++hides;
        max_depth = std::max(max_depth, ++depth);
      } else if (r.ax == 1) {
        ++shows;
        min_depth = std::min(min_depth, --depth);
      }
    }));
    MousePresent = 1;
  }
};

}  // namespace screen_test
