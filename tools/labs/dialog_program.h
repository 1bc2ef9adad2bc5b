// What the dialog test programs share: their desk and colours, and the
// names of the return codes for their status lines.
#pragma once

#include <cstdint>

#include "tazu.h"

inline const char* ResultName(int16_t code) {
  switch (code) {
    case OK: return "OK";
    case EXIT_KEY: return "EXIT_KEY";
    case MOUSE_EVENT: return "MOUSE_EVENT";
    case BUFFER_END: return "BUFFER_END";
    case BUFFER_BEGIN: return "BUFFER_BEGIN";
    case ILLEGAL_KEY: return "ILLEGAL_KEY";
    case BUFFER_FULL: return "BUFFER_FULL";
    case ILLEGAL_POSITION: return "ILLEGAL_POSITION";
    case NEW_POSITION: return "NEW_POSITION";
    case MOUSE_SELECT: return "MOUSE_SELECT";
    case MOUSE_INSIDE: return "MOUSE_INSIDE";
    case NEW_MOUSEPOS: return "NEW_MOUSEPOS";
    case BLOCK_MARK: return "BLOCK_MARK";
    case NOTHING_TO_DELETE: return "NOTHING_TO_DELETE";
    case NO_ITEMS: return "NO_ITEMS";
    default: return "?";
  }
}

// The colours of a test program, for a colour or a monochrome screen.
struct DeskColors {
  int16_t desk, normal, reverse, tagged;
};

// Hides the cursor, starts the mouse, clears the screen to the desk and
// writes the header line.
inline DeskColors OpenDesk(const char* header) {
  bool colour = Video() == 0xB800;
  DeskColors c{int16_t(colour ? 0x17 : 0x07), int16_t(colour ? 0x1F : 0x07), int16_t(colour ? 0x4F : 0x70),
               int16_t(colour ? 0x1E : 0x0F)};
  CursorOff();
  InitMouse(1);
  YesNoShadowOn();
  FillBlock(c.desk, 0, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1), 0xB1);
  WriteScreenLen(c.reverse, 0, 0, VideoInfo.Columns, header);
  return c;
}
