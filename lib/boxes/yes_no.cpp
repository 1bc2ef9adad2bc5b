// YesNo: a small framed question with a YES and a NO button, answered by
// keyboard or mouse; the screen and the cursor come back as they were.
#include <algorithm>
#include <cstring>

#include "boxes/box_parts.h"
#include "tazu/boxes.h"
#include "tazu/dialog.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "tazukeys.h"
#include "video/box_area.h"

int16_t YNRow = 6;
int16_t YNCol = -1;
const char* YNYesText = "\xF0 YES \xF0";
const char* YNNoText = "\xF0 NO \xF0";
int16_t YNYesCol = 3;
int16_t YNNoCol = 14;
uint16_t YNYesKey = K_ALT_Y;  // the scan code of Y
uint16_t YNNoKey = K_ALT_N;
int16_t YNShadow = 0;
const uint16_t YNExitKeys[4] = {K_ENTER, K_PAD_ENTER, K_ESC, 0};

void YNSetPosition(int16_t row, int16_t col) {
  YNRow = row;
  YNCol = col;
}

void YN_SetUserLang(const char* yesText, int16_t yesCol, uint16_t yesKey, const char* noText, int16_t noCol,
                    uint16_t noKey) {
  YNYesText = yesText;
  YNYesCol = yesCol;
  YNYesKey = yesKey;
  YNNoText = noText;
  YNNoCol = noCol;
  YNNoKey = noKey;
}

void YesNoShadowOn() { YNShadow = 1; }
void YesNoShadowOff() { YNShadow = 0; }

namespace {

constexpr int16_t kWidth = 23;   // columns left .. left + 22
constexpr int16_t kHeight = 9;   // rows top .. top + 8
constexpr int16_t kLineMax = 21;  // characters a message row shows

// Rows and columns the box covers with its shadow.
uint8_t g_save[(kHeight + 1) * (kWidth + 1) * 2];


void PrintMessage(int16_t attr, int16_t top, int16_t left, const char* text) {
  int lines = tazu::boxes::CountMessageLines(text, kWidth);
  int16_t row = int16_t(lines == 1 ? top + 3 : lines == 2 ? top + 2 : top + 1);
  int16_t step = lines < 4 ? 2 : 1;
  while (*text != 0 && row < top + 5) {
    char piece[kLineMax + 1];
    int16_t length = 0;
    while (length < kLineMax && text[length] != 0 && text[length] != '\n') ++length;
    std::memcpy(piece, text, size_t(length));
    piece[length] = 0;
    text += length;
    if (*text == '\n') ++text;
    WriteScreen(attr, row, int16_t(left + (kWidth - length) / 2), piece);
    row = int16_t(row + step);
  }
}

}  // namespace

int16_t YesNo(int16_t attr, int16_t hiAttr, int16_t initial, const char* message) {
  PushCursor();
  CursorOn();
  if (VideoInfo.VideoSeg == 0) VideoConfig();

  int16_t top = YNRow;
  int16_t left = YNCol != -1 ? YNCol : VideoInfo.Columns == 80 ? 29 : 8;
  int16_t right = int16_t(left + kWidth - 1);
  int16_t bottom = int16_t(top + kHeight - 1);

  tazu::video::BoxArea area(attr, 3, top, left, bottom, right, YNShadow != 0, g_save);
  PrintMessage(attr, top, left, message);

  MBData yes, no;
  tazu::boxes::DrawCaption(yes, attr, hiAttr, int16_t(top + 6), int16_t(left + YNYesCol), YNYesText, YNExitKeys);
  tazu::boxes::DrawCaption(no, attr, hiAttr, int16_t(top + 6), int16_t(left + YNNoCol), YNNoText, YNExitKeys);

  ClearKeyBuf();
  MSE_LPress = 0;
  bool answer = tazu::boxes::ChooseButton(yes, no, initial == 1, YNYesKey, YNNoKey);

  area.Restore();
  MSE_LPress = 0;
  PopCursor();
  return answer ? 1 : 0;
}
