// The Macros demonstration gives the keyboard back as it found it: no trap
// keys, no idle function, no macros, and the START/STOP key a plain key.
#include <gtest/gtest.h>

#include <string>

#include "demo/keyboard/macros.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

// Keys at given times: through the two introductions, a recording of "hi"
// under Alt-A, its replay, and Enter in the field.
void RecordAndLeave(tazu::HeadlessMachine& pc) {
  const uint16_t keys[] = {K_ENTER, K_ENTER, K_F10, K_ALT_A, 0x2368, 0x1769, K_F10, K_ALT_A, K_ENTER};
  uint32_t at = 300;
  for (uint16_t key : keys) pc.KeyAfter(at += 100, key);
}

TEST(MacrosDemo, LeavesNoTrapIdleFunctionOrMacroBehind) {
  tazu::HeadlessMachine pc;
  RecordAndLeave(pc);
  MacrosDemo();
  EXPECT_EQ(pc.Text(3, 0, 7), "  hihi ");
  EXPECT_EQ(MCR_MacroExist(K_ALT_A), 0);
  EXPECT_EQ(pc.CursorShape(), "hidden");
  // F1, Ctrl+F1 and F10 now reach the program as keys; the idle function
  // no longer writes the scrolled message.
  WriteScreen(0x07, 23, 21, "untouched");
  for (uint16_t key : {K_F1, K_CTRL_F1, K_F10}) {
    pc.Key(key);
    EXPECT_EQ(GetKey(), key);
  }
  // With macros on again, as the next visit has them, no trap is left.
  MCR_MacroEnable();
  for (uint16_t key : {K_F1, K_CTRL_F1}) {
    pc.Key(key);
    EXPECT_EQ(GetKey(), key);
  }
  pc.Wait(100);
  EXPECT_EQ(KeyReady(), 0);
  EXPECT_EQ(pc.Text(23, 21, 9), "untouched");
}

TEST(MacrosDemo, ASecondVisitStartsWithoutTheFirstVisitsMacros) {
  tazu::HeadlessMachine pc;
  RecordAndLeave(pc);
  MacrosDemo();
  // Alt-A is free again: the same recording is taken, not refused.
  uint32_t now = uint32_t(pc.Hundredths());
  const uint16_t keys[] = {K_ENTER, K_ENTER, K_F10, K_ALT_A, 0x2C7A, K_F10, K_ALT_A, K_ENTER};
  uint32_t at = now + 300;
  for (uint16_t key : keys) pc.KeyAfter(at += 100, key);
  MacrosDemo();
  EXPECT_EQ(pc.Text(3, 0, 5), "  zz ");
}

}  // namespace
