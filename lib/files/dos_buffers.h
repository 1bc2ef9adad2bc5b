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

// DOS's code for a path it cannot take.
inline constexpr int16_t kPathNotFound = 3;
// What GetFileSize answers (DOS's invalid function) for a file of 2 GB or
// more, whose end the file pointer cannot reach.
inline constexpr int16_t kPointerPast2GB = 1;

// Whether a path fits the path buffer (a null one does not).  One that
// does not is refused with kPathNotFound before DOS sees it, as DOS
// refuses it: cut to fit, it would name another file.
bool PathFits(const char* path);

// A DOS call that takes a path in DS:DX (open, create, the searches, and
// whatever else names a file), with their result: 0, the DOS code, or -1
// after a critical error; the critical-error flag is reset.  A path that
// does not fit gives kPathNotFound and no call.
int16_t PathCall(pc::Regs& r, const char* path);

// Reads or writes length bytes at the file's pointer, in pieces that one
// DOS call takes: 0, or the first result of ReadFile / WriteFile that was
// not.
int16_t ReadPieces(int16_t handle, uint8_t* buffer, uint32_t length);
int16_t WritePieces(int16_t handle, const uint8_t* buffer, uint32_t length);

}  // namespace tazu::files
