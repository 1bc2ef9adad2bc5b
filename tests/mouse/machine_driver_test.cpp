// The mouse functions with the machine's own driver: presses and movement
// as the host reports them reach the MSE_ variables.
#include <gtest/gtest.h>

#include "machine.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::pc::kMouseLeft;
using tazu::pc::kMouseRight;

void Mouse(int col, int row, uint8_t buttons) {
  tazu::pc::QueueMouse(col, row, buttons);
  tazu::pc::SafePoint();
}

TEST(MachineDriver, IsFoundAndFeedsTheEventWords) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(InitMouse(0), 1);
  Mouse(30, 12, 0);
  EXPECT_EQ(MSE_Move, 1);
  EXPECT_EQ(MSE_MoveX, 30);
  EXPECT_EQ(MSE_MoveY, 12);
  Mouse(30, 12, kMouseLeft);
  EXPECT_EQ(MSE_LPress, 1);
  EXPECT_EQ(MSE_LpX, 30);
  EXPECT_EQ(MSE_LpY, 12);
  Mouse(31, 12, 0);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(MSE_LRel, 1);
  EXPECT_EQ(MSE_LrX, 31);
  Mouse(31, 12, kMouseRight);
  EXPECT_EQ(MSE_RPress, 1);
  EXPECT_EQ(MSE_RpX, 31);
}

TEST(MachineDriver, TwoQuickClicksInOneCellAreADoubleClick) {
  tazu::HeadlessMachine pc;
  InitMouse(0);
  Mouse(10, 5, kMouseLeft);
  Mouse(10, 5, 0);
  pc.Wait(30);  // a few ticks
  Mouse(10, 5, kMouseLeft);
  EXPECT_EQ(MSE_DoubleClick, 1);
  Mouse(10, 5, 0);
  pc.Wait(150);  // more than a second
  Mouse(10, 5, kMouseLeft);
  EXPECT_EQ(MSE_DoubleClick, 0);
}

TEST(MachineDriver, FortyColumnModesCountWideCells) {
  tazu::HeadlessMachine pc;
  SetVideoMode(1);
  InitMouse(0);
  Mouse(10, 5, kMouseLeft);
  EXPECT_EQ(MSE_LpX, 10);
  EXPECT_EQ(MSE_LpY, 5);
  SetMousePos(20, 7);
  tazu::pc::Regs r;
  r.ax = 0x03;  // the driver's position, in its pixels
  tazu::pc::Interrupt(0x33, r);
  EXPECT_EQ(r.cx, 320);
  EXPECT_EQ(r.dx, 56);
}

TEST(MachineDriver, ResetMouseAtTheEndRemovesTheEventRoutine) {
  tazu::HeadlessMachine pc;
  RunWithExitList([]() -> int { return InitMouse(0); });
  Mouse(40, 10, kMouseLeft);
  EXPECT_EQ(MSE_LPress, 0);
}

TEST(MachineDriver, WaitKeyMouseEndsOnAClick) {
  tazu::HeadlessMachine pc;
  InitMouse(1);
  pc.Key(0x1C0D);
  EXPECT_EQ(KeyReady(), 0x1C0D);
  MSE_LPress = 0;
  tazu::pc::QueueMouse(3, 3, kMouseLeft);  // delivered at the first safe point inside
  EXPECT_EQ(WaitKeyMouse(), 0);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(KeyReady(), 0);
}

}  // namespace
