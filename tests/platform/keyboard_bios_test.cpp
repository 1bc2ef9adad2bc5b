// The type-ahead buffer and the standard and enhanced keyboard functions.
#include <gtest/gtest.h>

#include "machine.h"
#include "pc.h"
#include "tazupc.h"

using tazu::pc::Regs;

namespace {

Regs Call(uint8_t ah) {
  Regs r;
  r.ah = ah;
  tazu::pc::Interrupt(0x16, r);
  return r;
}

struct FormCase {
  uint16_t stored;
  uint16_t enhanced;  // what 10h returns
  uint16_t standard;  // what 00h returns, 0 = the key is dropped
};

class Forms : public testing::TestWithParam<FormCase> {};

TEST_P(Forms, StandardFunctionsSeeTheOldKeyboardsKeys) {
  const FormCase& c = GetParam();
  {
    tazu::HeadlessMachine pc;
    pc.Key(c.stored);
    EXPECT_EQ(Call(0x11).ax, c.enhanced);
    EXPECT_EQ(Call(0x10).ax, c.enhanced);
  }
}

TEST_P(Forms, StandardRead) {
  const FormCase& c = GetParam();
  tazu::HeadlessMachine pc;
  pc.Key(c.stored);
  pc.Key(0x1E61);  // 'a' behind it
  EXPECT_EQ(Call(0x00).ax, c.standard ? c.standard : 0x1E61);
}

INSTANTIATE_TEST_SUITE_P(Keys, Forms,
                         testing::Values(FormCase{0x48E0, 0x48E0, 0x4800},   // grey Up
                                         FormCase{0x4BE0, 0x4BE0, 0x4B00},   // grey Left
                                         FormCase{0xE00D, 0xE00D, 0x1C0D},   // keypad Enter
                                         FormCase{0xE02F, 0xE02F, 0x352F},   // keypad /
                                         FormCase{0x8500, 0x8500, 0},        // F11
                                         FormCase{0x8D00, 0x8D00, 0},        // Ctrl+Up
                                         FormCase{0x1AF0, 0x1A00, 0},        // Alt+[
                                         FormCase{0x1E61, 0x1E61, 0x1E61},   // a
                                         FormCase{0x4800, 0x4800, 0x4800})); // keypad Up

TEST(KeyboardBios, BufferTakesFifteenKeysAndRefusesMore) {
  tazu::HeadlessMachine pc;
  for (int i = 0; i < 16; ++i) pc.Key(uint16_t(0x1E00 | ('a' + i)));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Call(0x00).al, 'a' + i);
  EXPECT_TRUE(Call(0x01).zero());  // the sixteenth was refused
}

TEST(KeyboardBios, PeekLeavesTheKeyAndReportsEmptiness) {
  tazu::HeadlessMachine pc;
  EXPECT_TRUE(Call(0x01).zero());
  pc.Key(0x011B);
  Regs r = Call(0x01);
  EXPECT_FALSE(r.zero());
  EXPECT_EQ(r.ax, 0x011B);
  EXPECT_EQ(Call(0x00).ax, 0x011B);
  EXPECT_TRUE(Call(0x01).zero());
}

TEST(KeyboardBios, ReadWaitsForAKeyThatArrivesLater) {
  tazu::HeadlessMachine pc;
  pc.KeyAfter(150, 0x1C0D);
  EXPECT_EQ(Call(0x00).ax, 0x1C0D);
  EXPECT_GE(pc.Hundredths(), 150u);
  EXPECT_LT(pc.Hundredths(), 160u);
}

TEST(KeyboardBios, CtrlBreakEmptiesTheBufferAndCallsInt1B) {
  tazu::HeadlessMachine pc;
  int breaks = 0;
  tazu::pc::SetVector(0x1B, tazu::pc::RegisterRoutine([&](Regs&) { ++breaks; }));
  pc.Key(0x1E61);
  pc.CtrlBreak();
  EXPECT_EQ(breaks, 1);
  EXPECT_EQ(pc.Bda8(0x71) & 0x80, 0x80);
  Regs r = Call(0x01);
  EXPECT_FALSE(r.zero());
  EXPECT_EQ(r.ax, 0x0000);
}

TEST(KeyboardBios, ShiftStatusFromTheDataArea) {
  tazu::HeadlessMachine pc;
  tazu::pc::QueueShiftState(0x42, 0x01, 0x04);  // Caps on + left Shift; left Ctrl; right Ctrl
  tazu::pc::SafePoint();
  Regs s = Call(0x02), e = Call(0x12);
  EXPECT_EQ(s.al, 0x42);
  EXPECT_EQ(e.al, 0x42);
  EXPECT_EQ(e.ah, 0x05);  // left Ctrl (bit 0), right Ctrl (bit 2)
  EXPECT_EQ(s.ah, e.ah);
}

// A modifier held through the machine's interface: the shift flags show
// it, and a key pressed meanwhile gets the combination's word.
TEST(KeyboardBios, HeldModifiersMakeTheCombinationsWord) {
  tazu::HeadlessMachine pc;
  struct Case {
    const char* modifier;
    uint8_t flag;  // 0040:0017
    uint16_t word;
  } cases[] = {{"lalt", 0x08, 0x2F00}, {"rshift", 0x01, 0x2F56}, {"lctrl", 0x04, 0x2F16}};
  for (const Case& c : cases) {
    pc.Hold(c.modifier);
    EXPECT_EQ(Call(0x02).al, c.flag) << c.modifier;
    pc.Key("v");
    EXPECT_EQ(Call(0x10).ax, c.word) << c.modifier;
    pc.Free(c.modifier);
    EXPECT_EQ(Call(0x02).al, 0) << c.modifier;
  }
  pc.Hold("lctrl");
  pc.Key("1");  // Ctrl+1 has no word: nothing is stored
  EXPECT_TRUE(Call(0x11).zero());
  EXPECT_THROW(pc.Hold("shift"), std::invalid_argument);
}

TEST(KeyboardBios, AStandardKeyboardsBiosLacksTheEnhancedFunctions) {
  tazu::HeadlessMachine pc({"--keyboard=standard"});
  EXPECT_EQ(pc.Bda8(0x96) & 0x10, 0);
  pc.Key(0x48E0);
  Regs r = Call(0x10);
  EXPECT_EQ(r.ax, 0x1000);  // unchanged: no such function
  EXPECT_EQ(Call(0x02).ah, 0x02);
  EXPECT_EQ(Call(0x00).ax, 0x4800);
}

}  // namespace
