// ScrollWindow: what INIT gives it and ListWindow, measuring, bars and
// thumbs, the moves, the keys of ACTIVE, tagging, the title and SW_MoveTo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tazu.h"
#include "tazupc.h"

namespace {

// A list of n numbered items and a window over it: frame rows 2..13 (ten
// text rows), columns 10..40 (29 text columns).
struct ListFixture : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  std::vector<std::string> texts;
  std::vector<const char*> items;
  SWData sw;

  void MakeList(int n, int width = 8) {
    texts.clear();
    for (int i = 0; i < n; ++i) {
      std::string t = "Item " + std::to_string(i);
      t.resize(std::max<size_t>(t.size(), size_t(width)), '.');
      texts.push_back(t);
    }
    items.clear();
    for (auto& t : texts) items.push_back(t.c_str());
    items.push_back(nullptr);
  }

  void Open(int n, int width = 8) {
    MakeList(n, width);
    ScrollWindow(INIT, &sw);
    sw.UpperRow = 2;
    sw.LeftCol = 10;
    sw.LowerRow = 13;
    sw.RightCol = 40;
    sw.Items = items.data();
    ASSERT_EQ(ScrollWindow(DRAW, &sw), OK);
  }

  // Text row k of the window as CP437 bytes, trailing blanks removed.
  std::string Line(int k) {
    std::string s = pc.Text(3 + k, 11, 29);
    return s.erase(s.find_last_not_of(' ') + 1);
  }
};

using ScrollWindowTest = ListFixture;

// What INIT puts into the records of ScrollWindow and ListWindow alike: the
// dialog colours, the whole screen, a single frame with bars.  A member
// that one record lacks is null for it.
struct InitDefault {
  const char* member;
  int16_t SWData::*sw;
  int16_t LWData::*lw;
  int16_t value;
};
const InitDefault kInitDefaults[] = {
    {"NormalColor", &SWData::NormalColor, &LWData::NormalColor, 0x1F},
    {"ReverseColor", &SWData::ReverseColor, &LWData::ReverseColor, 0x4E},
    {"BarColor", &SWData::BarColor, &LWData::BarColor, 0x4E},
    {"TagColor", &SWData::TagColor, &LWData::TagColor, 0x4E},
    {"TitleColor", &SWData::TitleColor, &LWData::TitleColor, 0x1F},
    {"LowerRow", &SWData::LowerRow, &LWData::LowerRow, 24},
    {"RightCol", &SWData::RightCol, &LWData::RightCol, 79},
    {"BoxType", &SWData::BoxType, &LWData::BoxType, 1},
    {"ScrollBars", &SWData::ScrollBars, &LWData::ScrollBars, 1},
    {"VThumb", &SWData::VThumb, nullptr, -1},
    {"HThumb", &SWData::HThumb, &LWData::HThumb, -1},
    {"FixedWidth", nullptr, &LWData::FixedWidth, 0},
};

TEST(ScrollAndListWindow, InitTakesTheDefaultsAndTheScreenSize) {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  SetDialogColor(0x1F, 0x4E, 0x0E);
  SWData sw;
  ScrollWindow(INIT, &sw);
  LWData lw;
  ListWindow(INIT, &lw);
  for (const InitDefault& d : kInitDefaults) {
    SCOPED_TRACE(d.member);
    if (d.sw) {
      EXPECT_EQ(sw.*d.sw, d.value) << "ScrollWindow";
    }
    if (d.lw) {
      EXPECT_EQ(lw.*d.lw, d.value) << "ListWindow";
    }
  }
  EXPECT_EQ(sw.Items, nullptr);
  // ScrollWindow takes the dialog functions' exit keys, ListWindow a list
  // of its own with the same keys.
  EXPECT_EQ(sw.ExitKeys, DialogExitKeys);
  ASSERT_NE(lw.ExitKeys, nullptr);
  EXPECT_NE(lw.ExitKeys, DialogExitKeys) << "a list of its own";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lw.ExitKeys[i], DialogExitKeys[i]);
}

TEST_F(ScrollWindowTest, NullListDrawsNothing) {
  ScrollWindow(INIT, &sw);
  std::string before = pc.Screen();
  EXPECT_EQ(ScrollWindow(DRAW, &sw), NO_ITEMS);
  EXPECT_EQ(ScrollWindow(DRAW_BORDER, &sw), NO_ITEMS);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NO_ITEMS);
  EXPECT_EQ(pc.Screen(), before);
}

TEST_F(ScrollWindowTest, AListThatFitsHasNoBars) {
  Open(10, 29);
  EXPECT_EQ(sw.ItemCount, 10);
  EXPECT_EQ(sw.MaxItemLen, 29);
  EXPECT_EQ(sw.Rows, 10);
  EXPECT_EQ(sw.Cols, 29);
  EXPECT_EQ(sw.VBarOn, 0);
  EXPECT_EQ(sw.HBarOn, 0);
  EXPECT_EQ(sw.VThumb, -1);
  EXPECT_EQ(sw.HThumb, -1);
  EXPECT_EQ(pc.Char(3, 40), 0xB3);   // the frame's right edge
  EXPECT_EQ(pc.Char(13, 12), 0xC4);  // the bottom edge
  EXPECT_EQ(Line(0).substr(0, 6), "Item 0");
  EXPECT_EQ(pc.Attr(3, 11), 0x70);  // current line
  EXPECT_EQ(pc.Attr(4, 11), 0x07);
}

TEST_F(ScrollWindowTest, BarsAndThumbsWhenTheListDoesNotFit) {
  Open(50, 40);
  EXPECT_EQ(sw.VBarOn, 1);
  EXPECT_EQ(sw.HBarOn, 1);
  EXPECT_EQ(pc.Char(3, 40), 0x18);
  EXPECT_EQ(pc.Char(12, 40), 0x19);
  EXPECT_EQ(pc.Char(13, 11), 0x1B);
  EXPECT_EQ(pc.Char(13, 39), 0x1A);
  EXPECT_EQ(sw.VThumb, 4);
  EXPECT_EQ(pc.Char(4, 40), 0xDB);
  for (int r = 5; r <= 11; ++r) EXPECT_EQ(pc.Char(r, 40), 0xB0) << r;
  EXPECT_EQ(sw.HThumb, 12);
  EXPECT_EQ(pc.Attr(4, 40), 0x70);

  // Thumbs move with the position: row = 4 + (8 * 49) / 50 = 11.
  ScrollWindow(POSITION_END, &sw);
  EXPECT_EQ(sw.VThumb, 11);
  EXPECT_EQ(pc.Char(11, 40), 0xDB);
  EXPECT_EQ(pc.Char(4, 40), 0xB0);
}

TEST_F(ScrollWindowTest, ThumbArithmeticIsSixteenBit) {
  // 2 + 65535 items would take too long; a product that overflows does it:
  // (Rows - 2) * Position = 8 * 9000 = 72000, which keeps 6464 in 16 bits.
  Open(9001);
  ScrollWindow(POSITION_SET, &sw, 9000);
  EXPECT_EQ(sw.VThumb, 4 + 6464 / 9001);
}

TEST_F(ScrollWindowTest, PageDownAndPageUp) {
  Open(50);
  struct Case {
    uint16_t top, position;
    int16_t msg, result;
    uint16_t new_top, new_position;
  };
  const Case cases[] = {
      {35, 35, PAGE_DOWN, NEW_POSITION, 40, 49},  // 35 + 20 > 50: last line
      {30, 30, PAGE_DOWN, NEW_POSITION, 40, 40},
      {40, 49, PAGE_DOWN, BUFFER_END, 40, 49},
      {20, 25, PAGE_UP, NEW_POSITION, 10, 10},
      {5, 7, PAGE_UP, NEW_POSITION, 0, 0},  // Top < Rows: first line
      {0, 0, PAGE_UP, BUFFER_BEGIN, 0, 0},
  };
  for (const Case& c : cases) {
    sw.Top = c.top;
    sw.Position = c.position;
    EXPECT_EQ(ScrollWindow(c.msg, &sw), c.result) << c.top << " " << c.msg;
    EXPECT_EQ(sw.Top, c.new_top) << c.top << " " << c.msg;
    EXPECT_EQ(sw.Position, c.new_position) << c.top << " " << c.msg;
  }
}

TEST_F(ScrollWindowTest, PositionSetKeepsTheTargetVisible) {
  Open(50);
  sw.Top = 20;
  sw.Position = 22;
  EXPECT_EQ(ScrollWindow(POSITION_SET, &sw, 0), NEW_POSITION);
  EXPECT_EQ(sw.Top, 0);
  EXPECT_EQ(ScrollWindow(POSITION_SET, &sw, 25), NEW_POSITION);
  EXPECT_EQ(sw.Top, 16);  // the target becomes the last visible line
  EXPECT_EQ(sw.Position, 25);
  EXPECT_EQ(Line(9).substr(0, 7), "Item 25");
  EXPECT_EQ(pc.Attr(12, 11), 0x70);
  EXPECT_EQ(pc.CursorRow(), 12);
  EXPECT_EQ(pc.CursorCol(), 11);
  EXPECT_EQ(ScrollWindow(POSITION_SET, &sw, 20), NEW_POSITION);
  EXPECT_EQ(sw.Top, 16);  // visible: no scrolling
  EXPECT_EQ(ScrollWindow(POSITION_SET, &sw, 50), ILLEGAL_POSITION);
  EXPECT_EQ(ScrollWindow(POSITION_SET, &sw, -1), ILLEGAL_POSITION);
  EXPECT_EQ(sw.Position, 20);
}

TEST_F(ScrollWindowTest, LineMovesAndTheirEnds) {
  Open(12);
  EXPECT_EQ(ScrollWindow(POSITION_UP, &sw), BUFFER_BEGIN);
  EXPECT_EQ(ScrollWindow(POSITION_BEGIN, &sw), BUFFER_BEGIN);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ScrollWindow(POSITION_DOWN, &sw), NEW_POSITION);
  EXPECT_EQ(sw.Position, 10);
  EXPECT_EQ(sw.Top, 1);
  EXPECT_EQ(ScrollWindow(POSITION_END, &sw), NEW_POSITION);
  EXPECT_EQ(sw.Top, 2);
  EXPECT_EQ(ScrollWindow(POSITION_DOWN, &sw), BUFFER_END);
  EXPECT_EQ(ScrollWindow(POSITION_END, &sw), BUFFER_END);
  EXPECT_EQ(ScrollWindow(POSITION_BEGIN, &sw), NEW_POSITION);
  EXPECT_EQ(sw.Top, 0);
}

TEST_F(ScrollWindowTest, AnEmptyListNeverMoves) {
  const char* none[] = {nullptr};
  uint8_t tags[1] = {0};
  ScrollWindow(INIT, &sw);
  sw.UpperRow = 2, sw.LeftCol = 10, sw.LowerRow = 13, sw.RightCol = 40;
  sw.Items = none;
  sw.Tags = tags;
  EXPECT_EQ(ScrollWindow(DRAW, &sw), OK);
  EXPECT_EQ(sw.VThumb, -1);
  for (int16_t msg : {POSITION_DOWN, POSITION_END, PAGE_DOWN}) EXPECT_EQ(ScrollWindow(msg, &sw), BUFFER_END);
  for (int16_t msg : {POSITION_UP, POSITION_BEGIN, PAGE_UP}) EXPECT_EQ(ScrollWindow(msg, &sw), BUFFER_BEGIN);
  EXPECT_EQ(sw.Position, 0);
  pc.Key(0x3920);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), ILLEGAL_KEY);
  EXPECT_EQ(tags[0], 0);
  EXPECT_EQ(Line(0), "");
}

TEST_F(ScrollWindowTest, KeysOfActive) {
  Open(50, 40);  // 29 columns shown of 40
  struct Case {
    uint16_t key;
    int16_t result;
    uint16_t position, col_offset;
  };
  const Case cases[] = {
      {0x5000, NEW_POSITION, 1, 0},  {0x50E0, NEW_POSITION, 2, 0}, {0x4800, NEW_POSITION, 1, 0},
      {0x48E0, NEW_POSITION, 0, 0},  {0x48E0, BUFFER_BEGIN, 0, 0}, {0x5100, NEW_POSITION, 10, 0},
      {0x51E0, NEW_POSITION, 20, 0}, {0x4900, NEW_POSITION, 10, 0}, {0x49E0, NEW_POSITION, 0, 0},
      {0x4F00, NEW_POSITION, 49, 0}, {0x4FE0, BUFFER_END, 49, 0},   {0x4700, NEW_POSITION, 0, 0},
      {0x7500, NEW_POSITION, 49, 0}, {0x77E0, NEW_POSITION, 0, 0},  {0x75E0, NEW_POSITION, 49, 0},
      {0x7700, NEW_POSITION, 0, 0},  {0x47E0, BUFFER_BEGIN, 0, 0},  {0x4D00, NEW_POSITION, 0, 1},
      {0x4DE0, NEW_POSITION, 0, 2},  {0x4B00, NEW_POSITION, 0, 1},  {0x4BE0, NEW_POSITION, 0, 0},
      {0x4B00, BUFFER_BEGIN, 0, 0},
  };
  sw.Key = 0x1234;
  for (const Case& c : cases) {
    pc.Key(c.key);
    EXPECT_EQ(ScrollWindow(ACTIVE, &sw), c.result) << std::hex << c.key;
    EXPECT_EQ(sw.Position, c.position) << std::hex << c.key;
    EXPECT_EQ(sw.ColOffset, c.col_offset) << std::hex << c.key;
  }
  EXPECT_EQ(sw.Key, 0x1234);  // navigation keys leave Key alone

  pc.Key(0x1C0D);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), EXIT_KEY);
  EXPECT_EQ(sw.Key, 0x1C0D);
  pc.Key(0x1E61);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), ILLEGAL_KEY);
  EXPECT_EQ(sw.Key, 0x1E61);
}

TEST_F(ScrollWindowTest, HorizontalScrollingSkipsLeadingCharacters) {
  const char* list[] = {"abcdefghijklmnopqrstuvwxyz0123456789ABCD", "short", nullptr};
  ScrollWindow(INIT, &sw);
  sw.UpperRow = 2, sw.LeftCol = 10, sw.LowerRow = 13, sw.RightCol = 40;
  sw.Items = list;
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(sw.HThumb, 12);
  for (int i = 0; i < 11; ++i) {
    pc.Key(0x4D00);
    EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_POSITION);
  }
  pc.Key(0x4D00);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), BUFFER_END);
  EXPECT_EQ(sw.ColOffset, 11);
  EXPECT_EQ(Line(0), "lmnopqrstuvwxyz0123456789ABCD");
  EXPECT_EQ(Line(1), "");  // shorter than the offset: blank
  EXPECT_EQ(sw.HThumb, 38);  // 12 + 27 * 11 / 11, held back from the arrow
  EXPECT_EQ(pc.Char(13, 38), 0xDB);
  EXPECT_EQ(pc.Char(13, 12), 0xB0);
  EXPECT_EQ(pc.CursorRow(), 3);  // horizontal moves leave the cursor alone
}

}  // namespace
