// A demonstration's long texts are tables of lines; this writes one, a line
// a row from (row, col).
#pragma once

#include <cstdint>
#include <span>

#include "tazu.h"

inline void WriteLines(int16_t attr, int16_t row, int16_t col, std::span<const char* const> lines) {
  for (const char* line : lines) WriteScreen(attr, row++, col, line);
}
