// The fixture of the pop-up tests: a machine on the adapter the test is
// run with, a patterned screen for the pop-up to cover and give back, the
// cursor shown at 3,4, and the screen as the pop-up showed it when it
// first waited for a key (g_seen).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "support/screen_snapshot.h"
#include "tazu.h"
#include "tazupc.h"

namespace tazu::test {

struct PopupTest : ::testing::TestWithParam<const char*> {
  HeadlessMachine pc{{GetParam()}};

  void SetUp() override {
    g_snap_pc = &pc;
    g_seen.reset();
    PatternScreen(pc);
    SetCurPos(3, 4);
    CursorOn();
    MCR_RegisterBackF(SeeOnce);
  }
  void TearDown() override { g_snap_pc = nullptr; }

  // Keys one after the other, a tenth of a second apart, from now on.
  void Keys(std::initializer_list<uint16_t> keys) {
    uint32_t t = 10;
    for (uint16_t k : keys) pc.KeyAfter(t += 10, k);
  }
};

// A row of a table of key runs and the answer they give.
struct KeyCase {
  std::initializer_list<uint16_t> keys;
  int16_t answer;
  const char* why;
};

}  // namespace tazu::test
