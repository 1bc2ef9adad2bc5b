// What the message boxes share: their way of counting message lines, and
// the two caption buttons that answer a question box (YesNo's YES and NO,
// the critical-error box's RETRY and CANCEL).
#pragma once

#include <cstdint>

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

// INIT's a button without a frame at (row, col), as wide as its caption,
// and draws it.
void DrawCaption(MBData& button, int16_t attr, int16_t hiAttr, int16_t row, int16_t col, const char* text,
                 const uint16_t* exitKeys);

// Runs the two buttons until one is chosen: Enter (either) and a click on
// the current button choose it; Esc chooses the second; Left, Right, Tab
// and Shift-Tab switch; a key whose scan-code byte is firstKey's or
// secondKey's chooses that button; a press on the other button switches
// to it.  Returns true when the first is chosen.
bool ChooseButton(MBData& first, MBData& second, bool startFirst, uint16_t firstKey, uint16_t secondKey);

}  // namespace tazu::boxes
