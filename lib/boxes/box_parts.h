// What the boxes share: their way of counting message lines and the row of
// caption buttons that answers a question box (YesNo's YES and NO, the
// critical-error box's RETRY and CANCEL, DialogBox's own).  The area a box
// is drawn in is video/box_area.h.
#pragma once

#include <cstdint>

#include "tazu/dialog.h"

namespace tazu::boxes {

// Lines of a message as the boxes count them: each newline starts one,
// and a line wraps when the character about to be counted would be its
// wrapAt-th, the newline that began it counting as its first.
int CountMessageLines(const char* text, int wrapAt);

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
