// What the boxes share: their way of counting message lines, the saved
// area under a box and whether it fits on the screen, and the row of
// caption buttons that answers a question box (YesNo's YES and NO, the
// critical-error box's RETRY and CANCEL, DialogBox's own).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tazu.h"

namespace tazu::boxes {

// Lines of a message as the boxes count them: each newline starts one,
// and a line wraps when the character about to be counted would be its
// wrapAt-th, the newline that began it counting as its first.
int CountMessageLines(const char* text, int wrapAt);

// A message box's area: saved (one row and column more for the shadow,
// which then darkens what lies under it), framed and cleared.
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

// A text's lines, split at each '\n' (a null text is one empty line).
std::vector<std::string> SplitLines(const char* text);

// A pop-up list's frame: on the screen, with a row and a column inside.
inline bool FrameFits(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  return bottom - top >= 2 && right - left >= 2 && FitsOnScreen(top, left, bottom, right, false);
}

// INIT's a button without a frame at (row, col), as wide as its caption,
// and draws it.
void DrawCaption(MBData& button, int16_t attr, int16_t hiAttr, int16_t row, int16_t col, const char* text,
                 const uint16_t* exitKeys);

// Runs a row of count buttons, starting on button start, until one is
// chosen: Enter and a click on the current button choose it; Esc answers
// escAnswer (unseen: no button is redrawn); Right and Tab go to the next,
// Left and Shift-Tab to the previous (wrapping); a key whose scan-code
// byte is one of keys' (0: none) chooses that button; a press on another
// button switches to it.  Returns the chosen button's index.
int ChooseAmong(MBData* const* buttons, int count, int start, const uint16_t* keys, int escAnswer);

// Two buttons: Esc chooses the second.  Returns true when the first is
// chosen.
bool ChooseButton(MBData& first, MBData& second, bool startFirst, uint16_t firstKey, uint16_t secondKey);

// The scan code (in the high byte) of the key that types a letter or a
// digit on the PC's keyboard, 0 for other characters.
uint16_t ScanOfLetter(char letter);

}  // namespace tazu::boxes
