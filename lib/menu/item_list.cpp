// DrawItemList and CheckItemList: placed items drawn, and found under a
// press.
#include <cstring>

#include "menu/item_bar.h"
#include "tazu/menu.h"
#include "tazu/video.h"

namespace {

void DrawItem(int16_t normal, int16_t hot, const MenuItem& it) {
  WriteScreen(normal, it.Row, it.Col, it.Text);
  // The hot letter stands out where it occurs in the text; a letter the
  // text does not hold is not shown.
  char letter = char(it.Hot & 0xFF);
  if (letter == 0) return;
  if (const char* at = std::strchr(it.Text, letter))
    WriteChar(hot, it.Row, int16_t(it.Col + (at - it.Text)), 1, uint8_t(letter));
}

}  // namespace

void DrawItemList(int16_t normal, int16_t hot, int16_t count, const MenuItem* items) {
  int16_t n = tazu::menu::ItemCount(count);
  if (items == nullptr) return;
  for (int16_t i = 0; i < n; ++i) DrawItem(normal, hot, items[i]);
}

int16_t CheckItemList(int16_t row, int16_t col, int16_t count, const MenuItem* items) {
  int16_t n = tazu::menu::ItemCount(count);
  if (items == nullptr) return 0;
  int16_t found = 0;
  for (int16_t i = 0; i < n; ++i) {
    const MenuItem& it = items[i];
    if (it.Row == row && col >= it.Col && col <= it.Col + int16_t(std::strlen(it.Text))) found = int16_t(i + 1);
  }
  return found;
}
