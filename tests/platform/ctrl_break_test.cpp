// Ctrl-Break from the keyboard BIOS through DOS's INT 1Bh and INT 23h.
#include <gtest/gtest.h>

#include "ctrl_break.h"
#include "machine.h"
#include "tazupc.h"

namespace tazu::pc {
namespace {

int g_calls = 0;

FarPtr Counter(bool carry) {
  return carry ? RegisterRoutine([](Regs& r) { ++g_calls; r.set_carry(true); })
               : RegisterRoutine([](Regs&) { ++g_calls; });
}

TEST(CtrlBreak, BiosStoresAnEmptyWordAndDosNotesIt) {
  HeadlessMachine pc;
  pc.Type("abc");
  pc.CtrlBreak();
  // The buffer was emptied and holds the 0000h word; the break bit is set.
  EXPECT_EQ(pc.Bda16(0x1C) - pc.Bda16(0x1A), 2);
  EXPECT_EQ(pc.Bda16(pc.Bda16(0x1A)), 0x0000);
  EXPECT_TRUE(pc.Bda8(0x71) & 0x80);
  EXPECT_TRUE(CtrlBreakPending());
}

TEST(CtrlBreak, DefaultInt23EndsTheProgram) {
  HeadlessMachine pc;
  CheckCtrlBreak();  // nothing pending: nothing happens
  pc.CtrlBreak();
  try {
    CheckCtrlBreak();
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, kBreakExitCode);
  }
  EXPECT_FALSE(CtrlBreakPending());
}

// INT 21h 0Bh says whether a key waits, and acts on a pending break.
TEST(CtrlBreak, DosInputStatusTellsOfAKeyAndEndsOnABreak) {
  HeadlessMachine pc;
  auto status = [] {
    Regs r;
    r.ah = 0x0B;
    Interrupt(0x21, r);
    return r.al;
  };
  EXPECT_EQ(status(), 0x00);
  pc.Type("a");
  EXPECT_EQ(status(), 0xFF);
  pc.CtrlBreak();
  EXPECT_THROW(status(), ProgramEnd);
}

// A program that waits for a key by asking 0Bh over and over is a loop of
// polls: time passes and the key comes.
TEST(CtrlBreak, DosInputStatusLoopWaitsForTheKey) {
  HeadlessMachine pc;
  pc.KeyAfter(20, 0x1E61);
  int rounds = 0;
  for (;;) {
    Regs r;
    r.ah = 0x0B;
    Interrupt(0x21, r);
    if (r.al == 0xFF || ++rounds == 100000) break;
  }
  EXPECT_LT(rounds, 100000);
  EXPECT_GE(Now(), PitFromHundredths(20));
}

TEST(CtrlBreak, ProgramsInt23DecidesWithTheCarryFlag) {
  HeadlessMachine pc;
  g_calls = 0;
  SetVector(0x23, Counter(false));
  pc.CtrlBreak();
  CheckCtrlBreak();
  EXPECT_EQ(g_calls, 1);
  CheckCtrlBreak();  // once per break
  EXPECT_EQ(g_calls, 1);

  SetVector(0x23, Counter(true));
  pc.CtrlBreak();
  EXPECT_THROW(CheckCtrlBreak(), ProgramEnd);
  EXPECT_EQ(g_calls, 2);
}

TEST(CtrlBreak, ProgramsInt1BLeavesDosNothingToDo) {
  HeadlessMachine pc;
  g_calls = 0;
  SetVector(0x1B, Counter(false));
  pc.CtrlBreak();
  pc.CtrlBreak();
  EXPECT_EQ(g_calls, 2);
  EXPECT_FALSE(CtrlBreakPending());
  CheckCtrlBreak();  // the default INT 23h is not called
}

}  // namespace
}  // namespace tazu::pc
