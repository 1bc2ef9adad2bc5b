// The moving bar over placed items that Menu, MouseMenu, PopMenu and
// TagMenu share: drawing through DrawItemList, the arrow keys, the hot
// letters, and MouseMenu's polling loop over keys and presses.
#pragma once

#include <cstdint>

#include "tazu/keyboard.h"
#include "tazu/menu.h"
#include "tazu/mouse.h"

namespace tazu::menu {

// The count as Menu takes it: a signed byte; none or fewer is no item.
int16_t ItemCount(int16_t count);

struct Bar {
  int16_t normal, selected, hot, count;
  const MenuItem* items;
  int16_t current = 1;  // the highlighted item

  void Draw(int16_t n, bool highlighted) const;
  void DrawAll() const;
  void MoveTo(int16_t n);
  // An arrow moves the bar (wrapping): true when key was one.
  bool Arrow(uint16_t key);
  // The last item whose hot letter is key's character, case folded; 0
  // for none and for a key without a character.
  int16_t HotItem(uint16_t key) const;
  // Menu's keys: 0 while the menu goes on, else its answer.
  int16_t Key(uint16_t key);
};

// MouseMenu's loop.  A waiting key goes to on_key; a left press outside
// the area (rows top-bottom, columns left-right) answers -1; a press on
// an item is taken (MSE_LPress cleared) and goes to on_item.  Both answer
// 0 to go on, else the loop's answer.
template <typename OnKey, typename OnItem>
int16_t MouseLoop(const Bar& bar, int16_t left, int16_t right, int16_t top, int16_t bottom, OnKey on_key,
                  OnItem on_item) {
  for (;;) {
    if (KeyReady()) {
      if (int16_t answer = on_key(GetKey())) return answer;
    } else if (MSE_LPress) {
      int16_t x = MSE_LpX, y = MSE_LpY;
      if (x < left || x > right || y < top || y > bottom) return -1;
      if (int16_t n = CheckItemList(y, x, bar.count, bar.items)) {
        MSE_LPress = 0;
        if (int16_t answer = on_item(n)) return answer;
      }
    }
  }
}

// MouseLoop with Menu's keys, a press on an item choosing it.
int16_t MenuMouseLoop(Bar& bar, int16_t left, int16_t right, int16_t top, int16_t bottom);

}  // namespace tazu::menu
