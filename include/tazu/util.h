// Number formatting and sorting.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// Writes value in decimal with a thousands separator ("-1,234,567") into
// buffer, which must hold 15 characters; returns buffer.
char* Bin2Ascii(int32_t value, char* buffer);
// Sets the separator that later Bin2Ascii calls write (default ',').
void SetBin2AsciiDel(int16_t ch);

// Sorts count elements of size bytes; compare(a, b) returns a negative
// number, 0 or a positive number for a before, equal to or after b.
// Returns -1 (nothing done) when count is below 2 or no scratch element
// could be allocated, else 0.  A Shell sort (gaps 1, 4, 13, 40, ...):
// O(n^1.5) comparisons at worst.  In the passes of gaps above 1 an
// element moves down only past elements that compare(them, it) puts after
// it (positive); in the last pass, of gap 1, past those that compare(it,
// them) puts it before (negative).  So sorted input and equal elements
// stay as they are, and a comparison that never answers positive leaves
// the whole order to that last pass, which keeps equal elements in order.
int16_t ShellSort(void* array, uint16_t count, uint16_t size, int (*compare)(const void*, const void*));
// Sorts a null-terminated array of string pointers alphabetically, case
// ignored for A-Z; only the pointers move, as ShellSort moves elements.
// Returns 0.
int16_t SortPointers(char** array);

// ------------------------------------------------------------ check sums

// The CRC-32 of length bytes from data, as zip and PNG compute it (ISO-HDLC:
// the reflected polynomial EDB88320h, starting from and finally inverted
// with FFFFFFFFh), so "123456789" gives CBF43926h.  No bytes, or a null
// pointer, give 0.  A file format keeps it beside its contents so that a
// reader can tell a whole file from a damaged one.
uint32_t Crc32(const void* data, uint32_t length);

// ------------------------------------------------------------ far pointers
//
// A real-mode address where the library takes one as a number (the
// conventional-memory side of XMSMoveData): the segment in the high word,
// the offset in the low.  A huge pointer is one whose offset may have grown
// past 15 by arithmetic.

// The same address with the largest segment that reaches it, so that its
// offset is 0 to 15 and as much as possible can follow it in the segment.
// An address in the high memory area (above FFFFFh, reached through
// segment FFFFh) keeps segment FFFFh and an offset of 10h or more.
uint32_t Huge2Far(uint32_t huge);

#ifdef __cplusplus
}  // extern "C"
#endif
