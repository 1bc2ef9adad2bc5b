// Where the file functions keep what they hand DOS by address: a path, the
// find record DOS searches with, and a transfer buffer for reads and
// writes, all in the program's data segment.
#pragma once

#include <cstdint>

#include "pc.h"

namespace tazu::files {

inline constexpr pc::FarPtr kPathBuffer{0x0000, pc::kProgramDataSeg};  // 128 bytes
inline constexpr uint16_t kPathMax = 127;
inline constexpr pc::FarPtr kFindBuffer{0x0080, pc::kProgramDataSeg};  // 43 bytes
inline constexpr pc::FarPtr kTransferBuffer{0x0100, pc::kProgramDataSeg};
inline constexpr uint16_t kTransferSize = 0x8000;

// Copies a path into the path buffer (cut to kPathMax characters).
pc::FarPtr PutPath(const char* path);
// A path DOS cannot take: null, or longer than kPathMax.  The functions
// that check it refuse such a path with 3 (path not found) instead of
// cutting it.
bool RefusedPath(const char* path);
inline constexpr int16_t kRefusedPath = 3;

// Reads or writes length bytes at the file's pointer, in pieces that one
// DOS call takes: 0, or the first result of ReadFile / WriteFile that was
// not.
int16_t ReadPieces(int16_t handle, uint8_t* buffer, uint32_t length);
int16_t WritePieces(int16_t handle, const uint8_t* buffer, uint32_t length);

}  // namespace tazu::files
