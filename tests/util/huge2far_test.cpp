// Huge2Far: the same real-mode address with the largest segment.
#include <gtest/gtest.h>

#include "tazu.h"

namespace {

TEST(Huge2Far, Table) {
  struct Case {
    uint32_t huge, far;
  } cases[] = {
      {0x00000000, 0x00000000}, {0x12340005, 0x12340005}, {0x1234000F, 0x1234000F},
      {0x00000010, 0x00010000}, {0x0000FFFF, 0x0FFF000F}, {0x10000123, 0x10120003},
      {0x0FFF0010, 0x10000000},  // two forms of 10000h
      {0xFFFF000F, 0xFFFF000F},  // the last byte below 1 MB
      {0xF0000FFF, 0xF0FF000F},
      {0xFFFF0010, 0xFFFF0010},  // the high memory area keeps segment FFFFh
      {0xFFFFFFFF, 0xFFFFFFFF},  {0xF800FFF0, 0xFFFF8000},
  };
  for (const Case& c : cases) EXPECT_EQ(Huge2Far(c.huge), c.far) << std::hex << c.huge;
}

TEST(Huge2Far, KeepsTheLinearAddress) {
  for (uint32_t seg = 0; seg <= 0xFFFF; seg += 0x0FFF)
    for (uint32_t off : {0u, 1u, 0x7FFFu, 0xFFF0u, 0xFFFFu}) {
      uint32_t far = Huge2Far(seg << 16 | off);
      EXPECT_EQ((far >> 16) * 16 + (far & 0xFFFF), seg * 16 + off);
      EXPECT_TRUE((far & 0xFFFF) < 16 || (far >> 16) == 0xFFFF);
    }
}

}  // namespace
