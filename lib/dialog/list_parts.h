// What ScrollWindow and ListWindow share: counting the list, the title and
// the horizontal bar, the turn loop of ACTIVE, the bars' auto-repeat, a
// thumb dragged with the pointer following it, the first-letter search and
// what a press on an item does after it (double click, block marking).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/time.h"
#include "tazukeys.h"

namespace tazu::dialog {

// Items before the null pointer, and the longest one's length.
struct ListSize {
  uint16_t count;
  uint16_t longest;
};
ListSize CountItems(const char* const* items);

// The title centred over the inside of the frame on its top row.  A title
// wider than the frame starts left of it and is not clipped.
void DrawTitle(int16_t attr, int16_t row, int16_t left, int16_t right, const char* title);

// The title of a pop-up that owns its frame: cut to the inside of the
// frame (right - left - 1 characters), so that it stays between the
// corners.  "" for a null title.
std::string TitleInFrame(const char* title, int16_t left, int16_t right);

// A horizontal bar on row: arrows at left+1 and right-1, the background
// character between them.
void DrawHBar(int16_t attr, int16_t row, int16_t left, int16_t right, uint8_t background);
// A vertical bar in column col: arrows at top+1 and bottom-1, the
// background character between them.
void DrawVBar(int16_t attr, int16_t col, int16_t top, int16_t bottom, uint8_t background);

// a / b with a zero divisor giving a: a bar with no room between its
// arrows must not divide by zero.
inline uint16_t Quotient(uint16_t a, uint16_t b) { return b == 0 ? a : uint16_t(a / b); }

// The first-letter search: where the key's character sends the cursor.
// kNext: the current item and the next start with it; kSet: the first item
// that does, when the current one does not; kNone: no move.
struct LetterMove {
  enum Kind { kNone, kNext, kSet } kind;
  uint16_t index;
};
LetterMove FindByFirstLetter(uint16_t key, const char* const* items, uint16_t count, uint16_t position);

// Both records name their list, tags and cursor alike; these work on
// either.

// Flips the current item's tag; an empty list has none.
template <typename Data>
void FlipTag(Data& d) {
  if (d.Tags != nullptr && d.Position < d.ItemCount) d.Tags[d.Position] ^= 1;
}

// A navigation key and its move.
template <typename Data>
struct KeyMove {
  uint16_t key;
  int16_t (*move)(Data&);
};

// The keys of ACTIVE: an exit key ends the turn; a navigation key makes
// its move (leaving Key alone); Space flips the current tag and repaints,
// then, like any other key, is an illegal key kept in Key.
template <typename Data, size_t N>
int16_t HandleKey(Data& d, uint16_t key, const KeyMove<Data> (&moves)[N], void (*repaint)(Data&)) {
  if (InKeyList(d.ExitKeys, key)) {
    d.Key = key;
    return EXIT_KEY;
  }
  for (const KeyMove<Data>& km : moves)
    if (km.key == key) return km.move(d);
  if (key == K_SPACE && d.Tags != nullptr) {
    FlipTag(d);
    repaint(d);
  }
  d.Key = key;
  return ILLEGAL_KEY;
}

// The loop of ACTIVE: a waiting key always ends the turn; otherwise a
// pending left press is handled, and on_press answers -1 to keep polling.
template <typename OnKey, typename OnPress>
int16_t Turn(OnKey on_key, OnPress on_press) {
  for (bool first = true;; first = false) {
    if (KeyReady() != 0) {
      uint16_t key = GetKey();
      if (key != 0) return on_key(key);  // 0: the input chain consumed it
    } else if (LeftPress(first) == 1) {
      int16_t result = on_press();
      if (result != -1) return result;
    }
  }
}

// Auto-repeat on a bar: one step a round, `delay` hundredths apart, while
// the button is held and the press still lies on the same side of the
// thumb.
template <typename Step, typename Still>
int16_t Repeat(uint16_t delay, Step step, Still still) {
  int16_t result;
  do {
    result = step();
    WaitTime(delay);
  } while (MSE_LPress != 0 && still());
  return result;
}

// Dragging a horizontal thumb until the release: a step forward while the
// pointer is right of it, back while left of it.  After each step the
// pointer is put back on the thumb, so that it follows the thumb.
template <typename Forward, typename Back>
void DragHThumb(const int16_t& thumb, int16_t row, Forward forward, Back back) {
  auto follow = [&] {
    MSE_MoveX = thumb;
    SetMousePos(thumb, row);
  };
  // Each read of MSE_LPress is a poll: a drag with nothing to do sleeps.
  while (MSE_LPress != 0) {
    if (MSE_MoveX > thumb) {
      forward();
      follow();
    }
    if (MSE_MoveX < thumb) {
      back();
      follow();
    }
  }
}

// What follows a press that made an item current.  A double click flips
// its tag (with tags) or selects it.  With tags, a drag marks a block:
// every item the pointer leaves has its tag flipped.  The element gives
//   bool HasTags(); void FlipTag(); void Repaint();   (repaint with cursor)
//   uint16_t Position(); int UnderPointer(); void Go(int index);
template <typename List>
int16_t AfterItemPress(List& list) {
  int16_t result = NEW_MOUSEPOS;
  if (MSE_DoubleClick != 0) {
    if (list.HasTags()) {
      list.FlipTag();
      list.Repaint();
      MSE_LPress = 0;
    } else {
      result = MOUSE_SELECT;
    }
  }
  if (!list.HasTags()) return result;
  // Held still: wait (each look is a poll, so the machine sleeps).
  while (MSE_LPress == 1 && MSE_Move == 0) {
  }
  if (MSE_Move == 0) return result;
  // Reading MSE_LPress paces the rounds, and with them the scrolling while
  // the pointer is outside the window.
  int remembered = list.Position();
  do {
    int item = list.UnderPointer();
    if (item != remembered) {
      list.FlipTag();
      list.Go(item);  // an item beyond the list is refused
      list.Repaint();
      remembered = item;
    }
  } while (MSE_LPress != 0);
  return BLOCK_MARK;
}

}  // namespace tazu::dialog
