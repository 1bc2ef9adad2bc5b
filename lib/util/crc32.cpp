// The CRC-32 of zip and PNG, bit by bit: the files it guards are small.
#include "util/crc32.h"

#include "tazu/util.h"

namespace tazu::util {

uint32_t Crc32Add(uint32_t crc, const uint8_t* data, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return crc;
}

}  // namespace tazu::util

uint32_t Crc32(const void* data, uint32_t length) {
  if (data == nullptr) return 0;
  return ~tazu::util::Crc32Add(0xFFFFFFFF, static_cast<const uint8_t*>(data), length);
}
