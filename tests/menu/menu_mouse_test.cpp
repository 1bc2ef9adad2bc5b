// MenuSystem driven by the mouse and by Alt alone: presses on the bar,
// drags into a pull-down, presses on and off the open box, and the tap on
// Alt with the setting on and off.
#include <gtest/gtest.h>

#include <functional>

#include "demo/main_menu.h"
#include "headless/virtual_host.h"
#include "machine.h"
#include "support/screen_fixture.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using screen_test::Pattern;
using screen_test::Snapshot;

constexpr uint16_t kAltV = 0x2F00, kEnter = 0x1C0D, kEsc = 0x011B;
constexpr uint8_t kLeft = tazu::pc::kMouseLeft, kNone = 0;

// Runs fn once some hundredths of virtual time have passed.
void After(uint32_t hundredths, std::function<void()> fn) {
  auto& host = dynamic_cast<tazu::host::VirtualHost&>(tazu::pc::CurrentHost());
  host.Schedule(host.Now() + tazu::pc::PitFromHundredths(hundredths), std::move(fn));
}

void MouseAfter(uint32_t hundredths, int col, int row, uint8_t buttons) {
  After(hundredths, [=] { tazu::pc::QueueMouse(col, row, buttons); });
}

// Alt held (left Alt) or let go.
void AltAfter(uint32_t hundredths, bool down) {
  After(hundredths, [=] { tazu::pc::QueueShiftState(down ? 0x08 : 0, down ? 0x02 : 0, 0); });
}

class MenuMouseTest : public ::testing::Test {
 protected:
  tazu::HeadlessMachine pc;

  void SetUp() override {
    Pattern(pc);
    InitMouse(0);  // the event routine in, the cursor hidden
    SetShadowColor(0x08);
    MenuSystem(MS_LINES_ON, &MainMenu);
    MenuSystem(MS_FRAME, &MainMenu, 4);
    MenuSystem(MS_SHADOW_ON, &MainMenu);
    MenuSystem(DRAW, &MainMenu);
  }

  // The button goes down at (col, row) now.
  void PressNow(int col, int row) {
    tazu::pc::QueueMouse(col, row, kLeft);
    pc.Wait(1);
  }
};

TEST_F(MenuMouseTest, DragFromATitleAndReleaseOnAnItemChoosesIt) {
  auto before = Snapshot(pc);
  PressNow(9, 0);                 // on " Video "
  MouseAfter(10, 9, 1, kLeft);    // the top frame: nothing highlighted
  MouseAfter(20, 10, 3, kLeft);   // Video Modes
  MouseAfter(30, 10, 4, kLeft);   // Windows
  MouseAfter(40, 10, 4, kNone);   // released there
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 1);
  EXPECT_EQ(MainMenu.BarSel, 2);
  EXPECT_EQ(MainMenu.ItemSel, 3);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MenuMouseTest, DragReleasedOutsideAnyItemChoosesNothing) {
  auto before = Snapshot(pc);
  PressNow(9, 0);
  MouseAfter(10, 10, 3, kLeft);
  MouseAfter(20, 60, 12, kLeft);
  MouseAfter(30, 60, 12, kNone);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 0);
  EXPECT_EQ(MainMenu.BarSel, 0);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MenuMouseTest, DragAlongTheBarOpensEachTitleInTurn) {
  PressNow(2, 0);                // " TAZU "
  MouseAfter(10, 9, 0, kLeft);   // " Video "
  MouseAfter(20, 26, 0, kLeft);  // " Menu "
  MouseAfter(30, 26, 3, kLeft);  // Menu System
  MouseAfter(40, 26, 3, kNone);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 1);
  EXPECT_EQ(MainMenu.BarSel, 4);
  EXPECT_EQ(MainMenu.ItemSel, 2);
}

TEST_F(MenuMouseTest, ReleasedOnTheBarThePullDownStaysOpen) {
  auto before = Snapshot(pc);
  PressNow(40, 0);                 // " Others "
  MouseAfter(10, 40, 0, kNone);    // let go on the title
  MouseAfter(20, 40, 3, kNone);    // moving alone does nothing
  MouseAfter(30, 40, 3, kLeft);    // a press on Error Messages
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 1);
  EXPECT_EQ(MainMenu.BarSel, 6);
  EXPECT_EQ(MainMenu.ItemSel, 2);
  MouseAfter(0, 40, 3, kNone);
  pc.Wait(5);
  EXPECT_EQ(Snapshot(pc), before);
}

struct PressCase {
  const char* what;
  int col, row;
  int16_t result, bar, item;
};

TEST_F(MenuMouseTest, PressesWhileAPullDownIsOpen) {
  const PressCase cases[] = {
      {"on an item", 10, 5, 1, 2, 4},
      {"on the left frame beside an item", 6, 3, 1, 0, 0},
      {"on the bottom frame", 12, 6, 1, 0, 0},
      {"beside the box", 22, 3, -1, 0, 0},
      {"on the desktop below", 10, 12, -1, 0, 0},
      {"on another title", 40, 0, -1, 0, 0},
      {"on its own title", 9, 0, -1, 0, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto before = Snapshot(pc);
    pc.Key(kAltV);
    MouseAfter(10, c.col, c.row, kLeft);
    EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), c.result);
    EXPECT_EQ(MainMenu.BarSel, c.bar);
    EXPECT_EQ(MainMenu.ItemSel, c.item);
    EXPECT_EQ(Snapshot(pc), before);
    tazu::pc::QueueMouse(c.col, c.row, kNone);
    pc.Wait(5);
  }
}

TEST_F(MenuMouseTest, AnAltTapOpensTheFirstTitle) {
  tazu::pc::QueueShiftState(0x08, 0x02, 0);
  AltAfter(20, false);
  pc.KeyAfter(40, 0x5000);  // Down
  pc.KeyAfter(50, kEnter);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 1);
  EXPECT_EQ(MainMenu.BarSel, 1);
  EXPECT_EQ(MainMenu.ItemSel, 2);
}

TEST_F(MenuMouseTest, AKeyTypedWithAltHeldIsUsed) {
  tazu::pc::QueueShiftState(0x08, 0x02, 0);
  pc.KeyAfter(20, 0x2000);  // Alt+D
  pc.KeyAfter(30, kEsc);
  AltAfter(40, false);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), -1);
  EXPECT_EQ(KeyReady(), 0);
}

TEST_F(MenuMouseTest, WithTheTapOffAltAloneDoesNothing) {
  auto before = Snapshot(pc);
  MenuSystem(MS_ALT_OFF, &MainMenu);
  tazu::pc::QueueShiftState(0x08, 0x02, 0);
  AltAfter(20, false);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 0);
  EXPECT_LT(pc.Hundredths(), 20u);  // it did not wait for Alt to come up
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MenuMouseTest, AltThatWentWithAKeyIsNoTap) {
  auto before = Snapshot(pc);
  tazu::pc::QueueShiftState(0x08, 0x02, 0);
  pc.Key(0x2D00);  // Alt+X: no title's key
  EXPECT_EQ(MenuSystem(PUT_KEY, &MainMenu, 0x2D00), 0);
  GetKey();
  AltAfter(20, false);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 0);
  pc.Wait(30);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 0);
  EXPECT_EQ(Snapshot(pc), before);
  // A fresh tap after that works again.
  tazu::pc::QueueShiftState(0x08, 0x02, 0);
  AltAfter(20, false);
  pc.KeyAfter(30, kEnter);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 1);
  EXPECT_EQ(MainMenu.BarSel, 1);
}

}  // namespace
