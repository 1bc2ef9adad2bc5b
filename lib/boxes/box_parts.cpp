#include "boxes/box_parts.h"

#include <cstring>

#include "tazukeys.h"

namespace tazu::boxes {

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

int CountMessageLines(const char* text, int wrapAt) {
  int lines = 1, length = 0;
  for (const char* p = text; *p != 0; ++p) {
    if (*p == '\n') {
      ++lines;
      length = 1;
    } else if (++length == wrapAt) {
      ++lines;
      length = 1;
    }
  }
  return lines;
}

void DrawCaption(MBData& button, int16_t attr, int16_t hiAttr, int16_t row, int16_t col, const char* text,
                 const uint16_t* exitKeys) {
  MouseButton(INIT, &button);
  button.NormalColor = attr;
  button.ReverseColor = hiAttr;
  button.UpperRow = button.LowerRow = button.TextRow = row;
  button.LeftCol = button.TextCol = col;
  button.RightCol = int16_t(col + int16_t(std::strlen(text)) - 1);
  button.Text = text;
  button.ExitKeys = exitKeys;
  MouseButton(DRAW, &button);
}

bool ChooseButton(MBData& first, MBData& second, bool startFirst, uint16_t firstKey, uint16_t secondKey) {
  MBData* current = startFirst ? &first : &second;
  auto other = [&] { return current == &first ? &second : &first; };
  auto toggle = [&] {
    current->Active = 0;
    MouseButton(DRAW, current);
    current = other();
    current->Active = 1;
    MouseButton(DRAW, current);
  };
  firstKey &= 0xFF00;
  secondKey &= 0xFF00;

  for (bool done = false; !done;) {
    switch (MouseButton(ACTIVE, current)) {
      case EXIT_KEY:
        if (current->Key == K_ESC) current = &second;  // Esc answers with the second, unseen
        done = true;
        break;
      case ILLEGAL_KEY: {
        uint16_t key = current->Key;
        uint16_t scan = key & 0xFF00;
        if (key == K_LEFT || key == K_GREY_LEFT || key == K_RIGHT || key == K_GREY_RIGHT || key == K_TAB ||
            key == K_SHIFT_TAB) {
          toggle();
        } else if (scan == firstKey || scan == secondKey) {
          if (current != (scan == firstKey ? &first : &second)) toggle();
          done = true;
        }
        break;
      }
      case MOUSE_EVENT:
        // The press stays pending while the button is held, so the next
        // turn of the other button reports it as its own selection.
        if (MouseButton(MOUSE_CHECK, other()) == MOUSE_INSIDE) toggle();
        break;
      case MOUSE_SELECT:
        done = true;
        break;
    }
  }
  return current == &first;
}

}  // namespace tazu::boxes
