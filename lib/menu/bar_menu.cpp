// Menu and MouseMenu: a moving bar over items the caller has placed.  They
// keep nothing between calls and save nothing of the screen.
#include "menu/item_bar.h"
#include "tazu/keyboard.h"
#include "tazu/menu.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace tazu::menu {

int16_t ItemCount(int16_t count) {
  int8_t n = int8_t(count & 0xFF);
  return n > 0 ? int16_t(n) : int16_t(0);
}

void Bar::Draw(int16_t n, bool highlighted) const {
  const MenuItem& it = items[n - 1];
  if (highlighted)
    WriteScreen(selected, it.Row, it.Col, it.Text);
  else
    DrawItemList(normal, hot, 1, &it);
}

void Bar::DrawAll() const {
  DrawItemList(normal, hot, count, items);
  if (count > 0) Draw(current, true);
}

void Bar::MoveTo(int16_t n) {
  Draw(current, false);
  current = n;
  Draw(current, true);
}

bool Bar::Arrow(uint16_t key) {
  switch (key) {
    case K_UP:
    case K_GREY_UP:
    case K_LEFT:
    case K_GREY_LEFT:
      MoveTo(current > 1 ? int16_t(current - 1) : count);
      return true;
    case K_DOWN:
    case K_GREY_DOWN:
    case K_RIGHT:
    case K_GREY_RIGHT:
      MoveTo(current < count ? int16_t(current + 1) : int16_t(1));
      return true;
  }
  return false;
}

int16_t Bar::HotItem(uint16_t key) const {
  // Bit 5 cleared on both sides folds the case of letters.  A key with no
  // character (F1, an arrow) must not match an item without a hot letter.
  uint8_t ch = uint8_t(key & 0xFF) & ~0x20;
  if (ch == 0) return 0;
  int16_t match = 0;
  for (int16_t n = 1; n <= count; ++n)
    if ((uint8_t(items[n - 1].Hot & 0xFF) & ~0x20) == ch) match = n;
  return match;
}

int16_t Bar::Key(uint16_t key) {
  if (key == K_ESC) return -1;
  // With no items there is nothing to highlight or choose.
  if (count == 0) return 0;
  if (key == K_ENTER || key == K_PAD_ENTER) return current;
  if (Arrow(key)) return 0;
  int16_t match = HotItem(key);
  if (match != 0) MoveTo(match);
  return match;
}

int16_t MenuMouseLoop(Bar& bar, int16_t left, int16_t right, int16_t top, int16_t bottom) {
  return MouseLoop(
      bar, left, right, top, bottom, [&](uint16_t key) { return bar.Key(key); },
      [&](int16_t n) {
        bar.MoveTo(n);
        return n;
      });
}

}  // namespace tazu::menu

using tazu::menu::Bar;

int16_t Menu(int16_t normal, int16_t selected, int16_t hot, int16_t count, const MenuItem* items) {
  Bar bar{normal, selected, hot, tazu::menu::ItemCount(count), items};
  bar.DrawAll();
  for (;;) {
    if (int16_t answer = bar.Key(GetKey())) return answer;
  }
}

int16_t MouseMenu(int16_t normal, int16_t selected, int16_t hot, int16_t count, const MenuItem* items, int16_t left,
                  int16_t right, int16_t top, int16_t bottom) {
  Bar bar{normal, selected, hot, tazu::menu::ItemCount(count), items};
  bar.DrawAll();
  return tazu::menu::MenuMouseLoop(bar, left, right, top, bottom);
}
