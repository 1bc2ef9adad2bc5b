// The mouse driver through INT 33h, on a headless machine.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "machine.h"
#include "mouse_driver.h"
#include "tazupc.h"

namespace tazu::pc {
namespace {

Regs Mouse(uint16_t fn, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = fn;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  Interrupt(0x33, r);
  return r;
}

uint16_t Cell(int row, int col, int columns = 80) { return Peek16(0xB800, uint16_t((row * columns + col) * 2)); }
void SetCell(int row, int col, uint16_t v) { Poke16(0xB800, uint16_t((row * 80 + col) * 2), v); }

struct Call {
  uint16_t ax, bx, cx, dx, tick;
};
std::vector<Call> g_calls;

void InstallRoutine(uint16_t mask) {
  FarPtr routine = RegisterRoutine([](Regs& r) { g_calls.push_back({r.ax, r.bx, r.cx, r.dx, Bda16(0x6C)}); });
  Regs r;
  r.ax = 0x0C;
  r.cx = mask;
  r.es = routine.seg;
  r.dx = routine.off;
  Interrupt(0x33, r);
}

void Event(int col, int row, uint8_t buttons) {
  QueueMouse(col, row, buttons);
  SafePoint();
}

TEST(MouseDriver, VectorPointsAtTheDriverAndResetAnswersTwoButtons) {
  HeadlessMachine pc;
  FarPtr v = GetVector(0x33);
  EXPECT_EQ(v, kMouseDriverEntry);
  EXPECT_NE(Peek8(v.seg, v.off), 0xCF);
  EXPECT_EQ(std::memcmp(RealPtr(v.seg, 0x0A), "MS$MOUSE", 8), 0);  // the device header's name

  Regs r = Mouse(0x00);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 2);
  r = Mouse(0x03);
  EXPECT_EQ(r.cx, 320);  // the centre cell, hidden
  EXPECT_EQ(r.dx, 96);
  EXPECT_EQ(r.bx, 0);
  EXPECT_EQ(Cell(12, 40), 0x0720);
}

TEST(MouseDriver, WithoutMouseTheVectorIsAnIret) {
  HeadlessMachine pc({"--no-mouse"});
  FarPtr v = GetVector(0x33);
  EXPECT_EQ(Peek8(v.seg, v.off), 0xCF);
  EXPECT_EQ(Mouse(0x00).ax, 0);  // nobody answers
  QueueMouse(1, 1, kMouseLeft);
  EXPECT_EQ(PendingMouseEvents(), 0u);
}

TEST(MouseDriver, HideCounterDecidesWhenTheCursorShows) {
  HeadlessMachine pc;
  Mouse(0x00);
  Mouse(0x04, 0, 80, 40);  // column 10, row 5
  EXPECT_EQ(Cell(5, 10), 0x0720);
  Mouse(0x01);
  EXPECT_EQ(Cell(5, 10), 0x7020);  // default cursor: the cell's colours inverted
  Mouse(0x01);                     // shown already: the count stays at 0
  Mouse(0x02);
  EXPECT_EQ(Cell(5, 10), 0x0720);
  Mouse(0x02);
  Mouse(0x01);
  EXPECT_EQ(Cell(5, 10), 0x0720);  // two hides need two shows
  Mouse(0x01);
  EXPECT_EQ(Cell(5, 10), 0x7020);
}

TEST(MouseDriver, SoftwareTextCursorMasksAndTheCellUnderIt) {
  HeadlessMachine pc;
  Mouse(0x00);
  SetCell(5, 10, 0x1F41);  // 'A', white on blue
  SetCell(5, 11, 0x1F42);
  Mouse(0x0A, 0, 0x7500, 0x0E18);  // show character 18h, attribute AND 75h XOR 0Eh
  Mouse(0x04, 0, 80, 40);
  Mouse(0x01);
  EXPECT_EQ(Cell(5, 10), 0x1B18);
  // Moving puts the saved cell back and draws at the new place.
  Event(11, 5, 0);
  EXPECT_EQ(Cell(5, 10), 0x1F41);
  EXPECT_EQ(Cell(5, 11), 0x1B18);
  // A write under the shown cursor is lost when it moves on: programs
  // hide the cursor around their writes.
  SetCell(5, 11, 0x0758);
  Event(12, 5, 0);
  EXPECT_EQ(Cell(5, 11), 0x1F42);
  Mouse(0x02);
  SetCell(5, 12, 0x0759);
  Mouse(0x01);
  Mouse(0x02);
  EXPECT_EQ(Cell(5, 12), 0x0759);
}

TEST(MouseDriver, LimitsClampThePointer) {
  HeadlessMachine pc;
  Mouse(0x00);
  Mouse(0x07, 0, 160, 80);  // columns 10-20, given the wrong way round
  Mouse(0x08, 0, 8, 184);   // rows 1-23
  Regs r = Mouse(0x03);
  EXPECT_EQ(r.cx, 160);  // the centre was outside: pulled in
  EXPECT_EQ(r.dx, 96);
  Event(79, 24, 0);
  r = Mouse(0x03);
  EXPECT_EQ(r.cx, 160);
  EXPECT_EQ(r.dx, 184);
  Event(0, 0, 0);
  r = Mouse(0x03);
  EXPECT_EQ(r.cx, 80);
  EXPECT_EQ(r.dx, 8);
  Mouse(0x04, 0, 1000, 3);
  r = Mouse(0x03);
  EXPECT_EQ(r.cx, 160);
  EXPECT_EQ(r.dx, 8);
}

TEST(MouseDriver, EventRoutineGetsEventBitsButtonsAndPixels) {
  HeadlessMachine pc;
  g_calls.clear();
  Mouse(0x00);
  InstallRoutine(0x1F);
  Event(10, 5, kMouseLeft);  // moved and pressed at once
  Event(10, 5, 0);
  Event(3, 7, kMouseRight);
  Event(4, 7, kMouseRight);  // a drag
  Event(4, 7, 0);
  Event(4, 7, kMouseMiddle);  // no middle button on this mouse
  ASSERT_EQ(g_calls.size(), 5u);
  const uint16_t want[5][4] = {
      {kMouseMoved | kMouseLeftDown, 1, 80, 40},
      {kMouseLeftUp, 0, 80, 40},
      {kMouseMoved | kMouseRightDown, 2, 24, 56},
      {kMouseMoved, 2, 32, 56},
      {kMouseRightUp, 0, 32, 56},
  };
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g_calls[i].ax, want[i][0]) << i;
    EXPECT_EQ(g_calls[i].bx, want[i][1]) << i;
    EXPECT_EQ(g_calls[i].cx, want[i][2]) << i;
    EXPECT_EQ(g_calls[i].dx, want[i][3]) << i;
  }
  // The mask selects; function 0Ch with CX = 0 stops the calls.
  g_calls.clear();
  InstallRoutine(kMouseLeftDown);
  Event(20, 5, 0);
  Event(20, 5, kMouseLeft);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].ax, kMouseLeftDown);
  Mouse(0x0C, 0, 0, 0);
  Event(20, 5, 0);
  Event(20, 5, kMouseLeft);
  EXPECT_EQ(g_calls.size(), 1u);
  // Reset removes the routine.
  InstallRoutine(0x1F);
  Mouse(0x00);
  Event(30, 5, 0);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST(MouseDriver, EventsComeAtTheirTickForDoubleClickTiming) {
  HeadlessMachine pc;
  g_calls.clear();
  Mouse(0x00);
  InstallRoutine(kMouseLeftDown);
  Event(10, 5, kMouseLeft);
  uint16_t first = Bda16(0x6C);
  Event(10, 5, 0);
  pc.Wait(55);  // about ten ticks
  Event(10, 5, kMouseLeft);
  ASSERT_EQ(g_calls.size(), 2u);
  // The routine reads the tick word of the moment the button went down.
  EXPECT_EQ(g_calls[0].tick, first);
  EXPECT_EQ(g_calls[1].tick, Bda16(0x6C));
  EXPECT_NEAR(uint16_t(g_calls[1].tick - g_calls[0].tick), 10, 1);
}

TEST(MouseDriver, FortyColumnModesHaveSixteenPixelCells) {
  HeadlessMachine pc;
  Regs v;
  v.ax = 0x0001;  // 40 x 25 colour
  Interrupt(0x10, v);
  g_calls.clear();
  Mouse(0x00);
  InstallRoutine(0x1F);
  Event(10, 3, 0);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].cx, 160);
  EXPECT_EQ(g_calls[0].dx, 24);
  Mouse(0x01);
  EXPECT_EQ(Cell(3, 10, 40) >> 8, 0x70);
  Event(39, 24, 0);
  Regs r = Mouse(0x03);
  EXPECT_EQ(r.cx, 624);
  EXPECT_EQ(r.dx, 192);
}

TEST(MouseDriver, ModeSetDoesNotGetTheOldCellBack) {
  HeadlessMachine pc;
  Mouse(0x00);
  SetCell(12, 40, 0x1F41);
  Mouse(0x01);
  Regs v;
  v.ax = 0x0003;
  Interrupt(0x10, v);  // clears the screen under the shown cursor
  Mouse(0x00);
  EXPECT_EQ(Cell(12, 40), 0x0720);
}

TEST(MouseDriver, ButtonCountsMotionCountersAndOtherFunctions) {
  HeadlessMachine pc;
  Mouse(0x00);
  Event(10, 5, kMouseLeft);
  Event(10, 5, 0);
  Event(12, 6, kMouseLeft);
  Regs r = Mouse(0x05, 0);  // left presses
  EXPECT_EQ(r.ax, 1);       // held now
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 96);
  EXPECT_EQ(r.dx, 48);
  EXPECT_EQ(Mouse(0x05, 0).bx, 0);  // counted since the last call
  r = Mouse(0x06, 0);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 80);
  EXPECT_EQ(Mouse(0x05, 1).bx, 0);  // right: never pressed

  // 8 mickeys per 8 pixels across, 16 down; from the centre (40,12).
  r = Mouse(0x0B);
  EXPECT_EQ(int16_t(r.cx), (96 - 320));
  EXPECT_EQ(int16_t(r.dx), (48 - 96) * 2);
  EXPECT_EQ(Mouse(0x0B).cx, 0);

  // Swapping event routines returns the old one.
  Regs s;
  s.ax = 0x14;
  s.cx = 0x02;
  s.es = 0x1234;
  s.dx = 0x5678;
  Interrupt(0x33, s);
  EXPECT_EQ(s.cx, 0);
  s = Regs();
  s.ax = 0x14;
  Interrupt(0x33, s);
  EXPECT_EQ(s.cx, 0x02);
  EXPECT_EQ(s.es, 0x1234);
  EXPECT_EQ(s.dx, 0x5678);

  r = Mouse(0x24);
  EXPECT_EQ(r.bh, 6);
  EXPECT_EQ(Mouse(0x21).ax, 0xFFFF);
}

TEST(MouseDriver, ConditionalOffHidesInsideTheRegion) {
  HeadlessMachine pc;
  Mouse(0x00);
  Mouse(0x01);
  EXPECT_EQ(Cell(12, 40), 0x7020);
  Regs r;
  r.ax = 0x10;
  r.cx = 0;
  r.dx = 0;
  r.si = 200;
  r.di = 50;
  Interrupt(0x33, r);  // the cursor is outside
  EXPECT_EQ(Cell(12, 40), 0x7020);
  r.ax = 0x10;
  r.si = 400;
  r.di = 100;
  Interrupt(0x33, r);
  EXPECT_EQ(Cell(12, 40), 0x0720);
}

}  // namespace
}  // namespace tazu::pc
