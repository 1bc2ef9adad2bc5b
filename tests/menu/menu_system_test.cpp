// MenuSystem driven by keys, with the demonstration's main menu and with
// small menus of its own: choices, wrap-around, hot letters, the bar, the
// open pull-down's frame, shadow and separator, and the screen given back.
#include <gtest/gtest.h>

#include <vector>

#include "demo/main_menu.h"
#include "support/frame_check.h"
#include "support/screen_fixture.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using screen_test::Pattern;
using screen_test::Snapshot;

constexpr uint16_t kAltT = 0x1400, kAltV = 0x2F00, kAltO = 0x1800;
constexpr uint16_t kUp = 0x4800, kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00, kGreyDown = 0x50E0;
constexpr uint16_t kEnter = 0x1C0D, kEsc = 0x011B, kF1 = 0x3B00;

// The main menu set up as the demonstration does, over a patterned screen.
class MainMenuTest : public ::testing::Test {
 protected:
  tazu::HeadlessMachine pc;

  void SetUp() override {
    Pattern(pc);
    SetShadowColor(0x08);
    MenuSystem(MS_ALT_ON, &MainMenu);
    MenuSystem(MS_LINES_ON, &MainMenu);
    MenuSystem(MS_FRAME, &MainMenu, 4);
    MenuSystem(MS_SHADOW_ON, &MainMenu);
    MenuSystem(MS_FRAME_COLOR, &MainMenu, MainMenu.HotColor);
    MenuSystem(DRAW, &MainMenu);
  }

  // The first key now, each further one a tenth of a second later, then
  // one ACTIVE call.
  int16_t Active(const std::vector<uint16_t>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) pc.KeyAfter(uint32_t(i * 10), keys[i]);
    return MenuSystem(ACTIVE, &MainMenu);
  }
};

struct Choice {
  const char* what;
  std::vector<uint16_t> keys;
  int16_t result, bar, item;
};

TEST_F(MainMenuTest, KeysChooseTitlesAndItems) {
  const Choice cases[] = {
      {"Alt+V opens Video on Boxes", {kAltV, kEnter}, 1, 2, 1},
      {"Down three times reaches Writing", {kAltV, kDown, kDown, kDown, kEnter}, 1, 2, 4},
      {"a fourth Down wraps to Boxes", {kAltV, kDown, kDown, kDown, kDown, kEnter}, 1, 2, 1},
      {"the grey Down moves too", {kAltV, kGreyDown, kEnter}, 1, 2, 2},
      {"Up from the first item wraps to the last", {kAltT, kUp, kEnter}, 1, 1, 4},
      {"Right from the last title opens the first", {kAltO, kRight, kEnter}, 1, 1, 1},
      {"Left from the first title opens the last", {kAltT, kLeft, kEnter}, 1, 6, 1},
      {"a new title starts on its first item", {kAltV, kDown, kRight, kEnter}, 1, 3, 1},
      {"w chooses Windows", {kAltV, 0x1177}, 1, 2, 3},
      {"W chooses Windows", {kAltV, 0x1157}, 1, 2, 3},
      {"r chooses Writing", {kAltV, 0x1372}, 1, 2, 4},
      {"R chooses Writing", {kAltV, 0x1352}, 1, 2, 4},
      {"a letter no item has is ignored", {kAltV, 0x2D78, kDown, kEnter}, 1, 2, 2},
      {"r in Others is Error Messages", {kAltO, 0x1372}, 1, 6, 2},
      {"Esc cancels", {kAltV, kDown, kEsc}, -1, 0, 0},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Active(c.keys), c.result);
    EXPECT_EQ(MainMenu.BarSel, c.bar);
    EXPECT_EQ(MainMenu.ItemSel, c.item);
    EXPECT_EQ(KeyReady(), 0);
  }
}

TEST_F(MainMenuTest, EscGivesTheScreenBackExactly) {
  auto before = Snapshot(pc);
  EXPECT_EQ(Active({kAltV, kDown, kRight, kDown, kEsc}), -1);
  EXPECT_EQ(MainMenu.BarSel, 0);
  EXPECT_EQ(MainMenu.ItemSel, 0);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MainMenuTest, AChoiceAlsoGivesTheScreenBack) {
  auto before = Snapshot(pc);
  EXPECT_EQ(Active({kAltT, kDown, kDown, kEnter}), 1);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MainMenuTest, AKeyThatIsNoHotKeyStaysForTheCaller) {
  auto before = Snapshot(pc);
  pc.Key(0x2D78);  // x
  EXPECT_EQ(MenuSystem(PUT_KEY, &MainMenu, 0x2D78), 0);
  EXPECT_EQ(KeyReady(), 0x2D78);
  EXPECT_EQ(MainMenu.BarSel, 0);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MainMenuTest, PutKeyOpensTheTitleOfItsKey) {
  pc.Key(kAltV);
  pc.KeyAfter(10, 0x1177);  // w
  EXPECT_EQ(MenuSystem(PUT_KEY, &MainMenu, int16_t(kAltV)), 1);
  EXPECT_EQ(MainMenu.BarSel, 2);
  EXPECT_EQ(MainMenu.ItemSel, 3);
}

TEST_F(MainMenuTest, ActiveWithNothingToDoReturnsAtOnce) {
  auto before = Snapshot(pc);
  EXPECT_EQ(MenuSystem(ACTIVE, &MainMenu), 0);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MainMenuTest, DrawPaintsTheWholeBarRow) {
  MainMenu.BarSel = 3;
  MenuSystem(DRAW, &MainMenu);
  EXPECT_EQ(pc.Text(0, 0, 46), "  TAZU  Video  Keyboard  Menu  Dialog  Others ");
  for (int c = 0; c < 80; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(pc.Attr(0, c), c >= 14 && c <= 23 ? 0x07 : 0x70);
    if (c >= 46) {
      EXPECT_EQ(pc.Char(0, c), ' ');
    }
  }
  MainMenu.BarSel = 0;
}

TEST_F(MainMenuTest, ShowOpensTheFirstPullDownWithShadowAndSeparator) {
  auto before = Snapshot(pc);
  MainMenu.BarSel = 1;
  MainMenu.ItemSel = 3;
  MenuSystem(MS_SHOW, &MainMenu);

  EXPECT_EQ(pc.Attr(0, 1), 0x07);  // the title highlighted
  EXPECT_EQ(pc.Attr(0, 7), 0x70);
  // Frame type 4 in the hot-letter colour.
  EXPECT_TRUE(tazu::test::HasCorners(pc, 1, 0, 7, 24, tazu::test::kDoubleTopCorners));
  EXPECT_EQ(pc.Attr(1, 0), 0x7F);
  // The empty row 4 between items 2 and 3 is a line joining the frame.
  EXPECT_EQ(pc.Char(4, 0), 0xC3);
  EXPECT_EQ(pc.Char(4, 24), 0xB4);
  for (int c = 1; c < 24; ++c) EXPECT_EQ(pc.Char(4, c), 0xC4);
  EXPECT_EQ(pc.Attr(4, 12), 0x7F);
  // Item 3 highlighted, the others with their hot letters.
  EXPECT_EQ(pc.Text(5, 1, 23), "  Ordering Information ");
  for (int c = 1; c < 24; ++c) EXPECT_EQ(pc.Attr(5, c), 0x07);
  EXPECT_EQ(pc.Attr(2, 1), 0x70);
  EXPECT_EQ(pc.Attr(2, 3), 0x7F);  // T of TAZU Guided Tour
  EXPECT_EQ(pc.Attr(6, 3), 0x7F);  // Q of Quit Demo
  EXPECT_EQ(pc.Attr(6, 4), 0x70);
  // The shadow keeps the characters and takes the shadow colour.
  for (int r = 2; r <= 8; ++r) {
    EXPECT_EQ(pc.Attr(r, 25), 0x08);
    EXPECT_EQ(pc.Char(r, 25), before[r * 80 + 25].ch);
  }
  EXPECT_EQ(pc.Attr(8, 2), 0x08);
  EXPECT_EQ(pc.Attr(8, 1), before[8 * 80 + 1].attr);

  MenuSystem(MS_HIDE, &MainMenu);
  EXPECT_EQ(MainMenu.BarSel, 0);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MainMenuTest, WithoutShadowsAndFrameColourThePullDownUsesItemColour) {
  MenuSystem(MS_SHADOW_OFF, &MainMenu);
  MenuSystem(MS_FRAME_COLOR_OFF, &MainMenu);
  MenuSystem(MS_LINES_OFF, &MainMenu);
  auto before = Snapshot(pc);
  MainMenu.BarSel = 3;
  MainMenu.ItemSel = 1;
  MenuSystem(MS_SHOW, &MainMenu);
  EXPECT_EQ(pc.Char(1, 13), 0xD5);
  EXPECT_EQ(pc.Attr(1, 13), 0x70);
  // Row 5 is empty: cleared in the item colour, no separator.
  EXPECT_EQ(pc.Text(5, 13, 15), "\xB3             \xB3");
  EXPECT_EQ(pc.Attr(5, 20), 0x70);
  // No shadow.
  EXPECT_EQ(pc.Attr(3, 28), before[3 * 80 + 28].attr);
  EXPECT_EQ(pc.Attr(8, 20), before[8 * 80 + 20].attr);
  MenuSystem(MS_HIDE, &MainMenu);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST_F(MainMenuTest, HideWithNothingOpenLeavesTheScreenAlone) {
  auto before = Snapshot(pc);
  MenuSystem(MS_HIDE, &MainMenu);
  EXPECT_EQ(Snapshot(pc), before);
}

// A menu of its own: one title whose pull-down has an item without a hot
// letter, and one whose hot letter is not in its text.
struct SmallMenu {
  char text[3][8] = {" Alpha ", " Beta  ", " Gamma "};
  MenuItem items[3] = {{2, 1, text[0], 'A'}, {3, 1, text[1], 0}, {4, 1, text[2], 'z'}};
  uint8_t buffer[7 * 10 * 2] = {};
  MSBarItem title[1] = {{0, 5, 0x2100, " File "}};  // Alt+F
  MSPullDown pull_down[1] = {{1, 0, 5, 8, 3, buffer, items}};
  MSData menu = {};

  SmallMenu() {
    MenuSystem(INIT, &menu);
    menu.BarItems = title;
    menu.PullDowns = pull_down;
    menu.BarCount = 1;
  }
};

TEST(MenuSystem, InitSetsTheDialogColours) {
  tazu::HeadlessMachine pc;
  MSData m;
  m.BarSel = 5;
  m.BarItems = reinterpret_cast<MSBarItem*>(&m);
  MenuSystem(INIT, &m);
  EXPECT_EQ(m.BarTextColor, 0x70);
  EXPECT_EQ(m.BarSelColor, 0x07);
  EXPECT_EQ(m.ItemColor, 0x07);
  EXPECT_EQ(m.ItemSelColor, 0x70);
  EXPECT_EQ(m.HotColor, 0x0F);
  EXPECT_EQ(m.BarItems, nullptr);
  EXPECT_EQ(m.BarSel, 0);
}

TEST(MenuSystem, InitKeepsTheBarOnANarrowScreen) {
  tazu::HeadlessMachine pc;
  SetVideoMode(1);  // 40 columns
  Pattern(pc);
  auto before = Snapshot(pc);
  SmallMenu s;
  MenuSystem(DRAW, &s.menu);
  for (int c = 0; c < 40; ++c) EXPECT_EQ(pc.Attr(0, c), 0x70) << c;
  EXPECT_EQ(pc.Text(0, 0, 8), " File   ");
  // Nothing ran on into the next row.
  for (int c = 0; c < 40; ++c) EXPECT_EQ(pc.Char(1, c), before[40 + c].ch) << c;
}

TEST(MenuSystem, TheBarGoesWhereItsSettingsSay) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  SmallMenu s;
  s.title[0] = {4, 9, 0x2100, " File "};
  MenuSystem(MS_BAR_ROW, &s.menu, 0x010C);  // only the low byte counts
  MenuSystem(MS_BAR_LEFT, &s.menu, 2);
  MenuSystem(MS_BAR_RIGHT, &s.menu, 30);
  MenuSystem(DRAW, &s.menu);
  EXPECT_EQ(pc.Text(12, 2, 8), "   File ");
  for (int c = 0; c < 80; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(pc.Attr(0, c), before[c].attr);
    if (c >= 2 && c <= 30) {
      EXPECT_EQ(pc.Attr(12, c), 0x70);
    } else {
      EXPECT_EQ(pc.Attr(12, c), before[12 * 80 + c].attr);
    }
  }
  // A frame type in the low byte of its argument.
  MenuSystem(MS_FRAME, &s.menu, 0x0100);
  s.menu.BarSel = 1;
  s.menu.ItemSel = 1;
  MenuSystem(MS_SHOW, &s.menu);
  EXPECT_EQ(pc.Char(1, 0), 0xC9);
  EXPECT_EQ(pc.Attr(12, 4), 0x07);  // the title highlighted on its row
  MenuSystem(MS_HIDE, &s.menu);
  EXPECT_EQ(pc.Attr(12, 4), 0x70);
}

TEST(MenuSystem, AnExtendedKeyChoosesTheItemWithoutHotLetter) {
  tazu::HeadlessMachine pc;
  SmallMenu s;
  pc.Key(0x2100);
  pc.KeyAfter(10, kF1);
  EXPECT_EQ(MenuSystem(ACTIVE, &s.menu), 1);
  EXPECT_EQ(s.menu.BarSel, 1);
  EXPECT_EQ(s.menu.ItemSel, 2);
}

TEST(MenuSystem, AHotLetterMissingFromItsTextIsDrawnAfterIt) {
  tazu::HeadlessMachine pc;
  SmallMenu s;
  s.menu.BarSel = 1;
  s.menu.ItemSel = 1;
  MenuSystem(MS_SHOW, &s.menu);
  EXPECT_EQ(pc.Char(4, 8), 'z');
  EXPECT_EQ(pc.Attr(4, 8), 0x0F);
  EXPECT_EQ(pc.Attr(2, 2), 0x70);  // the selected item has no hot letter
  EXPECT_EQ(pc.Attr(3, 2), 0x07);
  MenuSystem(MS_HIDE, &s.menu);
}

TEST(MenuSystem, ASingleTitleWrapsOntoItself) {
  tazu::HeadlessMachine pc;
  SmallMenu s;
  pc.Key(0x2100);
  pc.KeyAfter(10, kDown);
  pc.KeyAfter(20, kRight);  // the same title: the highlight stays
  pc.KeyAfter(30, kEnter);
  EXPECT_EQ(MenuSystem(ACTIVE, &s.menu), 1);
  EXPECT_EQ(s.menu.ItemSel, 2);
}

}  // namespace
