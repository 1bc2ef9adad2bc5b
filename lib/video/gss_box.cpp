// GSSBox: a filled box that can grow from its centre with a rising tone
// and cast a shadow.
#include <algorithm>

#include "tazu/time.h"
#include "tazu/video.h"

namespace {

constexpr uint16_t kFirstTone = 800;  // Hz
constexpr uint16_t kToneStep = 50;    // Hz higher on every step
constexpr uint16_t kStepWait = 5;     // hundredths between steps
constexpr int16_t kRowsPerStep = 2;   // each side moves out by up to this
constexpr int16_t kColsPerStep = 4;

void FilledBox(int16_t attr, int16_t type, int16_t r1, int16_t c1, int16_t r2, int16_t c2) {
  Cls(attr, int16_t(r1 + 1), int16_t(c1 + 1), int16_t(r2 - 1), int16_t(c2 - 1));
  Box(attr, type, r1, c1, r2, c2);
}

}  // namespace

void GSSBox(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t grow,
            int16_t sound, int16_t shadow) {
  if (grow) {
    int16_t r1 = int16_t(row1 + (row2 - row1) / 2), r2 = int16_t(r1 + 1);
    int16_t c1 = int16_t(col1 + (col2 - col1) / 2), c2 = int16_t(c1 + 1);
    uint16_t tone = kFirstTone;
    if (sound) {
      Sound(tone);
      SoundOn();
    }
    bool growing = true;
    while (growing) {
      FilledBox(attr, type, r1, c1, r2, c2);
      if (sound) {
        Sound(tone);
        tone = uint16_t(tone + kToneStep);
      }
      WaitTime(kStepWait);
      r1 = std::max<int16_t>(int16_t(r1 - kRowsPerStep), row1);
      r2 = std::min<int16_t>(int16_t(r2 + kRowsPerStep), row2);
      c1 = std::max<int16_t>(int16_t(c1 - kColsPerStep), col1);
      c2 = std::min<int16_t>(int16_t(c2 + kColsPerStep), col2);
      // The full-size box itself is drawn below.
      growing = r1 != row1 || r2 != row2 || c1 != col1 || c2 != col2;
    }
  }
  FilledBox(attr, type, row1, col1, row2, col2);
  if (sound) SoundOff();
  if (shadow) Shadow(0, row1, col1, row2, col2);
}
