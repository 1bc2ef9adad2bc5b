// Menu and MouseMenu: drawing with hot letters, the moving bar and its
// wrap-around, hot letters (case folded, the last match wins), clicks on,
// just after and outside the items, and a menu with no items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/virtual_host.h"
#include "machine.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

constexpr uint16_t kUp = 0x4800, kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00, kGreyDown = 0x50E0;
constexpr uint16_t kEnter = 0x1C0D, kPadEnter = 0xE00D, kEsc = 0x011B;
constexpr int16_t kNormal = 0x17, kSelected = 0x70, kHot = 0x1F;

// Three items in a column; hot letters A, B and a (a lower-case hot letter
// that also folds onto A).
const MenuItem kItems[] = {
    {5, 10, "Alpha", 'A'},
    {6, 10, "Bravo", 'B'},
    {7, 10, "Sierra", 'a'},
};
constexpr int16_t kCount = 3;

void Keys(tazu::HeadlessMachine& pc, const std::vector<uint16_t>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) pc.KeyAfter(uint32_t(i * 10), keys[i]);
}

int16_t RunMenu(tazu::HeadlessMachine& pc, const std::vector<uint16_t>& keys) {
  Keys(pc, keys);
  return Menu(kNormal, kSelected, kHot, kCount, kItems);
}

int16_t RunMouseMenu(tazu::HeadlessMachine& pc, const std::vector<uint16_t>& keys) {
  Keys(pc, keys);
  return MouseMenu(kNormal, kSelected, kHot, kCount, kItems, 8, 20, 4, 8);
}

struct Case {
  const char* what;
  std::vector<uint16_t> keys;
  int16_t answer;
};

const Case kKeyCases[] = {
    {"Enter takes the first item", {kEnter}, 1},
    {"keypad Enter too", {kPadEnter}, 1},
    {"Down moves on", {kDown, kEnter}, 2},
    {"grey Down and Right move on", {kGreyDown, kRight, kEnter}, 3},
    {"Up on the first wraps to the last", {kUp, kEnter}, 3},
    {"Left on the first wraps to the last", {kLeft, kEnter}, 3},
    {"Down on the last wraps to the first", {kDown, kDown, kDown, kEnter}, 1},
    {"Esc cancels", {kDown, kEsc}, -1},
    {"b chooses B at once", {'b'}, 2},
    {"a matches A and a: the last wins", {'a'}, 3},
    {"A folds the same way", {'A'}, 3},
    {"a key no item has is ignored", {'z', '1', kEnter}, 1},
};

TEST(BarMenu, KeysInMenuAndMouseMenu) {
  for (const Case& c : kKeyCases) {
    {
      tazu::HeadlessMachine pc;
      EXPECT_EQ(RunMenu(pc, c.keys), c.answer) << "Menu: " << c.what;
    }
    {
      tazu::HeadlessMachine pc;
      EXPECT_EQ(RunMouseMenu(pc, c.keys), c.answer) << "MouseMenu: " << c.what;
    }
  }
}

TEST(BarMenu, DrawsTheBarAndHotLettersInTheirText) {
  tazu::HeadlessMachine pc;
  const MenuItem items[] = {{2, 4, "Open", 'p'}, {3, 4, "Save", 'x'}, {4, 4, "Quit", 0}};
  pc.KeyAfter(0, kDown);
  pc.KeyAfter(10, kEsc);
  EXPECT_EQ(Menu(kNormal, kSelected, kHot, 3, items), -1);
  // Open, no longer highlighted, has its first p stand out.
  EXPECT_EQ(pc.Row(2).substr(4, 4), "Open");
  EXPECT_EQ(pc.Attr(2, 4), kNormal);
  EXPECT_EQ(pc.Attr(2, 5), kHot);
  EXPECT_EQ(pc.Attr(2, 6), kNormal);
  // Save is highlighted over its whole text.
  for (int c = 4; c < 8; ++c) EXPECT_EQ(pc.Attr(3, c), kSelected) << c;
  // Quit has no hot letter: all of it in the normal colour.
  for (int c = 4; c < 8; ++c) EXPECT_EQ(pc.Attr(4, c), kNormal) << c;
}

TEST(BarMenu, AHotLetterNotInItsTextIsNotDrawnButStillChooses) {
  const MenuItem items[] = {{2, 4, "One", 'x'}, {3, 4, "Two", 'T'}};
  {
    tazu::HeadlessMachine pc;
    Keys(pc, {kDown, kEsc});
    EXPECT_EQ(Menu(kNormal, kSelected, kHot, 2, items), -1);
    // Unlike a pull-down, no x just after the text.
    EXPECT_EQ(pc.Row(2), "    One");
    for (int c = 4; c < 7; ++c) EXPECT_EQ(pc.Attr(2, c), kNormal) << c;
    EXPECT_EQ(pc.Attr(2, 7), 0x07);
  }
  tazu::HeadlessMachine pc;
  Keys(pc, {kDown, 'X'});
  EXPECT_EQ(Menu(kNormal, kSelected, kHot, 2, items), 1);
}

// A left press at (col, row) some hundredths from now, released 5 later.
void ClickAfter(uint32_t hundredths, int col, int row) {
  auto& host = dynamic_cast<tazu::host::VirtualHost&>(tazu::pc::CurrentHost());
  host.Schedule(host.Now() + tazu::pc::PitFromHundredths(hundredths),
                [=] { tazu::pc::QueueMouse(col, row, tazu::pc::kMouseLeft); });
  host.Schedule(host.Now() + tazu::pc::PitFromHundredths(hundredths + 5),
                [=] { tazu::pc::QueueMouse(col, row, 0); });
}

struct Click {
  const char* what;
  int col, row;
  int16_t answer;
};

TEST(BarMenu, MouseMenuClicks) {
  // Area columns 8-20, rows 4-8; "Bravo" covers columns 10-14 on row 6.
  const Click clicks[] = {
      {"on an item's first letter", 10, 6, 2},
      {"on its last letter", 14, 6, 2},
      {"one column after its text", 15, 6, 2},
      {"two columns after: nothing, then Esc", 16, 6, -1},
      {"before the item: nothing, then Esc", 9, 6, -1},
      {"right of the area", 21, 6, -1},
      {"left of the area", 7, 6, -1},
      {"above the area", 10, 3, -1},
      {"below the area", 10, 9, -1},
  };
  for (const Click& c : clicks) {
    tazu::HeadlessMachine pc;
    InitMouse(0);
    ClickAfter(10, c.col, c.row);
    pc.KeyAfter(100, kEsc);  // ends the menu when the click chose nothing
    EXPECT_EQ(MouseMenu(kNormal, kSelected, kHot, kCount, kItems, 8, 20, 4, 8), c.answer) << c.what;
    bool by_esc = std::string(c.what).ends_with("then Esc");
    EXPECT_EQ(pc.Hundredths() >= 100, by_esc) << c.what << ": ended by the click, not by the later Esc";
  }
}

TEST(BarMenu, AClickOutsideCancelsWhateverIsHighlighted) {
  tazu::HeadlessMachine pc;
  InitMouse(0);
  pc.KeyAfter(0, kDown);
  pc.KeyAfter(10, kDown);
  ClickAfter(30, 40, 20);
  EXPECT_EQ(MouseMenu(kNormal, kSelected, kHot, kCount, kItems, 8, 20, 4, 8), -1);
  EXPECT_EQ(pc.Attr(7, 10), kSelected) << "the third item was highlighted";
}

TEST(BarMenu, AClickOnAnItemHighlightsIt) {
  tazu::HeadlessMachine pc;
  InitMouse(0);
  ClickAfter(10, 12, 7);
  EXPECT_EQ(MouseMenu(kNormal, kSelected, kHot, kCount, kItems, 8, 20, 4, 8), 3);
  EXPECT_EQ(pc.Attr(7, 10), kSelected);
  EXPECT_EQ(pc.Attr(5, 10), kHot) << "Alpha back in the normal colour with its A";
  EXPECT_EQ(MSE_LPress, 0) << "the press is consumed";
}

TEST(BarMenu, NoItemsOnlyEscEnds) {
  for (int16_t count : {int16_t(0), int16_t(-3), int16_t(0x100)}) {
    tazu::HeadlessMachine pc;
    Keys(pc, {kDown, kUp, kEnter, 'a', kEsc});
    EXPECT_EQ(Menu(kNormal, kSelected, kHot, count, kItems), -1) << count;
    EXPECT_EQ(pc.Row(5), "") << "nothing drawn for count " << count;
  }
  tazu::HeadlessMachine pc;
  InitMouse(0);
  Keys(pc, {kDown, kEnter});
  ClickAfter(40, 10, 5);  // where an item would be, but there is none
  pc.KeyAfter(100, kEsc);
  EXPECT_EQ(MouseMenu(kNormal, kSelected, kHot, 0, kItems, 8, 20, 4, 8), -1);
}

}  // namespace
