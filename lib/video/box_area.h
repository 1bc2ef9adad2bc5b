// A pop-up's area on the screen: saved with the shadow it casts, framed
// and cleared, put back afterwards; and whether it fits on the screen.
// The boxes, the pop-up menus and the pop-up lists are drawn in one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tazu/video.h"

namespace tazu::video {

// A box's area: saved (one row and column more for the shadow, which then
// darkens what lies under it), framed and cleared.
class BoxArea {
 public:
  // buffer must hold the area with its shadow row and column.
  BoxArea(int16_t attr, int16_t frame, int16_t top, int16_t left, int16_t bottom, int16_t right, bool shadow,
          uint8_t* buffer);
  // Puts back what the box covered.
  void Restore();

 private:
  int16_t top_, left_, save_bottom_, save_right_;
  uint8_t flag_;
  uint8_t* buffer_;
};

// Whether the rectangle, and with a shadow one row and column more, lies
// on the screen (VideoInfo filled first when it is not).
bool FitsOnScreen(int16_t top, int16_t left, int16_t bottom, int16_t right, bool shadow);

// Runs fn with the area saved (cleared in attr, framed with frame, the
// shadow cast) and the cursor hidden; puts both back, also when a
// non-local return leaves fn, and answers fn's answer.  The caller has
// checked that the box fits.
template <typename Fn>
int16_t ShownBox(int16_t attr, int16_t frame, int16_t top, int16_t left, int16_t bottom, int16_t right, bool shadow,
                 Fn fn) {
  std::vector<uint8_t> save(size_t(bottom - top + 2) * size_t(right - left + 2) * 2);
  PushCursor();
  CursorOff();
  struct Shown {
    BoxArea area;
    ~Shown() {
      area.Restore();
      PopCursor();
    }
  } shown{BoxArea(attr, frame, top, left, bottom, right, shadow, save.data())};
  return fn();
}

// A pop-up list's frame: on the screen, with a row and a column inside.
inline bool FrameFits(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  return bottom - top >= 2 && right - left >= 2 && FitsOnScreen(top, left, bottom, right, false);
}

}  // namespace tazu::video
