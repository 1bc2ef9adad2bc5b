// Conventional memory for the tests to move data through: a DOS block.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "pc.h"

inline uint16_t DosBlock(uint16_t paras) {
  tazu::pc::Regs r;
  r.ah = 0x48;
  r.bx = paras;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_FALSE(r.carry());
  return r.ax;
}
