// YesNo, ErrorBox, the interrupt traps.
#pragma once

#include <cstdint>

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
void YesNoShadowOn();
void YesNoShadowOff();

// --------------------------------------------------- interrupt traps

// Ctrl-C and Ctrl-Break presses since the program last cleared it.
extern uint8_t BreakCount;
// 0 after a critical error answered with Retry, 1 after any other answer;
// the file functions read and reset it.
extern uint16_t Int24Failed;

// Ctrl-Break and Ctrl-C only count up BreakCount (INT 1Bh is put back at
// exit).
void TrapInt23();
// DOS critical errors are answered by the critical-error box.
void TrapInt24();
// The video BIOS's character and string output (09h, 0Ah, 0Eh, 13h) does
// nothing until the program ends.
void TrapInt10();
