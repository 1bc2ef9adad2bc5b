#include "boxes/box_parts.h"

#include <cstring>

#include "tazu/mouse.h"
#include "tazukeys.h"

namespace tazu::boxes {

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
