// The CRC-32 taken piece by piece, for a reader that checks a file as it
// reads it: start from FFFFFFFFh, add each piece, invert at the end.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tazu::util {
uint32_t Crc32Add(uint32_t crc, const uint8_t* data, size_t length);
}
