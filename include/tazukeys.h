// Key values: 16-bit words as the BIOS keyboard service returns them, scan
// code high and character low.  Extended keys have character 0x00; in
// enhanced mode the grey cursor-pad keys carry 0xE0 instead, and keypad
// Enter arrives as 0xE00D.  Keys are never normalised: code that accepts a
// cursor key compares both forms (K_UP and K_GREY_UP).
#pragma once

#include "tazu/language.h"

// ------------------------------------------------------------ plain keys

TAZU_CONST(uint16_t, K_ESC = 0x011B);
TAZU_CONST(uint16_t, K_ENTER = 0x1C0D);
TAZU_CONST(uint16_t, K_PAD_ENTER = 0xE00D);  // keypad Enter, enhanced mode
TAZU_CONST(uint16_t, K_TAB = 0x0F09);
TAZU_CONST(uint16_t, K_SHIFT_TAB = 0x0F00);
TAZU_CONST(uint16_t, K_BACKSPACE = 0x0E08);
TAZU_CONST(uint16_t, K_SPACE = 0x3920);
TAZU_CONST(uint16_t, K_MINUS = 0x0C2D);
TAZU_CONST(uint16_t, K_PLUS = 0x0D2B);      // Shift and the = key
TAZU_CONST(uint16_t, K_PAD_MINUS = 0x4A2D);
TAZU_CONST(uint16_t, K_PAD_PLUS = 0x4E2B);

// ------------------------------------------- cursor and editing keys
// Each with its grey form of enhanced mode.

TAZU_CONST(uint16_t, K_UP = 0x4800, K_GREY_UP = 0x48E0);
TAZU_CONST(uint16_t, K_DOWN = 0x5000, K_GREY_DOWN = 0x50E0);
TAZU_CONST(uint16_t, K_LEFT = 0x4B00, K_GREY_LEFT = 0x4BE0);
TAZU_CONST(uint16_t, K_RIGHT = 0x4D00, K_GREY_RIGHT = 0x4DE0);
TAZU_CONST(uint16_t, K_PGUP = 0x4900, K_GREY_PGUP = 0x49E0);
TAZU_CONST(uint16_t, K_PGDN = 0x5100, K_GREY_PGDN = 0x51E0);
TAZU_CONST(uint16_t, K_HOME = 0x4700, K_GREY_HOME = 0x47E0);
TAZU_CONST(uint16_t, K_END = 0x4F00, K_GREY_END = 0x4FE0);
TAZU_CONST(uint16_t, K_INS = 0x5200, K_GREY_INS = 0x52E0);
TAZU_CONST(uint16_t, K_DEL = 0x5300, K_GREY_DEL = 0x53E0);
TAZU_CONST(uint16_t, K_CTRL_LEFT = 0x7300, K_GREY_CTRL_LEFT = 0x73E0);
TAZU_CONST(uint16_t, K_CTRL_RIGHT = 0x7400, K_GREY_CTRL_RIGHT = 0x74E0);
TAZU_CONST(uint16_t, K_CTRL_HOME = 0x7700, K_GREY_CTRL_HOME = 0x77E0);
TAZU_CONST(uint16_t, K_CTRL_END = 0x7500, K_GREY_CTRL_END = 0x75E0);
TAZU_CONST(uint16_t, K_CTRL_PGUP = 0x8400, K_GREY_CTRL_PGUP = 0x84E0);
TAZU_CONST(uint16_t, K_CTRL_PGDN = 0x7600, K_GREY_CTRL_PGDN = 0x76E0);

// -------------------------------------------------------- function keys
// F1-F10 are scan codes 3Bh-44h; Shift 54h-5Dh, Ctrl 5Eh-67h, Alt 68h-71h.

TAZU_CONST(uint16_t, K_F1 = 0x3B00, K_F2 = 0x3C00, K_F3 = 0x3D00, K_F4 = 0x3E00, K_F5 = 0x3F00);
TAZU_CONST(uint16_t, K_F6 = 0x4000, K_F7 = 0x4100, K_F8 = 0x4200, K_F9 = 0x4300, K_F10 = 0x4400);
TAZU_CONST(uint16_t, K_F11 = 0x8500, K_F12 = 0x8600);
TAZU_CONST(uint16_t, K_SHIFT_F1 = 0x5400);
TAZU_CONST(uint16_t, K_CTRL_F1 = 0x5E00);
TAZU_CONST(uint16_t, K_ALT_F1 = 0x6800);

// F-key n (1-10), plain and with a shift key.
TAZU_INLINE uint16_t K_Fn(int n) { return (uint16_t)((0x3B + n - 1) << 8); }
TAZU_INLINE uint16_t K_SHIFT_Fn(int n) { return (uint16_t)((0x54 + n - 1) << 8); }
TAZU_INLINE uint16_t K_CTRL_Fn(int n) { return (uint16_t)((0x5E + n - 1) << 8); }
TAZU_INLINE uint16_t K_ALT_Fn(int n) { return (uint16_t)((0x68 + n - 1) << 8); }

// ------------------------------------------------------- Alt combinations
// Alt and a letter: the letter's scan code with character 0.

TAZU_CONST(uint16_t, K_ALT_Q = 0x1000, K_ALT_W = 0x1100, K_ALT_E = 0x1200, K_ALT_R = 0x1300);
TAZU_CONST(uint16_t, K_ALT_T = 0x1400, K_ALT_Y = 0x1500, K_ALT_U = 0x1600, K_ALT_I = 0x1700);
TAZU_CONST(uint16_t, K_ALT_O = 0x1800, K_ALT_P = 0x1900);
TAZU_CONST(uint16_t, K_ALT_A = 0x1E00, K_ALT_S = 0x1F00, K_ALT_D = 0x2000, K_ALT_F = 0x2100);
TAZU_CONST(uint16_t, K_ALT_G = 0x2200, K_ALT_H = 0x2300, K_ALT_J = 0x2400, K_ALT_K = 0x2500);
TAZU_CONST(uint16_t, K_ALT_L = 0x2600);
TAZU_CONST(uint16_t, K_ALT_Z = 0x2C00, K_ALT_X = 0x2D00, K_ALT_C = 0x2E00, K_ALT_V = 0x2F00);
TAZU_CONST(uint16_t, K_ALT_B = 0x3000, K_ALT_N = 0x3100, K_ALT_M = 0x3200);

// Alt and the top row: 1-9, 0, - and = are 0x7800 to 0x8300.
TAZU_CONST(uint16_t, K_ALT_1 = 0x7800, K_ALT_2 = 0x7900, K_ALT_3 = 0x7A00, K_ALT_4 = 0x7B00);
TAZU_CONST(uint16_t, K_ALT_5 = 0x7C00, K_ALT_6 = 0x7D00, K_ALT_7 = 0x7E00, K_ALT_8 = 0x7F00);
TAZU_CONST(uint16_t, K_ALT_9 = 0x8000, K_ALT_0 = 0x8100, K_ALT_MINUS = 0x8200, K_ALT_EQUAL = 0x8300);

// The character and the scan code of a key word.
TAZU_INLINE uint8_t KeyChar(uint16_t key) { return (uint8_t)(key & 0xFF); }
TAZU_INLINE uint8_t KeyScan(uint16_t key) { return (uint8_t)(key >> 8); }
