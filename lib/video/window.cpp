// Window: saves a rectangle of the screen into the caller's buffer and
// puts it back, driven by a toggle byte the caller keeps.
#include "pc.h"
#include "screen.h"
#include "tazu/video.h"

namespace {
constexpr uint8_t kSaved = 1;          // saved and cleared: restore next
constexpr uint8_t kSavedKept = 0xFF;   // saved, not cleared: restore next
}  // namespace

void Window(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, uint8_t* toggle, void* buffer) {
  using namespace tazu::video;
  ScreenWrite w;
  int16_t width = int16_t(col2 - col1 + 1), height = int16_t(row2 - row1 + 1);
  uint8_t* buf = static_cast<uint8_t*>(buffer);
  uint16_t line = CellOffset(row1, col1);
  if (*toggle == kSaved || *toggle == kSavedKept) {
    --*toggle;
    for (int16_t r = 0; r < height; ++r) {
      uint16_t pos = line;
      for (int16_t c = 0; c < width; ++c, buf += 2) {
        StoreCell(pos, buf[0], buf[1], SyncStores());
        pos = uint16_t(pos + 2);
      }
      line = uint16_t(line + BytesPerRow());
    }
    return;
  }
  for (int16_t r = 0; r < height; ++r) {
    uint16_t pos = line;
    for (int16_t c = 0; c < width; ++c, buf += 2) {
      buf[0] = *tazu::pc::RealPtr(VideoInfo.VideoSeg, pos);
      buf[1] = *tazu::pc::RealPtr(VideoInfo.VideoSeg, uint16_t(pos + 1));
      pos = uint16_t(pos + 2);
    }
    line = uint16_t(line + BytesPerRow());
  }
  ++*toggle;  // 0 and any other value: saved and to be cleared; 0xFE: kept
  if (*toggle != kSavedKept) Cls(attr, row1, col1, row2, col2);
}
