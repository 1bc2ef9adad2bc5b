// Direct screen writing: strings, repeated characters, fixed-length fields,
// screen dumps and filled rectangles, stored straight into video memory.
#include "pc.h"
#include "screen.h"
#include "tazu/video.h"

namespace tazu::video {

void StoreCell(uint16_t offset, uint8_t ch, uint8_t attr, bool sync) {
  uint8_t* cell0 = pc::RealPtr(VideoInfo.VideoSeg, offset);
  uint8_t* cell1 = pc::RealPtr(VideoInfo.VideoSeg, uint16_t(offset + 1));
  if (!sync) {
    *cell0 = ch;
    *cell1 = attr;
    return;
  }
  // Store only inside a retrace, so the CGA shows no snow: wait for the
  // current one to end and the next to begin, with interrupts off so that
  // none makes the store miss it.
  pc::InterruptsOff off;
  while (pc::In(0x3DA) & 1) {
  }
  while (!(pc::In(0x3DA) & 1)) {
  }
  *cell0 = ch;
  *cell1 = attr;
}

}  // namespace tazu::video

using tazu::video::CellOffset;
using tazu::video::ScreenWrite;
using tazu::video::StoreCell;
using tazu::video::SyncStores;

void WriteScreen(int16_t attr, int16_t row, int16_t col, const char* str) {
  ScreenWrite w;
  uint16_t line = CellOffset(row, col);
  uint16_t pos = line;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(str); *p; ++p) {
    if (*p == 0x0A) {
      line = uint16_t(line + tazu::video::BytesPerRow());
      pos = line;
    } else {
      StoreCell(pos, *p, uint8_t(attr), SyncStores());
      pos = uint16_t(pos + 2);
    }
  }
}

void WriteOffLen(int16_t attr, int16_t offset, int16_t len, const char* str) {
  ScreenWrite w;
  uint16_t pos = uint16_t(offset + VideoInfo.Page * tazu::video::PageSize());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(str);
  for (int16_t i = 0; i < len; ++i) {
    uint8_t ch = *p ? *p++ : ' ';  // once the string ends, only spaces
    StoreCell(pos, ch, uint8_t(attr), SyncStores());
    pos = uint16_t(pos + 2);
  }
}

void WriteScreenLen(int16_t attr, int16_t row, int16_t col, int16_t len, const char* str) {
  Video();
  WriteOffLen(attr, int16_t((VideoInfo.Columns * row + col) * 2), len, str);
}

void WriteChar(int16_t attr, int16_t row, int16_t col, int16_t count, int16_t ch) {
  ScreenWrite w;
  uint16_t pos = CellOffset(row, col);
  for (int16_t i = 0; i < count; ++i) {
    StoreCell(pos, uint8_t(ch), uint8_t(attr), SyncStores());
    pos = uint16_t(pos + 2);
  }
}

void WriteOffset(int16_t attr, int16_t offset, int16_t ch) {
  ScreenWrite w;
  StoreCell(uint16_t(offset + VideoInfo.Page * tazu::video::PageSize()), uint8_t(ch), uint8_t(attr), SyncStores());
}

void ScreenDump(int16_t row, int16_t col, const uint8_t* dump) {
  ScreenWrite w;
  uint16_t line = CellOffset(row, col);
  uint16_t pos = line;
  bool wait = VideoInfo.Retrace != 0;
  tazu::video::WalkDump(
      dump,
      [&](const uint8_t* cell) {
        StoreCell(pos, cell[0], cell[1], wait);
        pos = uint16_t(pos + 2);
      },
      [&] { pos = line = uint16_t(line + tazu::video::BytesPerRow()); });
}

void Cls(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  ScreenWrite w;
  int16_t width = int16_t(col2 - col1 + 1), height = int16_t(row2 - row1 + 1);
  uint16_t line = CellOffset(row1, col1);
  for (int16_t r = 0; r < height; ++r) {
    uint16_t pos = line;
    for (int16_t c = 0; c < width; ++c) {
      StoreCell(pos, ' ', uint8_t(attr), SyncStores());
      pos = uint16_t(pos + 2);
    }
    line = uint16_t(line + tazu::video::BytesPerRow());
  }
}

void FillBlock(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t ch) {
  ScreenWrite w;
  if (col2 < col1) return;
  for (int16_t r = row2; r >= row1; --r) WriteChar(attr, r, col1, int16_t(col2 - col1 + 1), ch);
}
