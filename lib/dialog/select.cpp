// Select: a group of radio buttons placed anywhere on the screen, of which
// exactly one is chosen.  The arrow keys move the choice around the group
// (wrapping at both ends), a click chooses directly.
#include <cstring>

#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace {

constexpr uint16_t kExitKeys[] = {K_TAB, K_SHIFT_TAB, K_ESC, K_PAD_ENTER, K_ENTER, 0};
constexpr uint16_t kPrevious[] = {K_UP, K_GREY_UP, K_LEFT, K_GREY_LEFT, 0};
constexpr uint16_t kNext[] = {K_RIGHT, K_GREY_RIGHT, K_DOWN, K_GREY_DOWN, 0};
constexpr uint8_t kCheckMark = 0xFB;

uint16_t CountOptions(const SLOption* options) {
  uint16_t n = 0;
  while (options != nullptr && options[n].Text != nullptr) ++n;
  return n;
}

uint16_t Draw(const SLOption* options, SLData& sl) {
  if (sl.Title != nullptr) WriteScreen(sl.Color, sl.TitleRow, sl.TitleCol, sl.Title);
  uint16_t n = CountOptions(options);
  for (uint16_t i = 0; i < n; ++i) {
    char mark[] = "( ) ";
    if (i == sl.Selected) mark[1] = char(kCheckMark);
    WriteScreen(sl.Color, options[i].Row, options[i].Col, mark);
    WriteScreen(sl.Color, options[i].Row, int16_t(options[i].Col + 4), options[i].Text);
  }
  sl.Count = n;
  return n;
}

// The first option under the pending press, or -1.
int HitOption(const SLOption* options) {
  int16_t x = MSE_LpX, y = MSE_LpY;
  for (int i = 0; options != nullptr && options[i].Text != nullptr; ++i) {
    const SLOption& o = options[i];
    if (y == o.Row && o.Col <= x && x < o.Col + int(std::strlen(o.Text)) + 4) return i;
  }
  return -1;
}

int16_t Choose(const SLOption* options, SLData& sl, uint16_t n) {
  sl.Selected = n;
  Draw(options, sl);
  SetCurPos(options[n].Row, int16_t(options[n].Col + 1));
  return NEW_POSITION;
}

int16_t Active(const SLOption* options, SLData& sl) {
  // Without options there is nothing to choose or to put the cursor in.
  uint16_t count = CountOptions(options);
  if (count == 0) return NO_ITEMS;
  uint16_t n = sl.Selected < count ? sl.Selected : 0;
  SetCurPos(options[n].Row, int16_t(options[n].Col + 1));
  for (bool first = true;; first = false) {
    if (KeyReady() != 0) {
      uint16_t key = GetKey();
      if (key == 0) continue;  // the input chain consumed it
      if (tazu::dialog::InKeyList(sl.ExitKeys, key)) {
        sl.Key = key;
        return EXIT_KEY;
      }
      if (tazu::dialog::InKeyList(kPrevious, key)) return Choose(options, sl, n == 0 ? count - 1 : n - 1);
      if (tazu::dialog::InKeyList(kNext, key)) return Choose(options, sl, n + 1 == count ? 0 : n + 1);
      sl.Key = key;
      return ILLEGAL_KEY;
    }
    if (tazu::dialog::LeftPress(first) == 1) {
      // The press is left pending; a caller such as Fields2 discards it.
      int hit = HitOption(options);
      return hit < 0 ? MOUSE_EVENT : Choose(options, sl, uint16_t(hit));
    }
  }
}

}  // namespace

int16_t Select(int16_t msg, SLOption* options, SLData* sl) {
  switch (msg) {
    case INIT:
      *sl = SLData{};
      sl->Color = DialogNormalColor;
      sl->ExitKeys = kExitKeys;
      return OK;
    case DRAW:
      return int16_t(Draw(options, *sl));
    case ACTIVE:
      return Active(options, *sl);
    case MOUSE_CHECK: {
      int hit = HitOption(options);
      if (hit < 0) return MOUSE_EVENT;
      sl->Selected = uint16_t(hit);  // not redrawn
      return MOUSE_INSIDE;
    }
    case RESET:
      sl->Key = 0;
      if (sl->ExitKeys == nullptr) sl->ExitKeys = kExitKeys;
      return OK;
    default:
      return OK;
  }
}
