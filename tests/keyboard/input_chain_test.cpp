// Reading keys: peek and wait mode, the idle function, the enhanced and
// standard forms of keys, the shift status and the extended-ASCII tables.
#include <gtest/gtest.h>

#include "machine.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

// The tests put keys into a simulated machine and read them back through KeyReady, which peeks,
// and GetKey, which waits and takes. A registered idle function runs when a peek finds nothing and
// repeatedly during a wait. EnhancedKeyboard switches later reads to the enhanced key forms, and
// the last tests cover the shift status and the extended-ASCII tables. The count below is shared
// by the tests that register CountIdle, and none of them sets it back to zero.
int g_idle_calls = 0;
void CountIdle() { ++g_idle_calls; }

TEST(KeyReady, PeeksWithoutTakingTheKey) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(KeyReady(), 0);
  pc.Key(K_F3);
  EXPECT_EQ(KeyReady(), K_F3);
  EXPECT_EQ(KeyReady(), K_F3);
  EXPECT_EQ(GetKey(), K_F3);
  EXPECT_EQ(KeyReady(), 0);
}

TEST(KeyReady, CallsTheIdleFunctionOnceWhenNothingWaits) {
  tazu::HeadlessMachine pc;
  MCR_RegisterBackF(CountIdle);
  EXPECT_EQ(KeyReady(), 0);
  EXPECT_EQ(g_idle_calls, 1);
  pc.Key(0x1E61);
  EXPECT_EQ(KeyReady(), 0x1E61);
  // With a key waiting, the peek returns it and leaves the idle function alone, so the count stays
  // at 1.
  EXPECT_EQ(g_idle_calls, 1);
  MCR_UnregisterBackF();
  EXPECT_EQ(KeyReady(), 0x1E61);
  // The key has to be taken first, so that the next peek finds nothing and would call an idle
  // function if one were still registered.
  GetKey();
  EXPECT_EQ(KeyReady(), 0);
  EXPECT_EQ(g_idle_calls, 1);
}

TEST(GetKey, CallsTheIdleFunctionWhileItWaits) {
  tazu::HeadlessMachine pc;
  MCR_RegisterBackF(CountIdle);
  pc.KeyAfter(100, K_ENTER);
  EXPECT_EQ(GetKey(), K_ENTER);
  // More than five calls show that the function runs again and again during the wait, not just
  // once at its start.
  EXPECT_GT(g_idle_calls, 5);
  EXPECT_GE(pc.Hundredths(), 100u);
}

TEST(GetKey, WithoutAnIdleFunctionWaitsInTheBios) {
  tazu::HeadlessMachine pc;
  pc.KeyAfter(250, K_ESC);
  EXPECT_EQ(GetKey(), K_ESC);
  EXPECT_GE(pc.Hundredths(), 250u);
}

// The idle function may read keys itself without the chain calling it
// again from inside.
int g_nested_depth = 0, g_max_depth = 0;
// The depth goes up on entry and down on exit. If the KeyReady call inside led back here, the
// second entry would record a maximum of 2.
void IdleThatPeeks() {
  g_max_depth = std::max(g_max_depth, ++g_nested_depth);
  KeyReady();
  --g_nested_depth;
}

TEST(GetKey, AnIdleFunctionThatReadsKeysDoesNotNest) {
  tazu::HeadlessMachine pc;
  MCR_RegisterBackF(IdleThatPeeks);
  pc.KeyAfter(30, 0x1071);
  EXPECT_EQ(GetKey(), 0x1071);
  EXPECT_EQ(g_max_depth, 1);
}

TEST(KeyReady, AZeroWordIsRemovedAndNeverDelivered) {
  tazu::HeadlessMachine pc;
  pc.CtrlBreak();
  // A zero word looks the same as no key to the caller. It has to leave the buffer here, or it
  // would stand in front of the key stored next.
  EXPECT_EQ(KeyReady(), 0);
  pc.Key(0x2C7A);
  EXPECT_EQ(GetKey(), 0x2C7A);
  pc.CtrlBreak();
  pc.KeyAfter(10, 0x2C7A);
  EXPECT_EQ(GetKey(), 0x2C7A);  // the wait goes on past the 0000h word
}

TEST(ClearKeyBuf, EmptiesTheTypeAheadBuffer) {
  tazu::HeadlessMachine pc;
  for (char c : std::string("several keys")) pc.Key(std::string(1, c));
  EXPECT_EQ(ClearKeyBuf(), 0);
  EXPECT_EQ(KeyReady(), 0);
}

// The keys as the keyboard stores them, and what each mode delivers.
struct FormCase {
  uint16_t stored, enhanced, standard;
};
// The grey keys and the keypad Enter have a form of their own only in enhanced mode and otherwise
// read as their plain counterparts. The last two rows are the same in both modes.
constexpr FormCase kForms[] = {
    {K_GREY_LEFT, K_GREY_LEFT, K_LEFT},
    {K_GREY_UP, K_GREY_UP, K_UP},
    {K_PAD_ENTER, K_PAD_ENTER, K_ENTER},
    {K_LEFT, K_LEFT, K_LEFT},
    {K_ENTER, K_ENTER, K_ENTER},
};

TEST(EnhancedKeyboard, SelectsTheGreyForms) {
  tazu::HeadlessMachine pc({"--keyboard=enhanced"});
  // Even on a machine with an enhanced keyboard the flag starts at 0, and the standard forms are
  // delivered until EnhancedKeyboard has been called.
  EXPECT_EQ(EnhancedKbd, 0);
  for (const FormCase& f : kForms) {
    pc.Key(f.stored);
    EXPECT_EQ(GetKey(), f.standard) << std::hex << f.stored << " before the test";
  }
  EXPECT_EQ(EnhancedKeyboard(), 1);
  EXPECT_EQ(EnhancedKbd, 1);
  for (const FormCase& f : kForms) {
    pc.Key(f.stored);
    EXPECT_EQ(KeyReady(), f.enhanced) << std::hex << f.stored;
    EXPECT_EQ(GetKey(), f.enhanced) << std::hex << f.stored;
  }
}

TEST(EnhancedKeyboard, AnOldKeyboardKeepsTheStandardFunctions) {
  tazu::HeadlessMachine pc({"--keyboard=standard"});
  EXPECT_EQ(EnhancedKeyboard(), 0);
  EXPECT_EQ(EnhancedKbd, 0);
  pc.Key(K_ENTER);
  EXPECT_EQ(GetKey(), K_ENTER);
}

TEST(KeyStatus, ReportsShiftAndToggleState) {
  tazu::HeadlessMachine pc;
  tazu::pc::QueueShiftState(0x02 | 0x04 | 0x40, 0x01, 0x00);  // left Shift, left Ctrl, Caps Lock
  tazu::pc::SafePoint();
  // 0x02, 0x04 and 0x40 add up to 0x46. Only the low byte is compared before the enhanced keyboard
  // is selected.
  EXPECT_EQ(KeyStatus() & 0xFF, 0x46);
  EnhancedKeyboard();
  EXPECT_EQ(KeyStatus(), 0x0146);  // bit 8: left Ctrl
}

// A key the chosen table does not translate comes back unchanged, so its result equals the key.
struct ExtCase {
  uint8_t set;
  uint16_t key, result;
};
// 0x1E61 is a plain "a" with the same scan code 1E as Alt+A, so both give 0x00A0. Set 200 gives
// the same result for Alt+Q as set 3.
constexpr ExtCase kExtCases[] = {
    {0, K_ALT_A, 0x00A0}, {0, 0x1E61, 0x00A0},  // only the scan code counts
    {0, K_ALT_X, K_ALT_X}, {0, K_ALT_2, 0x00A8}, {1, K_ALT_A, 0x0085},
    {1, K_ALT_9, 0x009D},  {2, K_ALT_1, 0x00C9}, {2, K_ALT_M, 0x00AF},
    {3, K_ALT_Q, 0x00E9},  {200, K_ALT_Q, 0x00E9}, {3, K_ENTER, K_ENTER},
};

TEST(GetExtendedAscii, TranslatesByTheScanCode) {
  tazu::HeadlessMachine pc;
  for (const ExtCase& c : kExtCases) {
    // The table is chosen through this global, not by an argument, so it must be set before each
    // call.
    ExtAsciiSet = c.set;
    EXPECT_EQ(GetExtendedAscii(c.key), c.result) << "table " << int(c.set) << " key " << std::hex << c.key;
  }
}

}  // namespace
