// YesNo, DialogBox, ErrorBox, the interrupt traps.
#pragma once

#include "tazu/language.h"
#include "tazu/runtime.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------------ YesNo

// The library-wide settings of the YES/NO box.
extern int16_t YNRow;            // top row of the box (6)
extern int16_t YNCol;            // left column, -1 = centred
extern const char* YNYesText;    // the YES caption
extern const char* YNNoText;     // the NO caption
extern int16_t YNYesCol;         // caption columns from the box's left column
extern int16_t YNNoCol;
extern uint16_t YNYesKey;        // hot keys, compared with the scan-code byte only
extern uint16_t YNNoKey;
extern int16_t YNShadow;         // nonzero: the box casts a shadow
extern const uint16_t YNExitKeys[4];  // Enter, keypad Enter, Esc

// Asks a yes-or-no question: 1 for YES, 0 for NO.  initial 1 starts on YES.
int16_t YesNo(int16_t attr, int16_t hiAttr, int16_t initial, const char* message);
void YNSetPosition(int16_t row, int16_t col);
void YN_SetUserLang(const char* yesText, int16_t yesCol, uint16_t yesKey, const char* noText, int16_t noCol,
                    uint16_t noKey);
void YesNoShadowOn(void);
void YesNoShadowOff(void);

// -------------------------------------------------------------- DialogBox

// A message and a row of buttons in a double-framed box centred on the
// screen: the message's lines (a newline starts one) centred one under
// the other, a blank row, then the buttons, the captions as given (the
// buttons, a null pointer after the last), two columns apart and centred.
// The first button starts active.  Enter or a click on a button chooses
// it; the arrows, Tab and Shift-Tab move between the buttons (wrapping);
// the first letter or digit of a caption chooses its button, with or
// without Alt.  The screen under the box (and its shadow) and the cursor
// come back as they were.  Answers the chosen button's index (0 the
// first), -1 for Esc, or NO_ITEMS (-2), drawing nothing, when there is no
// button or the box would not fit on the screen.
int16_t DialogBox(int16_t attr, int16_t hiAttr, const char* message, const char* const* buttons);

extern int16_t DBShadow;  // nonzero: the dialog box casts a shadow (off)
void DialogBoxShadowOn(void);
void DialogBoxShadowOff(void);

// --------------------------------------------------------------- ErrorBox

// One entry of an error table: a code and its message (a newline starts a
// new line); a table ends with code 0.
typedef struct ErrorEntry ErrorEntry;
struct ErrorEntry {
  int16_t Code;
  const char* Message;
};

extern const ErrorEntry* EBUserTable;  // the program's table, searched first (null)
extern uint8_t EBColor;                // the whole box (0x70)
extern uint8_t EBShadow;
extern const char* EBPressText;        // "Press any key to continue..."
extern const char* EBUnknownText;      // "Unknown Error # ", followed by the code

// Shows the message for an error code and waits for a key or a click.
void ErrorBox(int16_t code);
void InitUserError(const ErrorEntry* table);
void SetErrorBoxColor(int16_t attr);
void ErrorShadowOn(void);
void ErrorShadowOff(void);
void EB_SetUserLang(const char* pressText, const char* unknownText);

// --------------------------------------------------- interrupt traps

// Ctrl-C and Ctrl-Break presses since the program last cleared it (the
// break routine counts it up at interrupt time; reading it is a safe point).
extern IsrSharedByte BreakCount;
#ifndef __cplusplus
#define BreakCount (*SharedByte(&BreakCount))
#endif
// 0 after a critical error answered with Retry, 1 after any other answer;
// the file functions read and reset it.
extern uint16_t Int24Failed;

// Ctrl-Break and Ctrl-C only count up BreakCount (INT 1Bh is put back at
// exit).
void TrapInt23(void);
// DOS critical errors are answered by the critical-error box.
void TrapInt24(void);
// The video BIOS's character and string output (09h, 0Ah, 0Eh, 13h) does
// nothing until the program ends.
void TrapInt10(void);

// The critical-error box.  Its message table: a DOS critical-error code and
// its message, ended by a null message; the entry at position 9 is the
// printer's message, the one at position 10 the message for other codes.
typedef struct I24Message I24Message;
struct I24Message {
  uint16_t Code;
  const char* Text;
};
extern const char* I24RetryText;    // "\xF0 RETRY \xF0"
extern const char* I24CancelText;   // "\xF0 CANCEL \xF0"
extern uint8_t I24RetryCol;         // caption columns from the box's left edge (6, 21)
extern uint8_t I24CancelCol;
extern uint16_t I24RetryKey;        // hot keys, compared by scan-code byte (R, C)
extern uint16_t I24CancelKey;
extern const I24Message* I24Messages;
extern int16_t I24Color;            // the box (0x0F)
extern int16_t I24HiColor;          // the current button (0x70)
extern int16_t I24Shadow;
extern const uint16_t I24ExitKeys[4];  // Enter, keypad Enter, Esc

void I24_SetUserLang(const char* retryText, int16_t retryCol, uint16_t retryKey, const char* cancelText,
                     int16_t cancelCol, uint16_t cancelKey, const I24Message* messages);
void SetInt24Colors(int16_t attr, int16_t hiAttr);
void Int24ShadowOn(void);
void Int24ShadowOff(void);

#ifdef __cplusplus
}  // extern "C"
#endif
