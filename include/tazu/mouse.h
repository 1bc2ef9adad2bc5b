// Mouse driver interface, event variables, MouseButton.
#pragma once

#include <cstdint>

// ------------------------------------------------------------ MouseButton

// An on-screen push button, driven by the dialog messages INIT, DRAW,
// ACTIVE, MOUSE_CHECK and RESET.
struct MBData {
  int16_t NormalColor;       // caption and frame while not active
  int16_t ReverseColor;      // while active
  int16_t UpperRow;          // the mouse-sensitive area (and frame), inclusive
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;
  int16_t TextRow;           // where the caption starts
  int16_t TextCol;
  const char* Text;          // the caption
  int16_t Frame;             // nonzero: DRAW frames the area
  int16_t Active;            // 1 while the button is the active one
  const uint16_t* ExitKeys;  // keys ending ACTIVE, ended by 0
  uint16_t Key;              // the key that last ended ACTIVE
};

// MouseButton's default exit keys (Esc, keypad Enter, Enter, Tab,
// Shift-Tab), ended by 0.
extern const uint16_t MouseButtonExitKeys[6];

int16_t MouseButton(int16_t msg, MBData* mb);
