// The CRC-32 of zip and PNG: the standard check values.
#include <gtest/gtest.h>

#include <string>

#include "tazu.h"

namespace {

struct Case {
  std::string bytes;
  uint32_t crc;
};

TEST(Crc32, GivesTheStandardCheckValues) {
  const Case cases[] = {
      {"", 0x00000000},
      {"a", 0xE8B7BE43},
      {"123456789", 0xCBF43926},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339},
      {std::string("\0", 1), 0xD202EF8D},
      {std::string(4, '\xFF'), 0xFFFFFFFF},
      {std::string(32, '\0'), 0x190A55AD},
  };
  for (const Case& c : cases) EXPECT_EQ(Crc32(c.bytes.data(), uint32_t(c.bytes.size())), c.crc) << c.bytes;
}

TEST(Crc32, ANullPointerCountsAsNoBytes) { EXPECT_EQ(Crc32(nullptr, 10), 0u); }

}  // namespace
