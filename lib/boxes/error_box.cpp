// ErrorBox: the message for an error code in a box in the middle of the
// screen, until a key or a click; the screen and the cursor come back.
#include <cstdio>
#include <cstring>

#include "boxes/box_parts.h"
#include "tazu/boxes.h"
#include "tazu/keyboard.h"
#include "tazu/mouse.h"
#include "tazu/video.h"
#include "video/box_area.h"

const ErrorEntry* EBUserTable = nullptr;
uint8_t EBColor = 0x70;
uint8_t EBShadow = 0;
const char* EBPressText = "Press any key to continue...";
const char* EBUnknownText = "Unknown Error # ";

namespace {

//                              code  message
constexpr ErrorEntry kBuiltIn[] = {
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Not enough handles"},
    {5, "Access denied"},
    {6, "Invalid handle"},
    {7, "Memory control blocks destroyed"},
    {8, "Insufficient memory"},
    {9, "Invalid memory block address"},
    {10, "Invalid environment"},
    {15, "Invalid drive"},
    {18, "No files found"},
    {27, "Sector not found"},
    {29, "Write Error"},
    {30, "Read Error"},
    {255, "File too Big"},
    {-1, "DOS Critical Error"},
    {0, nullptr},
};

constexpr int16_t kTop = 6, kBottom = 12;
constexpr int16_t kWidth = 42;
constexpr int kLineMax = 40;

uint8_t g_save[(kBottom - kTop + 2) * (kWidth + 1) * 2];
char g_unknown[96];

const char* Lookup(const ErrorEntry* table, int16_t code) {
  for (const ErrorEntry* e = table; e && e->Code != 0; ++e)
    if (e->Code == code) return e->Message;
  return nullptr;
}


}  // namespace

void InitUserError(const ErrorEntry* table) { EBUserTable = table; }
void SetErrorBoxColor(int16_t attr) { EBColor = uint8_t(attr); }
void ErrorShadowOn() { EBShadow = 1; }
void ErrorShadowOff() { EBShadow = 0; }

void EB_SetUserLang(const char* pressText, const char* unknownText) {
  EBPressText = pressText;
  EBUnknownText = unknownText;
}

void ErrorBox(int16_t code) {
  VideoConfig();
  int16_t left = VideoInfo.Columns == 80 ? 19 : 1;
  int16_t right = int16_t(left + (VideoInfo.Columns == 80 ? kWidth : 38) - 1);
  PushCursor();
  CursorOff();
  MSE_LPress = 0;

  tazu::video::BoxArea area(EBColor, 0, kTop, left, kBottom, right, EBShadow != 0, g_save);

  // The program's table first, so that it can replace a built-in text.
  const char* text = Lookup(EBUserTable, code);
  if (!text) text = Lookup(kBuiltIn, code);
  if (!text) {
    std::snprintf(g_unknown, sizeof g_unknown, "%s%d", EBUnknownText, code);
    text = g_unknown;
  }

  int lines = tazu::boxes::CountMessageLines(text, kLineMax + 1);
  int16_t row = lines == 1 ? 8 : 7;
  while (*text != 0 && row <= 10) {
    char piece[kLineMax + 1];
    int length = 0;
    while (length < kLineMax && text[length] != 0 && text[length] != '\n') ++length;
    std::memcpy(piece, text, size_t(length));
    piece[length] = 0;
    text += length;
    if (*text == '\n') ++text;
    WriteScreen(EBColor, row, Center(piece), piece);
    row = int16_t(row + (lines == 2 ? 2 : 1));
  }
  WriteScreen(EBColor, lines == 1 ? 10 : 11, Center(EBPressText), EBPressText);

  ClearKeyBuf();
  WaitKeyMouse();

  area.Restore();
  PopCursor();
  MSE_LPress = 0;
}
