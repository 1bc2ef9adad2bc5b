// Video and screen output: video state, direct writing, text modes, the
// cursor.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------- video state

typedef struct VideoInfoRec VideoInfoRec;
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

VideoInfoRec* VideoConfig(void);
uint16_t Video(void);
void WriteScreen(int16_t attr, int16_t row, int16_t col, const char* str);
void WriteScreenLen(int16_t attr, int16_t row, int16_t col, int16_t len, const char* str);
void WriteChar(int16_t attr, int16_t row, int16_t col, int16_t count, int16_t ch);
void WriteOffset(int16_t attr, int16_t offset, int16_t ch);
void WriteOffLen(int16_t attr, int16_t offset, int16_t len, const char* str);
void ScreenDump(int16_t row, int16_t col, const uint8_t* dump);
void Cls(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
void FillBlock(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t ch);
int16_t Center(const char* str);
// Scrolls the rectangle up (or down) by `lines` rows through the BIOS: the
// rows vacated at the bottom (top) are blanks in attr; `lines` at or above
// the rectangle's height clears it, 0 or less does nothing.  A rectangle
// reaching past the screen is cut at its edge.
void ScrollUp(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t lines);
void ScrollDown(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t lines);
// Shows display page `page` and makes it the one the library writes to and
// places the cursor on (VideoInfo.Page).  0, or -1 and nothing changed for
// a page the adapter in its mode lacks (the MDA has page 0 only; 80-column
// CGA modes 4 pages, 40-column 8; the EGA and later 8).
int16_t SetVideoPage(int16_t page);
// Gives every cell of a screen-dump array whose attribute is old_attr the
// attribute new_attr (the low bytes count); characters and row ends stay.
// Returns the number of cells changed; a null array changes nothing.
int16_t ChangeDumpColor(int16_t old_attr, int16_t new_attr, uint8_t* dump);
// A progress bar in attr at (row, col): `width` cells, the first
// width * percent / 100 of them (rounded down) full blocks (DBh), the rest
// light shade (B0h), then a blank and the percentage right-aligned in four
// cells (" 45%", "100%").  0, or -1 with nothing drawn for a width below
// 1, a percent outside 0 to 100, or a bar and percentage that leave the
// screen.
int16_t PercentBar(int16_t attr, int16_t row, int16_t col, int16_t width, int16_t percent);
void HideMouse(void);
void ShowMouse(void);

// ------------------------------------------------------------- text modes

void SetVideoMode(int16_t mode);
void InitVideo(void);
void SetVideo25(void);
void SetVideo28(void);
void SetVideo4350(void);

// ----------------------------------------------------------------- cursor

void SetCurPos(int16_t row, int16_t col);
int16_t GetCurLine(void);
int16_t GetCurCol(void);
void SetCurSize(uint16_t shape);
uint16_t GetCurSize(void);
void CursorOn(void);
void CursorOff(void);
void BigCursor(void);
int16_t PushCursor(void);
int16_t PopCursor(void);

// ------------------------------------ boxes, frames, lines and shadows
//
// Frame types 0-12: 0 double, 1 single, 2 double sides, 3 double top and
// bottom, 4 double top only, 5 blank, 6 solid, 7-9 light to dark shade,
// 10 full block, 11 asterisks, 12 set by SetUserBox / SetUserBoxLine.

void Box(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
// Fills the interior with spaces and draws the frame; grow: grow from the
// centre, sound: with a rising tone, shadow: cast a shadow.
void GSSBox(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t grow,
            int16_t sound, int16_t shadow);
// attr 0: keep the characters, darken them with the shadow colour (or, when
// that is 0, with colours derived from those underneath).
void Shadow(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
void SetShadowColor(int16_t attr);
// direction 0: to the right; any other value: downwards.
void DrawLine(int16_t attr, int16_t row, int16_t col, int16_t length, int16_t direction, int16_t ch);
// Vertical when row1 != row2 (in col1), else horizontal in row1; both ends
// get the junction characters of the frame type.
void DrawBoxLine(int16_t attr, int16_t type, int16_t row1, int16_t col1, int16_t row2, int16_t col2);
void SetUserBox(int16_t tl, int16_t tr, int16_t bl, int16_t br, int16_t top, int16_t bottom, int16_t left,
                int16_t right);
void SetUserBoxLine(int16_t left, int16_t right, int16_t top, int16_t bottom);
// Clears the screen in attr with effect 0 rings, 1 curtains, 2 blinds or
// 3 quadrants, waiting delay hundredths between steps; others do nothing.
void Dissolve(int16_t attr, int16_t effect, int16_t delay);

// ------------------------------------------ saved windows and messages

// toggle 0: save and clear -> 1; 1: restore -> 0; 0xFE: save only -> 0xFF;
// 0xFF: restore -> 0xFE; any other value: as 0, plus one.  The buffer holds
// (row2 - row1 + 1) * (col2 - col1 + 1) cells of character and attribute.
void Window(int16_t attr, int16_t row1, int16_t col1, int16_t row2, int16_t col2, uint8_t* toggle, void* buffer);

extern int16_t MessageRow;    // top row of the message box, initially 6
extern int16_t MessageCol;    // left column, -1 (the default) = centred
extern uint8_t MessageShadow; // nonzero: message boxes cast a shadow

void MessageOn(int16_t attr, const char* text);
void MessageOff(void);
void MessageShadowOn(void);
void MessageShadowOff(void);
// Not while a box is shown: MessageOff finds the area from these.
void MessageSetPosition(int16_t row, int16_t col);

#ifdef __cplusplus
}  // extern "C"
#endif
