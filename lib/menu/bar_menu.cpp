// Menu and MouseMenu: a moving bar over items the caller has placed.  They
// keep nothing between calls and save nothing of the screen.
#include <cstring>

#include "tazu.h"

namespace {

constexpr uint16_t kEsc = 0x011B, kEnter = 0x1C0D, kPadEnter = 0xE00D;
constexpr uint16_t kUp = 0x4800, kGreyUp = 0x48E0, kLeft = 0x4B00, kGreyLeft = 0x4BE0;
constexpr uint16_t kDown = 0x5000, kGreyDown = 0x50E0, kRight = 0x4D00, kGreyRight = 0x4DE0;

struct Bar {
  int16_t normal, selected, hot, count;
  const MenuItem* items;
  int16_t current = 1;  // the highlighted item

  const MenuItem& Item(int16_t n) const { return items[n - 1]; }

  // In the normal colour the hot letter stands out where it occurs in the
  // text; a letter the text does not hold is not shown.
  void Draw(int16_t n, bool highlighted) const {
    const MenuItem& it = Item(n);
    if (highlighted) {
      WriteScreen(selected, it.Row, it.Col, it.Text);
      return;
    }
    WriteScreen(normal, it.Row, it.Col, it.Text);
    char letter = char(it.Hot & 0xFF);
    if (letter == 0) return;
    if (const char* at = std::strchr(it.Text, letter))
      WriteChar(hot, it.Row, int16_t(it.Col + (at - it.Text)), 1, uint8_t(letter));
  }

  void DrawAll() const {
    for (int16_t n = 1; n <= count; ++n) Draw(n, n == current);
  }

  void MoveTo(int16_t n) {
    Draw(current, false);
    current = n;
    Draw(current, true);
  }

  // 0 while the menu goes on, else its answer.
  int16_t Key(uint16_t key) {
    if (key == kEsc) return -1;
    // With no items there is nothing to highlight or choose.
    if (count == 0) return 0;
    switch (key) {
      case kEnter:
      case kPadEnter:
        return current;
      case kUp:
      case kGreyUp:
      case kLeft:
      case kGreyLeft:
        MoveTo(current > 1 ? int16_t(current - 1) : count);
        return 0;
      case kDown:
      case kGreyDown:
      case kRight:
      case kGreyRight:
        MoveTo(current < count ? int16_t(current + 1) : int16_t(1));
        return 0;
    }
    // Bit 5 cleared on both sides folds the case of letters; the last item
    // that matches wins.
    uint8_t ch = uint8_t(key & 0xFF) & ~0x20;
    int16_t match = 0;
    for (int16_t n = 1; n <= count; ++n)
      if ((uint8_t(Item(n).Hot & 0xFF) & ~0x20) == ch) match = n;
    if (match == 0) return 0;
    MoveTo(match);
    return match;
  }

  // The last item whose row is row and whose columns, one past the end of
  // its text included, hold col; 0 for none.
  int16_t ItemAt(int16_t col, int16_t row) const {
    int16_t found = 0;
    for (int16_t n = 1; n <= count; ++n) {
      const MenuItem& it = Item(n);
      if (it.Row == row && col >= it.Col && col <= it.Col + int16_t(std::strlen(it.Text))) found = n;
    }
    return found;
  }
};

// The count is taken as a signed byte; none or fewer is an empty menu.
int16_t Count(int16_t count) { return int16_t(int8_t(count & 0xFF)) > 0 ? int16_t(int8_t(count & 0xFF)) : 0; }

}  // namespace

int16_t Menu(int16_t normal, int16_t selected, int16_t hot, int16_t count, const MenuItem* items) {
  Bar bar{normal, selected, hot, Count(count), items};
  bar.DrawAll();
  for (;;) {
    if (int16_t answer = bar.Key(GetKey())) return answer;
  }
}

int16_t MouseMenu(int16_t normal, int16_t selected, int16_t hot, int16_t count, const MenuItem* items, int16_t left,
                  int16_t right, int16_t top, int16_t bottom) {
  Bar bar{normal, selected, hot, Count(count), items};
  bar.DrawAll();
  for (;;) {
    if (KeyReady()) {
      if (int16_t answer = bar.Key(GetKey())) return answer;
    } else if (MSE_LPress) {
      int16_t x = MSE_LpX, y = MSE_LpY;
      if (x < left || x > right || y < top || y > bottom) return -1;
      if (int16_t n = bar.ItemAt(x, y)) {
        MSE_LPress = 0;
        bar.MoveTo(n);
        return n;
      }
    }
  }
}
