// The parts of FileBox3's detailed listing: one line an entry, and the
// order of the lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tazu/files.h"

namespace tazu::files {

// Writes the line of a found entry into out (room for 64 characters) with
// the columns of display and the date order; returns the bytes it takes in
// the line area: the text before the attribute column and 8 (the attribute
// text and the terminator, counted whether they are shown or not).
size_t FormatDirLine(char* out, const FindData& found, bool dir, int16_t display, int16_t date_order);

// In the line area each line's text comes after the entry's size (0 for a
// directory): the size sort compares the size itself, the text shows a
// large one rounded.
inline constexpr size_t kLineSizeBytes = sizeof(uint32_t);
inline uint32_t SizeOfLine(const char* line) {
  uint32_t size;
  std::memcpy(&size, line - kLineSizeBytes, sizeof size);
  return size;
}

// Sorts lines[0 .. count) by the key of sort (reverse with FB3_REVERSE);
// time_shown lets equal dates go on to the time column.
void SortDirLines(char** lines, uint16_t count, int16_t sort, int16_t date_order, bool time_shown);

// Which of the date column's three two-digit fields (0, 1, 2) holds the
// year, the month and the day in a date order (0, FB3_DMY or FB3_YMD).
struct DateFields {
  size_t year, month, day;
};
DateFields DateFieldsOf(int16_t date_order);

// The parent directory's name in a line.
inline constexpr char kParentDir[] = "PARENT-DIR";

}  // namespace tazu::files
