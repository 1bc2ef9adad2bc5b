// The defaults shared by all dialog functions: colours, exit keys, and the
// two tests every element makes.
#include "pc.h"
#include "tazu/dialog.h"
#include "tazu/mouse.h"
#include "tazukeys.h"

int16_t DialogNormalColor = 0x07;
int16_t DialogReverseColor = 0x70;
int16_t DialogHighlightColor = 0x0F;

const uint16_t DialogExitKeys[6] = {K_SHIFT_TAB, K_TAB, K_PAD_ENTER, K_ENTER, K_ESC, 0};

void SetDialogColor(int16_t normal, int16_t reverse, int16_t highlight) {
  DialogNormalColor = normal;
  DialogReverseColor = reverse;
  DialogHighlightColor = highlight;
}

bool InKeyList(const uint16_t* list, uint16_t key) {
  if (list == nullptr || key == 0) return false;
  for (; *list != 0; ++list)
    if (*list == key) return true;
  return false;
}

int16_t PressCheck(int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  tazu::pc::SafePoint();
  if (MSE_LPress.Load() != 1) return MOUSE_EVENT;
  int16_t x = MSE_LpX, y = MSE_LpY;
  return row1 <= y && y <= row2 && col1 <= x && x <= col2 ? MOUSE_INSIDE : MOUSE_EVENT;
}

int16_t LeftPress(bool first_look) {
  if (!first_look) return MSE_LPress;
  tazu::pc::SafePoint();
  return MSE_LPress.Load();
}
