// The shadow a box casts: a strip right of it and one below, rewritten in
// video memory in place so that the characters underneath can stay.
#include "pc.h"
#include "screen.h"
#include "tazu/video.h"

namespace {

uint8_t g_shadow_color = 0;  // 0: derive the shadow from the colours underneath

void ShadeCell(uint8_t attr, int16_t row, int16_t col) {
  using namespace tazu::video;
  uint16_t offset = CellOffset(row, col);
  uint8_t ch = *tazu::pc::RealPtr(VideoInfo.VideoSeg, offset);
  uint8_t old = *tazu::pc::RealPtr(VideoInfo.VideoSeg, uint16_t(offset + 1));
  if (attr != 0) {
    StoreCell(offset, ' ', attr, SyncStores());
  } else if (g_shadow_color != 0) {
    StoreCell(offset, ch, g_shadow_color, SyncStores());
  } else {
    // Blink and intensity off, both colour numbers complemented: a dark
    // rendering of whatever lies under the shadow.
    StoreCell(offset, ch, uint8_t((old & 0x77) ^ 0x77), SyncStores());
  }
}

}  // namespace

void SetShadowColor(int16_t attr) { g_shadow_color = uint8_t(attr); }

void Shadow(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  tazu::video::ScreenWrite w;
  uint8_t a = uint8_t(attr);
  for (int16_t r = int16_t(row1 + 1); r <= row2 + 1; ++r) ShadeCell(a, r, int16_t(col2 + 1));
  // The lower strip starts two columns right of the box's left edge.
  for (int16_t c = int16_t(col1 + 2); c <= col2; ++c) ShadeCell(a, int16_t(row2 + 1), c);
}
