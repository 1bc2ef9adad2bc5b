#include "demo/pacing.h"

#include "demo/break_question.h"
#include "tazu.h"

void DemoPause(int16_t n) {
  MSE_LPress = 0;
  StopWatch(0);
  while (KeyReady() == 0 && MSE_LPress == 0 && BreakCount == 0) {
    if (n != 0 && StopWatch(1) > n) break;
  }
  MSE_LPress = 0;
  ClearKeyBuf();
  if (BreakCount != 0) AskBreak();
}

void DemoContinue(int16_t attr, int16_t row, int16_t col, int16_t ask) {
  MBData ok;
  MouseButton(INIT, &ok);
  ok.NormalColor = attr;
  ok.ReverseColor = attr;
  ok.UpperRow = ok.LowerRow = ok.TextRow = row;
  ok.LeftCol = ok.TextCol = col;
  ok.RightCol = int16_t(col + 5);
  ok.Text = "< OK >";
  MouseButton(DRAW, &ok);
  MSE_LPress = 0;
  ClearKeyBuf();
  PushCursor();
  CursorOn();
  SetCurPos(row, int16_t(col + 2));  // the cursor blinks on the O
  while (MouseButton(MOUSE_CHECK, &ok) != MOUSE_INSIDE && BreakCount == 0 && KeyReady() == 0) {
  }
  MSE_LPress = 0;
  ClearKeyBuf();
  PopCursor();
  if (ask != 0 && BreakCount != 0) {
    AskBreak();
  } else {
    BreakCount = 0;
  }
}

void AskBreak() {
  BreakCount = 0;
  ShowMouse();
  bool colour = Video() == 0xB800;
  if (YesNo(colour ? 0x0E : 0x0F, colour ? 0x30 : 0x70, 0, BreakQuestion) == 1) ReturnToMainScreen();
  ClearKeyBuf();
}
