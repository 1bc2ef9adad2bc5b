// The frame types: eight frame characters and four line ends each.
#pragma once

#include <array>
#include <cstdint>

namespace tazu::video {

// Slot order of a frame row.
struct Frame {
  uint8_t top_left, top_right, bottom_right, bottom_left;
  uint8_t top, bottom, right, left;
};

// Where a line drawn inside a box meets the frame.
struct LineEnds {
  uint8_t left, right, top, bottom;
};

inline constexpr int kFrameTypes = 13;
inline constexpr int kUserFrame = 12;

// The frame and line ends of a type; type 12 is the application's own.
// Types outside 0-12 are the caller's fault, as on the PC; they are taken
// modulo 13 here so that they cannot reach beyond the tables.
const Frame& FrameOf(int16_t type);
const LineEnds& LineEndsOf(int16_t type);

}  // namespace tazu::video
