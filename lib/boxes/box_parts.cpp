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

bool FitsOnScreen(int16_t top, int16_t left, int16_t bottom, int16_t right, bool shadow) {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  int extra = shadow ? 1 : 0;
  return top >= 0 && left >= 0 && top <= bottom && left <= right && bottom + extra < VideoInfo.Rows &&
         right + extra < VideoInfo.Columns;
}

int ChooseAmong(MBData* const* buttons, int count, int start, const uint16_t* keys, int escAnswer) {
  int current = start;
  auto focus = [&](int n) {
    buttons[current]->Active = 0;
    MouseButton(DRAW, buttons[current]);
    current = n;
    buttons[current]->Active = 1;
    MouseButton(DRAW, buttons[current]);
  };
  for (;;) {
    MBData* button = buttons[current];
    switch (MouseButton(ACTIVE, button)) {
      case EXIT_KEY:
        return button->Key == K_ESC ? escAnswer : current;
      case ILLEGAL_KEY: {
        uint16_t key = button->Key;
        if (key == K_RIGHT || key == K_GREY_RIGHT || key == K_TAB) {
          focus((current + 1) % count);
          break;
        }
        if (key == K_LEFT || key == K_GREY_LEFT || key == K_SHIFT_TAB) {
          focus((current + count - 1) % count);
          break;
        }
        uint16_t scan = key & 0xFF00;
        for (int n = 0; n < count; ++n)
          if (keys[n] != 0 && scan == (keys[n] & 0xFF00)) {
            if (n != current) focus(n);
            return n;
          }
        break;
      }
      case MOUSE_EVENT: {
        // The press stays pending while the button is held, so the next
        // turn of the button under it reports it as its own selection.
        int under = -1;
        for (int n = 0; n < count && under < 0; ++n)
          if (n != current && MouseButton(MOUSE_CHECK, buttons[n]) == MOUSE_INSIDE) under = n;
        if (under >= 0) {
          focus(under);
        } else {
          // On no button: over when the button comes up (each look is a
          // poll, so the machine sleeps meanwhile).
          while (MSE_LPress != 0) {
          }
        }
        break;
      }
      case MOUSE_SELECT:
        return current;
    }
  }
}

bool ChooseButton(MBData& first, MBData& second, bool startFirst, uint16_t firstKey, uint16_t secondKey) {
  MBData* const buttons[2] = {&first, &second};
  const uint16_t keys[2] = {firstKey, secondKey};
  return ChooseAmong(buttons, 2, startFirst ? 0 : 1, keys, 1) == 0;
}

std::vector<std::string> SplitLines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    if (*p == '\n')
      lines.emplace_back();
    else
      lines.back() += *p;
  }
  return lines;
}

uint16_t ScanOfLetter(char letter) {
  // The PC keyboard's rows: scan codes 02h-0Bh, 10h-19h, 1Eh-26h, 2Ch-32h.
  struct Row {
    uint8_t first;
    const char* keys;
  };
  static constexpr Row kRows[] = {{0x02, "1234567890"}, {0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}};
  char c = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
  if (c == 0) return 0;
  for (const Row& row : kRows)
    for (const char* k = row.keys; *k != 0; ++k)
      if (*k == c) return uint16_t((row.first + (k - row.keys)) << 8);
  return 0;
}

}  // namespace tazu::boxes
