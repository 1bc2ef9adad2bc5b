// The DOS memory arena: conventional memory from kDosArenaSeg up to 640 KB,
// handed out in paragraphs behind 16-byte memory control blocks (INT 21h
// functions 48h allocate, 49h free, 4Ah resize).
#pragma once

#include <cstdint>

namespace tazu::pc {

// DOS error codes of the memory functions.
inline constexpr uint16_t kDosArenaTrashed = 7;     // memory control blocks destroyed
inline constexpr uint16_t kDosNoMemory = 8;         // insufficient memory
inline constexpr uint16_t kDosBadBlock = 9;         // invalid memory block address

// The owner word of the blocks the program allocates (its PSP segment).
inline constexpr uint16_t kProgramPsp = 0x0FF0;

// Lays out one free block over the whole arena and installs 48h, 49h, 4Ah.
void BootDosMemory();

}  // namespace tazu::pc
