#include "video/box_area.h"

namespace tazu::video {

BoxArea::BoxArea(int16_t attr, int16_t frame, int16_t top, int16_t left, int16_t bottom, int16_t right,
                 bool shadow, uint8_t* buffer)
    : top_(top), left_(left), save_bottom_(bottom), save_right_(right), buffer_(buffer) {
  if (shadow) {
    flag_ = 0xFE;  // save only
    save_bottom_ = int16_t(bottom + 1);
    save_right_ = int16_t(right + 1);
    Window(attr, top, left, save_bottom_, save_right_, &flag_, buffer_);
    Cls(attr, int16_t(top + 1), int16_t(left + 1), int16_t(bottom - 1), int16_t(right - 1));
    Shadow(0, top, left, bottom, right);
  } else {
    flag_ = 0;  // save and clear
    Window(attr, top, left, bottom, right, &flag_, buffer_);
  }
  Box(attr, frame, top, left, bottom, right);
}

void BoxArea::Restore() { Window(0, top_, left_, save_bottom_, save_right_, &flag_, buffer_); }

bool FitsOnScreen(int16_t top, int16_t left, int16_t bottom, int16_t right, bool shadow) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  int extra = shadow ? 1 : 0;
  return top >= 0 && left >= 0 && top <= bottom && left <= right && bottom + extra < VideoInfo.Rows &&
         right + extra < VideoInfo.Columns;
}

}  // namespace tazu::video
