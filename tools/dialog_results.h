// The names of the dialog return codes, for the test programs' status lines.
#pragma once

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
