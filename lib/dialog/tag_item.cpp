// TagItem: a check box that the space bar or a click tags and untags.  It
// never returns after a toggle; the caller reads Tagged when the user
// leaves the item.
#include <cstring>

#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"

namespace {

constexpr uint16_t kExitKeys[] = {K_ESC, K_TAB, K_SHIFT_TAB, K_PAD_ENTER, K_ENTER, 0};
constexpr uint8_t kCheckMark = 0xFB;

int16_t Width(const TIData& ti) { return int16_t((ti.Text ? std::strlen(ti.Text) : 0) + 4); }

void Draw(const TIData& ti) {
  char mark[] = "( ) ";
  if ((ti.Tagged & 0xFF) != 0) mark[1] = char(kCheckMark);
  WriteScreen(ti.Color, ti.Row, ti.Col, mark);
  if (ti.Text != nullptr) WriteScreen(ti.Color, ti.Row, int16_t(ti.Col + 4), ti.Text);
}

bool OnItem(const TIData& ti) {
  int16_t x = MSE_LpX, y = MSE_LpY;
  return y == ti.Row && ti.Col <= x && x < ti.Col + Width(ti);
}

int16_t Active(TIData& ti) {
  Draw(ti);
  SetCurPos(ti.Row, int16_t(ti.Col + 1));
  for (bool first = true;; first = false) {
    uint16_t key = 0;
    if (KeyReady() != 0) {
      key = GetKey();
      if (key == 0) continue;  // the input chain consumed it
      if (tazu::dialog::InKeyList(ti.ExitKeys, key)) {
        ti.Key = key;
        return EXIT_KEY;
      }
    } else if (tazu::dialog::LeftPress(first) == 1) {
      if (!OnItem(ti)) return MOUSE_EVENT;  // the press stays the caller's
      MSE_LPress = 0;
      key = K_SPACE;
    } else {
      continue;
    }
    if (key == K_SPACE) {
      ti.Tagged = int16_t(ti.Tagged ^ 1);
      Draw(ti);
      continue;
    }
    ti.Key = key;
    Draw(ti);
    return ILLEGAL_KEY;
  }
}

}  // namespace

int16_t TagItem(int16_t msg, TIData* ti) {
  switch (msg) {
    case INIT:
      *ti = TIData{};
      ti->Color = DialogNormalColor;
      ti->ExitKeys = kExitKeys;
      return OK;
    case DRAW:
      Draw(*ti);
      return OK;
    case ACTIVE:
      return Active(*ti);
    case MOUSE_CHECK:
      // The button is not tested: the caller asks about a press it saw.
      return OnItem(*ti) ? MOUSE_INSIDE : MOUSE_EVENT;
    case RESET:
      ti->Key = 0;
      if (ti->ExitKeys == nullptr) ti->ExitKeys = kExitKeys;
      return OK;
    default:
      return OK;
  }
}
