// The mouse functions against a stand-in driver: what they ask of INT 33h,
// and how the event routine keeps the MSE_ variables.
#include <gtest/gtest.h>

#include "mouse/fake_driver.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::DriverCall;
using tazu::test::FakeMouseDriver;

constexpr uint16_t kMoved = 0x01, kLeftDown = 0x02, kLeftUp = 0x04, kRightDown = 0x08, kRightUp = 0x10;

void SetTick(uint16_t low) { tazu::pc::SetBda16(0x6C, low); }

// The stand-in driver takes the place of the machine's own.
struct MouseTest : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga", "--no-mouse"}};
  FakeMouseDriver driver;
};

TEST_F(MouseTest, InitMouseResetsInstallsAndShows) {
  EXPECT_EQ(InitMouse(1), 1);
  EXPECT_EQ(MousePresent, 1);
  ASSERT_EQ(driver.calls.size(), 3u);
  EXPECT_EQ(driver.calls[0].ax, 0x00);
  EXPECT_EQ(driver.calls[1].ax, 0x0C);
  EXPECT_EQ(driver.calls[1].cx, 0x001F);
  EXPECT_EQ(driver.calls[2].ax, 0x01);
  EXPECT_TRUE(tazu::pc::IsRoutine(driver.routine));
}

TEST_F(MouseTest, InitMouseWithAFullExitListLeavesTheDriverAlone) {
  while (AtExit([] {}) == 0) {
  }
  EXPECT_EQ(InitMouse(1), 1);
  EXPECT_EQ(MousePresent, 1);
  EXPECT_TRUE(driver.calls.empty());
}

TEST_F(MouseTest, EachInitMouseAddsAnExitEntry) {
  int free_entries = 0;
  InitMouse(0);
  InitMouse(0);
  while (AtExit([] {}) == 0) ++free_entries;
  EXPECT_EQ(free_entries, kExitListSize - 2);
}

TEST_F(MouseTest, DriverCallsScaleCellsToPixels) {
  InitMouse(0);
  driver.calls.clear();
  SetMousePos(10, 5);
  SetVerLimit(1, 23);
  SetHorLimit(2, 77);
  SetMouseCur('X');
  ResetMouseCur();
  DisableMouse();
  std::vector<DriverCall> expected = {
      {0x04, 0, 80, 40},     {0x08, 0, 8, 184},        {0x07, 0, 16, 616},
      {0x0A, 0, 0x7500, 0x0E58}, {0x0A, 0, 0x77FF, 0x7700}, {0x0C, 0, 0, 0},
  };
  EXPECT_EQ(driver.calls, expected);
}

TEST_F(MouseTest, FortyColumnsDoubleTheColumnScale) {
  SetVideoMode(1);
  InitMouse(0);
  driver.calls.clear();
  SetMousePos(10, 5);
  ASSERT_EQ(driver.calls.size(), 1u);
  EXPECT_EQ(driver.calls[0].cx, 160);
  EXPECT_EQ(driver.calls[0].dx, 40);
  driver.Event(kMoved, 160, 40);
  EXPECT_EQ(MSE_MoveX, 10);
  EXPECT_EQ(MSE_MoveY, 5);
}

TEST_F(MouseTest, EventRoutineKeepsPressesReleasesAndMovement) {
  InitMouse(0);
  driver.Event(kMoved, 160, 40);  // column 20, row 5
  EXPECT_EQ(MSE_Move, 1);
  EXPECT_EQ(MSE_MoveX, 20);
  EXPECT_EQ(MSE_MoveY, 5);

  driver.Event(kLeftDown, 165, 47);  // pixels inside the same cell
  EXPECT_EQ(MSE_Move, 0);
  EXPECT_EQ(MSE_LPress, 1);
  EXPECT_EQ(MSE_LpX, 20);
  EXPECT_EQ(MSE_LpY, 5);

  driver.Event(kMoved | kLeftUp, 240, 80);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(MSE_LRel, 1);
  EXPECT_EQ(MSE_LrX, 30);
  EXPECT_EQ(MSE_LrY, 10);
  EXPECT_EQ(MSE_Move, 1);

  driver.Event(kRightDown, 8, 16);
  EXPECT_EQ(MSE_RPress, 1);
  EXPECT_EQ(MSE_RpX, 1);
  EXPECT_EQ(MSE_RpY, 2);
  driver.Event(kRightUp, 16, 24);
  EXPECT_EQ(MSE_RPress, 0);
  EXPECT_EQ(MSE_RRel, 1);
  EXPECT_EQ(MSE_RrX, 2);
  EXPECT_EQ(MSE_RrY, 3);

  driver.Event(kLeftDown, 0, 0);
  EXPECT_EQ(MSE_LRel, 0);
  EXPECT_EQ(LastLeftTick, tazu::pc::Bda16(0x6C));
}

// Two left presses: the first at `first` in cell (col1, row 3), the second
// at `second` in cell (col2, row 3).
struct ClickCase {
  const char* what;
  uint16_t first, second;
  uint16_t col1, col2;
  bool double_click;
};

constexpr ClickCase kClickCases[] = {
    {"10 ticks apart, same cell", 100, 110, 4, 4, true},
    {"18 ticks apart", 100, 118, 4, 4, true},
    {"19 ticks apart", 100, 119, 4, 4, false},
    {"one cell apart", 100, 110, 4, 5, false},
    {"in the same tick", 100, 100, 4, 4, false},
    {"counter wrapped, 8 ticks by the rule", 0xFFFA, 3, 4, 4, true},
    {"counter wrapped, new tick above 18", 0xFFF0, 19, 4, 4, false},
};

TEST_F(MouseTest, DoubleClickRule) {
  InitMouse(0);
  for (const ClickCase& c : kClickCases) {
    SCOPED_TRACE(c.what);
    driver.Event(kMoved, 600, 160);  // elsewhere, to start afresh
    SetTick(c.first);
    driver.Event(kLeftDown, uint16_t(c.col1 * 8), 24);
    EXPECT_EQ(MSE_DoubleClick, 0);
    driver.Event(kLeftUp, uint16_t(c.col1 * 8), 24);
    SetTick(c.second);
    driver.Event(kLeftDown, uint16_t(c.col2 * 8), 24);
    EXPECT_EQ(MSE_DoubleClick, c.double_click ? 1 : 0);
    driver.Event(kLeftUp, uint16_t(c.col2 * 8), 24);
  }
}

TEST_F(MouseTest, MovementAndARightPressClearTheDoubleClick) {
  InitMouse(0);
  for (uint16_t clearing : {kMoved, kRightDown}) {
    driver.Event(kMoved, 600, 160);
    SetTick(200);
    driver.Event(kLeftDown, 32, 24);
    SetTick(205);
    driver.Event(kLeftDown, 32, 24);
    ASSERT_EQ(MSE_DoubleClick, 1);
    driver.Event(clearing, 32, 24);
    EXPECT_EQ(MSE_DoubleClick, 0);
  }
}

TEST_F(MouseTest, SetMouseIsrClearsTheEventWordsButNotTheTick) {
  InitMouse(0);
  SetTick(300);
  driver.Event(kMoved | kLeftDown | kRightDown, 80, 80);
  SetMouseIsr();
  for (int16_t word : {int16_t(MSE_LpX), int16_t(MSE_LpY), int16_t(MSE_RpX), int16_t(MSE_LPress),
                       int16_t(MSE_RPress), int16_t(MSE_Move), int16_t(MSE_MoveX), int16_t(MSE_MoveY)})
    EXPECT_EQ(word, 0);
  EXPECT_EQ(LastLeftTick, 300);
}

TEST_F(MouseTest, ABusyLoopOnAnEventWordSeesALaterPress) {
  InitMouse(0);
  driver.EventAt(tazu::pc::Now() + tazu::pc::PitFromHundredths(30), kLeftDown, 80, 16);
  uint64_t start = pc.Hundredths();
  while (!MSE_LPress) {
  }
  EXPECT_GE(pc.Hundredths() - start, 30u);
  EXPECT_EQ(MSE_LpX, 10);
}

TEST_F(MouseTest, WaitKeyMouseFlushesTypedKeysAndReturnsZeroOnAClick) {
  InitMouse(0);
  pc.Key(K_ENTER);
  pc.Key(K_ESC);
  MSE_LPress = 1;  // a press nobody acknowledged: cleared first
  driver.EventAt(tazu::pc::Now() + tazu::pc::PitFromHundredths(20), kLeftDown, 8, 8);
  EXPECT_EQ(WaitKeyMouse(), 0);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(KeyReady(), 0);  // Enter and Esc were flushed
}

TEST_F(MouseTest, WaitKeyMouseReturnsAKeyTypedWhileItWaits) {
  InitMouse(0);
  pc.Key('x');
  pc.KeyAfter(20, K_F2);
  EXPECT_EQ(WaitKeyMouse(), K_F2);
  EXPECT_EQ(KeyReady(), 0);
}

TEST(NoMouseDriver, EveryFunctionDoesNothingAndTheWordsStayZero) {
  tazu::HeadlessMachine pc({"--no-mouse"});
  tazu::pc::QueueMouse(5, 5, tazu::pc::kMouseLeft);
  EXPECT_EQ(CheckMouse(), 0);
  EXPECT_EQ(InitMouse(1), 0);
  SetMouseIsr();
  SetMousePos(3, 3);
  ResetMouse();
  EXPECT_EQ(MousePresent, 0);
  pc.KeyAfter(100, K_ENTER);
  EXPECT_EQ(WaitKeyMouse(), K_ENTER);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(MSE_DoubleClick, 0);
}

TEST(NoMouseDriver, ANullVectorIsNoDriver) {
  tazu::HeadlessMachine pc({"--no-mouse"});
  tazu::pc::SetVector(0x33, tazu::pc::FarPtr{});
  EXPECT_EQ(CheckMouse(), 0);
}

}  // namespace
