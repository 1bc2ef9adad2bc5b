// TAZU function library 3.0: the public functions, records and codes.
//
// Conventions: attributes and characters are 16-bit integers of which the
// low byte counts; coordinates are 0-based rows and columns, rectangles
// given as row1, col1, row2, col2 with both corners inclusive; strings are
// 0-terminated code-page-437 text in which 0x0A starts a new line.
#pragma once

#include <cstdint>

// One header a family; each holds its family's functions, records and codes.
#include "tazu/video.h"  // video and screen output: state, writing, modes, cursor, boxes, windows
#include "tazu/keyboard.h"  // keys, keyboard status, macros, trap keys, idle functions
#include "tazu/mouse.h"  // mouse driver interface, event variables, MouseButton
#include "tazu/dialog.h"  // dialog messages, ScrollWindow, ListWindow, LineEditor, Fields2, tag lists, Calendar
#include "tazu/menu.h"  // Menu, MouseMenu, MenuSystem
#include "tazu/boxes.h"  // YesNo, ErrorBox, the interrupt traps
#include "tazu/files.h"  // DOS files and directories, listings, file selection boxes
#include "tazu/memory.h"  // expanded and extended memory
#include "tazu/time.h"  // clock, delays, stop-watch, sound, background functions
#include "tazu/util.h"  // number formatting and sorting
#include "tazu/runtime.h"  // the run-time's exit list
