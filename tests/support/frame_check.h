// A frame's four corners checked in one assertion, on the machine or on a
// snapshot of its screen (anything with Char(row, col)); a failure names
// each corner that is wrong and what stands there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace tazu::test {

struct Corners {
  uint8_t top_left, top_right, bottom_left, bottom_right;
};

inline constexpr Corners kSingleCorners{0xDA, 0xBF, 0xC0, 0xD9};        // frame type 1
inline constexpr Corners kDoubleCorners{0xC9, 0xBB, 0xC8, 0xBC};        // type 0
inline constexpr Corners kDoubleSidesCorners{0xD6, 0xB7, 0xD3, 0xBD};   // type 2: double down, single across
inline constexpr Corners kDoubleAcrossCorners{0xD5, 0xB8, 0xD4, 0xBE};  // type 3: double across, single down
inline constexpr Corners kDoubleTopCorners{0xD5, 0xB8, 0xC0, 0xD9};     // type 4: double top, single the rest

template <typename Screen>
testing::AssertionResult HasCorners(const Screen& screen, int top, int left, int bottom, int right,
                                    const Corners& want) {
  const struct {
    const char* name;
    int row, col;
    uint8_t ch;
  } corners[] = {
      {"top left", top, left, want.top_left},
      {"top right", top, right, want.top_right},
      {"bottom left", bottom, left, want.bottom_left},
      {"bottom right", bottom, right, want.bottom_right},
  };
  std::string wrong;
  for (const auto& c : corners) {
    unsigned found = screen.Char(c.row, c.col);
    if (found == c.ch) continue;
    char line[80];
    std::snprintf(line, sizeof line, "\n  %s (%d, %d): %02Xh, not %02Xh", c.name, c.row, c.col, found, c.ch);
    wrong += line;
  }
  if (wrong.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the frame " << top << "," << left << " - " << bottom << "," << right
                                     << " has other corners:" << wrong;
}

}  // namespace tazu::test
