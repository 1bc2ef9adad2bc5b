// Video and screen output: video state, direct writing, text modes, the
// cursor.
#pragma once

#include <cstdint>

// ------------------------------------------------------------- video state

struct VideoInfoRec {
  uint16_t Adapter;   // 1 MDA, 2 CGA, 4 EGA colour, 5 EGA mono, or the display code of INT 10h 1Ah
  int16_t Mode;       // BIOS video mode
  int16_t Page;       // active display page
  int16_t Rows;       // 25, 28, 43 or 50
  int16_t Columns;    // 80 or 40
  uint16_t VideoSeg;  // 0xB800 colour, 0xB000 monochrome, 0 = not yet detected
  int16_t Retrace;    // 1: wait for the CGA's retrace before each cell store
};

extern VideoInfoRec VideoInfo;
extern int16_t MousePresent;

VideoInfoRec* VideoConfig();
uint16_t Video();
void WriteScreen(int16_t attr, int16_t row, int16_t col, const char* str);
void WriteScreenLen(int16_t attr, int16_t row, int16_t col, int16_t len, const char* str);
void WriteChar(int16_t attr, int16_t row, int16_t col, int16_t count, int16_t ch);
void WriteOffset(int16_t attr, int16_t offset, int16_t ch);
void WriteOffLen(int16_t attr, int16_t offset, int16_t len, const char* str);
void ScreenDump(int16_t row, int16_t col, const uint8_t* dump);
void Cls(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
void FillBlock(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t ch);
int16_t Center(const char* str);
void HideMouse();
void ShowMouse();

// ------------------------------------------------------------- text modes

void SetVideoMode(int16_t mode);
void InitVideo();
void SetVideo25();
void SetVideo28();
void SetVideo4350();

// ----------------------------------------------------------------- cursor

void SetCurPos(int16_t row, int16_t col);
int16_t GetCurLine();
int16_t GetCurCol();
void SetCurSize(uint16_t shape);
uint16_t GetCurSize();
void CursorOn();
void CursorOff();
void BigCursor();
int16_t PushCursor();
int16_t PopCursor();
