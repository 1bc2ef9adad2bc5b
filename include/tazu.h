// TAZU function library 3.0: the public functions, records and codes.
//
// Conventions: attributes and characters are 16-bit integers of which the
// low byte counts; coordinates are 0-based rows and columns, rectangles
// given as row1, col1, row2, col2 with both corners inclusive; strings are
// 0-terminated code-page-437 text in which 0x0A starts a new line.
//
// The headers are C (C99 and later) and C++: a C program includes them as
// they are and links with cc (pkg-config --libs tazu, or the CMake target
// tazu::tazu), a C++ program the same with c++.  Every function has C
// linkage under its own name; C++ also gets the default arguments and
// overloads noted at each function, and the namespaced helpers.
#pragma once

#include "tazu/language.h"

// One header a family; each holds its family's functions, records and codes.
#include "tazu/video.h"  // video and screen output: state, writing, modes, cursor, boxes, windows
#include "tazu/keyboard.h"  // keys, keyboard status, macros, trap keys, idle functions
#include "tazu/mouse.h"  // mouse driver interface, event variables
#include "tazu/dialog.h"  // dialog messages, MouseButton, ScrollWindow, ListWindow, LineEditor, Fields2, tag lists, Calendar
#include "tazu/menu.h"  // Menu, MouseMenu, MenuSystem
#include "tazu/boxes.h"  // YesNo, ErrorBox, the interrupt traps
#include "tazu/files.h"  // DOS files and directories, macro files, listings, file selection boxes
#include "tazu/memory.h"  // expanded and extended memory
#include "tazu/time.h"  // clock, date, delays, stop-watch, sound, background functions
#include "tazu/util.h"  // number formatting and sorting
#include "tazu/runtime.h"  // the run-time's exit list

// ------------------------------------------------- programs from the PC
//
// A program written for the PC builds here with few changes, but these.
//
// int is 32 bits and long 64 (on 64-bit Linux), where they were 16 and 32:
// the library's records use int16_t, uint16_t and int32_t, and a record of
// the program's own that is written to a file or laid over the library's
// must use them too.  Records are aligned as the compiler aligns them; one
// that must keep the PC's packing needs #pragma pack(push, 1).
//
// far, near and huge mean nothing: every pointer is a plain pointer.  A
// program that still spells them defines TAZU_FAR_POINTERS before it
// includes tazu.h, which makes the three words empty macros.
//
// There is no memory at B800:0000 to write to, no interrupt to call or
// hook (int86, setvect), no dos.h, bios.h or conio.h: the screen, the
// keyboard, the mouse, the files and the clock are the library's
// functions, which run on the virtual PC.
//
// main starts the program's own routine on the virtual PC with
// PC_RunProgram (tazupc.h), which also reads the command line of the
// virtual PC (--adapter, --headless --script, ...).  exit() ends the
// program as it did (tazupc.h says how).
//
// Texts hold code-page-437 bytes: a character above 127 is written as an
// escape ("\xC4"), since the source file is no longer read in code page
// 437.
//
// The constants are enumeration constants in C, of type int: sizeof K_ESC
// is the size of an int, not of the key word.
//
// The variables that interrupt routines keep (the MSE_ words, BreakCount)
// are read and written as plain variables, but in C each use is a call
// (runtime.h): they are not objects to declare again.

#if defined(TAZU_FAR_POINTERS) && !defined(far)
#define far
#define near
#define huge
#endif
