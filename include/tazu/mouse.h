// Mouse driver interface and event variables.
#pragma once

#include "tazu/language.h"
#include "tazu/runtime.h"

#ifdef __cplusplus
extern "C" {
#endif

// -------------------------------------------------------- event variables
// Written by the event routine at interrupt time, in text cells (0-based).
// Reading one is a safe point (see runtime.h); programs may write 0 into
// MSE_LPress to acknowledge a press.

extern IsrSharedWord MSE_LpX;          // column of the latest left press
extern IsrSharedWord MSE_LpY;          // row of the latest left press
extern IsrSharedWord MSE_LrX;          // column of the latest left release
extern IsrSharedWord MSE_LrY;          // row of the latest left release
extern IsrSharedWord MSE_RpX;          // column of the latest right press
extern IsrSharedWord MSE_RpY;          // row of the latest right press
extern IsrSharedWord MSE_RrX;          // column of the latest right release
extern IsrSharedWord MSE_RrY;          // row of the latest right release
extern IsrSharedWord MSE_LPress;       // 1 from a left press until its release
extern IsrSharedWord MSE_RPress;       // 1 from a right press until its release
extern IsrSharedWord MSE_LRel;         // 1 from a left release until the next press
extern IsrSharedWord MSE_RRel;         // 1 from a right release until the next press
extern IsrSharedWord MSE_Move;         // 1 when the latest event moved the mouse
extern IsrSharedWord MSE_MoveX;        // column at the latest movement
extern IsrSharedWord MSE_MoveY;        // row at the latest movement
extern IsrSharedWord MSE_DoubleClick;  // 1 when the latest left press was a double click

#ifndef __cplusplus
#define MSE_LpX (*SharedWord(&MSE_LpX))
#define MSE_LpY (*SharedWord(&MSE_LpY))
#define MSE_LrX (*SharedWord(&MSE_LrX))
#define MSE_LrY (*SharedWord(&MSE_LrY))
#define MSE_RpX (*SharedWord(&MSE_RpX))
#define MSE_RpY (*SharedWord(&MSE_RpY))
#define MSE_RrX (*SharedWord(&MSE_RrX))
#define MSE_RrY (*SharedWord(&MSE_RrY))
#define MSE_LPress (*SharedWord(&MSE_LPress))
#define MSE_RPress (*SharedWord(&MSE_RPress))
#define MSE_LRel (*SharedWord(&MSE_LRel))
#define MSE_RRel (*SharedWord(&MSE_RRel))
#define MSE_Move (*SharedWord(&MSE_Move))
#define MSE_MoveX (*SharedWord(&MSE_MoveX))
#define MSE_MoveY (*SharedWord(&MSE_MoveY))
#define MSE_DoubleClick (*SharedWord(&MSE_DoubleClick))
#endif

// Low word of the BIOS tick counter at the latest left press.
extern uint16_t LastLeftTick;

// ---------------------------------------------------------- driver calls

// 1 when a driver is installed (the INT 33h vector is set and is no IRET).
int16_t CheckMouse(void);
// With a driver: puts ResetMouse on the exit list and, if that worked,
// resets the driver, installs the event routine and shows the cursor when
// `show` is non-zero.  Returns 1 with a driver (even when the exit list was
// full), else 0.
int16_t InitMouse(int16_t show);
void ResetMouse(void);
void SetMousePos(int16_t col, int16_t row);
void SetVerLimit(int16_t first_row, int16_t last_row);
void SetHorLimit(int16_t first_col, int16_t last_col);
// The cursor shows `ch` in the cell's colours ANDed with 0x75, XORed with 0x0E.
void SetMouseCur(int16_t ch);
// The cursor keeps the cell's character and inverts its colours.
void ResetMouseCur(void);
// Clears the event variables and installs the event routine.
void SetMouseIsr(void);
// The driver stops calling the event routine.
void DisableMouse(void);

#ifdef __cplusplus
}  // extern "C"
#endif
