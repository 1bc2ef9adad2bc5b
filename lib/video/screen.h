// What the video primitives share: the cell-offset rule and the cell store.
#pragma once

#include <cstdint>

#include "tazu/video.h"

namespace tazu::video {

inline int16_t BytesPerRow() { return VideoInfo.Columns == 80 ? 160 : 80; }
inline uint16_t PageSize() { return VideoInfo.Columns == 80 ? 4096 : 2048; }

// Byte offset of (row, col) in the active page; the row counts as a byte.
inline uint16_t CellOffset(int16_t row, int16_t col) {
  return uint16_t(uint8_t(row) * BytesPerRow() + col * 2 + VideoInfo.Page * PageSize());
}

// Stores one cell at a byte offset of the video segment; with sync, only
// once the colour adapter's next retrace has begun.
void StoreCell(uint16_t offset, uint8_t ch, uint8_t attr, bool sync);
// Whether cell stores wait for the retrace (Retrace is exactly 1).
inline bool SyncStores() { return VideoInfo.Retrace == 1; }

// Walks a screen-dump array: cell(p) for each (character, attribute) pair,
// p at its character; new_row() for each lone 0x0A; a character 0 ends it.
template <typename Byte, typename Cell, typename NewRow>
void WalkDump(Byte* dump, Cell cell, NewRow new_row) {
  for (Byte* p = dump; *p != 0;) {
    if (*p == 0x0A) {
      new_row();
      ++p;
      continue;
    }
    cell(p);
    p += 2;
  }
}

// Hides the mouse cursor, fills the video record, and shows the cursor
// again when the primitive ends.
class ScreenWrite {
 public:
  ScreenWrite() {
    HideMouse();
    Video();
  }
  ~ScreenWrite() { ShowMouse(); }
  ScreenWrite(const ScreenWrite&) = delete;
  ScreenWrite& operator=(const ScreenWrite&) = delete;
};

}  // namespace tazu::video
