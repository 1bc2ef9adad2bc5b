// MouseButton: an on-screen push button chosen by a click or an exit key.
// All its state is the caller's MBData.
#include <cstring>

#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/video.h"
#include "tazukeys.h"

const uint16_t MouseButtonExitKeys[6] = {K_ESC, K_PAD_ENTER, K_ENTER, K_TAB, K_SHIFT_TAB, 0};

void DrawMouseButton(const MBData* mb) {
  if (mb == nullptr) return;
  int16_t color = mb->Active != 0 ? mb->ReverseColor : mb->NormalColor;
  if (mb->Frame != 0) Box(color, mb->Active != 0 ? 0 : 1, mb->UpperRow, mb->LeftCol, mb->LowerRow, mb->RightCol);
  if (mb->Text != nullptr) WriteScreen(color, mb->TextRow, mb->TextCol, mb->Text);
}

int16_t CheckMouseButton(const MBData* mb) {
  if (mb == nullptr) return MOUSE_EVENT;
  return tazu::dialog::PressCheck(mb->UpperRow, mb->LeftCol, mb->LowerRow, mb->RightCol);
}

namespace {

// Keys come before the mouse on every pass.  A press is not acknowledged
// here: MSE_LPress stays 1 until the release.
int16_t Active(MBData& mb) {
  mb.Active = 1;
  DrawMouseButton(&mb);
  SetCurPos(mb.TextRow, int16_t(mb.TextCol + 2));
  for (bool first = true;; first = false) {
    if (KeyReady() != 0) {
      uint16_t key = GetKey();
      if (key == 0) continue;  // consumed by the input chain
      mb.Key = key;
      return tazu::dialog::InKeyList(mb.ExitKeys, key) ? EXIT_KEY : ILLEGAL_KEY;
    }
    if (tazu::dialog::LeftPress(first) != 0) return CheckMouseButton(&mb) == MOUSE_INSIDE ? MOUSE_SELECT : MOUSE_EVENT;
  }
}

}  // namespace

int16_t MouseButton(int16_t msg, MBData* mb) {
  switch (msg) {
    case INIT:
      *mb = MBData{};
      mb->NormalColor = DialogNormalColor;
      mb->ReverseColor = DialogReverseColor;
      mb->ExitKeys = MouseButtonExitKeys;
      return OK;
    case DRAW:
      DrawMouseButton(mb);
      return OK;
    case ACTIVE:
      return Active(*mb);
    case MOUSE_CHECK:
      return CheckMouseButton(mb);
    case RESET:
      mb->Key = 0;
      mb->Active = 0;
      if (mb->ExitKeys == nullptr) mb->ExitKeys = MouseButtonExitKeys;
      return OK;
    default:
      return OK;
  }
}
