// ListWindow (what INIT gives it is tested with ScrollWindow's): measuring
// and the newspaper layout, the bar and thumb, the moves and the keys of
// ACTIVE, tags, LW_MoveTo and windows too small for their list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

struct ListWindowTest : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  std::vector<std::string> texts;
  std::vector<const char*> items;
  std::vector<uint8_t> tags;
  LWData lw;

  // n items "Item 0", "Item 1", ... padded with dots to `width`.
  void MakeList(int n, int width) {
    texts.clear();
    for (int i = 0; i < n; ++i) {
      std::string t = "Item " + std::to_string(i);
      t.resize(std::max<size_t>(t.size(), size_t(width)), '.');
      texts.push_back(t);
    }
    items.clear();
    for (auto& t : texts) items.push_back(t.c_str());
    items.push_back(nullptr);
    tags.assign(size_t(n) + 1, 0);
  }

  void Open(int n, int width, int16_t upper, int16_t left, int16_t lower, int16_t right) {
    MakeList(n, width);
    ListWindow(INIT, &lw);
    lw.UpperRow = upper, lw.LeftCol = left, lw.LowerRow = lower, lw.RightCol = right;
    lw.Items = items.data();
    ASSERT_EQ(ListWindow(DRAW, &lw), OK);
  }

  // 30 items of 12 characters across the screen, frame rows 2..12.
  void OpenThirty() { Open(30, 12, 2, 0, 12, 79); }
  // 50 items, nine rows, two columns of 13 (frame columns 0..27): a page
  // of 18 and a bar on row 12.
  void OpenFifty() { Open(50, 12, 2, 0, 12, 27); }

};

TEST_F(ListWindowTest, ThirtyItemsInSixColumns) {
  OpenThirty();
  EXPECT_EQ(lw.ItemCount, 30);
  EXPECT_EQ(lw.Rows, 9);
  EXPECT_EQ(lw.ColWidth, 13);
  EXPECT_EQ(lw.VisibleCols, 6);
  EXPECT_EQ(lw.TotalCols, 4);
  EXPECT_EQ(lw.PageSize, 54);
  EXPECT_EQ(lw.HThumb, -1) << "all columns fit: no bar";
  EXPECT_EQ(pc.Char(12, 1), 0xC4);
  EXPECT_EQ(pc.Text(4, 14, 13), "Item 10..... ");
  EXPECT_EQ(pc.Text(3, 1, 13), "Item 0...... ");
  EXPECT_EQ(pc.Text(5, 40, 12), "Item 29.....");
  EXPECT_EQ(pc.Text(6, 40, 13), std::string(13, ' ')) << "past the end of the list";
  EXPECT_EQ(pc.Attr(3, 1), 0x70);
  EXPECT_EQ(pc.Attr(3, 13), 0x70) << "the separator belongs to the item";
  EXPECT_EQ(pc.Attr(3, 14), 0x07);
}

TEST_F(ListWindowTest, ColumnWidthSpreadsTheColumns) {
  struct Case {
    int16_t right;     // frame columns 0..right
    int longest;
    uint16_t width, visible;
  };
  const Case cases[] = {
      {79, 12, 13, 6},  // 78 cells: six columns, nothing left
      {79, 15, 19, 4},  // four columns, 2 cells left
      {79, 6, 7, 11},
      {27, 12, 13, 2},
      {20, 18, 19, 1},  // the longest item plus its separator just fits
      {20, 19, 19, 1},  // one cell short: one column as wide as the inside
      {20, 60, 19, 1},
  };
  for (const Case& c : cases) {
    Open(10, c.longest, 2, 0, 12, c.right);
    EXPECT_EQ(lw.ColWidth, c.width) << c.right << " " << c.longest;
    EXPECT_EQ(lw.VisibleCols, c.visible) << c.right << " " << c.longest;
  }
}

TEST_F(ListWindowTest, FixedWidthKeepsTheCallersWidth) {
  MakeList(30, 5);
  ListWindow(INIT, &lw);
  lw.UpperRow = 2, lw.LowerRow = 12;
  lw.Items = items.data();
  lw.FixedWidth = 1;
  lw.ColWidth = 20;
  ListWindow(DRAW, &lw);
  EXPECT_EQ(lw.ColWidth, 20);
  EXPECT_EQ(lw.VisibleCols, 3);
  EXPECT_EQ(pc.Text(3, 21, 6), "Item 9");

  lw.FixedWidth = 0;  // without it the width follows the list again
  ListWindow(DRAW_BORDER, &lw);
  EXPECT_EQ(lw.ColWidth, 9);  // "Item 10" and a blank, spread
  lw.FixedWidth = 1, lw.ColWidth = 0;  // fixed, but no width given
  ListWindow(DRAW_BORDER, &lw);
  EXPECT_EQ(lw.ColWidth, 9);
}

TEST_F(ListWindowTest, TheBarAndItsThumbFollowPosition) {
  OpenFifty();
  EXPECT_EQ(lw.TotalCols, 6);
  EXPECT_EQ(pc.Char(12, 1), 0x1B);
  EXPECT_EQ(pc.Char(12, 26), 0x1A);
  EXPECT_EQ(lw.HThumb, 2);
  EXPECT_EQ(pc.Char(12, 2), 0xDB);
  for (int c = 3; c <= 25; ++c) EXPECT_EQ(pc.Char(12, c), 0xB0) << c;
  EXPECT_EQ(pc.Attr(12, 2), 0x70);
  ListWindow(POSITION_SET, &lw, 10);  // 2 + 24 * 10 / 50
  EXPECT_EQ(lw.HThumb, 6);
  EXPECT_EQ(pc.Char(12, 6), 0xDB);
  EXPECT_EQ(pc.Char(12, 2), 0xB0);
  ListWindow(POSITION_END, &lw);  // 2 + 24 * 49 / 50 = 25, the last bar cell
  EXPECT_EQ(lw.HThumb, 25);
  EXPECT_EQ(pc.Char(12, 25), 0xDB);
  EXPECT_EQ(pc.Char(12, 26), 0x1A);

  ListWindow(SET_BAR_CHARS, nullptr, 0xB1, 0xFE);
  ListWindow(DRAW, &lw);
  EXPECT_EQ(pc.Char(12, 25), 0xFE);
  EXPECT_EQ(pc.Char(12, 3), 0xB1);
  SWData sw;  // ScrollWindow keeps its own pair
  ScrollWindow(INIT, &sw);
  sw.UpperRow = 14, sw.LowerRow = 22, sw.LeftCol = 0, sw.RightCol = 20;
  sw.Items = items.data();
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(pc.Char(16, 20), 0xDB);
  EXPECT_EQ(pc.Char(18, 20), 0xB0);
}

TEST_F(ListWindowTest, TheMovesOfTheKeys) {
  OpenFifty();
  struct Case {
    uint16_t key;
    int16_t result;
    uint16_t position, top;
  };
  const Case cases[] = {
      {K_DOWN, NEW_POSITION, 1, 0},       {K_GREY_UP, NEW_POSITION, 0, 0},
      {K_UP, BUFFER_BEGIN, 0, 0},         {K_LEFT, BUFFER_BEGIN, 0, 0},
      {K_RIGHT, NEW_POSITION, 9, 0},      {K_GREY_RIGHT, NEW_POSITION, 18, 9},  // a column scrolls in
      {K_LEFT, NEW_POSITION, 9, 9},       {K_UP, NEW_POSITION, 8, 0},
      {K_GREY_LEFT, NEW_POSITION, 0, 0},  {K_PGDN, NEW_POSITION, 18, 9},
      {K_GREY_PGDN, NEW_POSITION, 27, 18}, {K_PGUP, NEW_POSITION, 0, 0},
      {K_END, NEW_POSITION, 49, 36},      {K_GREY_END, BUFFER_END, 49, 36},
      {K_DOWN, BUFFER_END, 49, 36},       {K_RIGHT, BUFFER_END, 49, 36},
      {K_LEFT, NEW_POSITION, 40, 36},     {K_GREY_DOWN, NEW_POSITION, 41, 36},
      {K_RIGHT, NEW_POSITION, 49, 36},    {K_PGDN, BUFFER_END, 49, 36},
      {K_HOME, NEW_POSITION, 0, 0},       {K_CTRL_HOME, BUFFER_BEGIN, 0, 0},
      {K_CTRL_END, NEW_POSITION, 49, 36}, {K_GREY_CTRL_HOME, NEW_POSITION, 0, 0},
      {K_GREY_CTRL_END, NEW_POSITION, 49, 36}, {K_GREY_HOME, NEW_POSITION, 0, 0},
      {K_GREY_PGUP, BUFFER_BEGIN, 0, 0},
  };
  lw.Key = 0x1234;
  for (const Case& c : cases) {
    pc.Key(c.key);
    EXPECT_EQ(ListWindow(ACTIVE, &lw), c.result) << std::hex << c.key;
    EXPECT_EQ(lw.Position, c.position) << std::hex << c.key;
    EXPECT_EQ(lw.Top, c.top) << std::hex << c.key;
  }
  EXPECT_EQ(lw.Key, 0x1234) << "navigation keys leave Key alone";

  pc.Key(K_TAB);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), EXIT_KEY);
  EXPECT_EQ(lw.Key, K_TAB);
  pc.Key(0x1E61);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), ILLEGAL_KEY);
  EXPECT_EQ(lw.Key, 0x1E61);
}

TEST_F(ListWindowTest, EdgesOfTheMoves) {
  OpenThirty();
  ListWindow(POSITION_SET, &lw, 27);
  EXPECT_EQ(ListWindow(POSITION_SET, &lw, 27), NEW_POSITION);
  pc.Key(K_RIGHT);  // item 36 does not exist: the last item
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_POSITION);
  EXPECT_EQ(lw.Position, 29);

  lw.Top = 9, lw.Position = 12;  // page up from Top 9 with a page of 54
  pc.Key(K_PGUP);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_POSITION);
  EXPECT_EQ(lw.Position, 0);
  EXPECT_EQ(lw.Top, 0);

  Open(50, 12, 2, 0, 12, 27);  // last item with a page of 18: whole pages on
  ASSERT_EQ(lw.PageSize, 18);
  EXPECT_EQ(ListWindow(POSITION_END, &lw), NEW_POSITION);
  EXPECT_EQ(lw.Top, 36);
  EXPECT_EQ(lw.Position, 49);
  EXPECT_EQ(pc.Text(11, 14, 7), std::string(7, ' ')) << "past the end";
  EXPECT_EQ(pc.Text(7, 14, 7), "Item 49");
}

TEST_F(ListWindowTest, PositionSetScrollsByWholeColumns) {
  OpenFifty();
  struct Case {
    int16_t target, result;
    uint16_t position, top;
  };
  const Case cases[] = {
      {40, NEW_POSITION, 40, 27},  // its column becomes the last visible one
      {30, NEW_POSITION, 30, 27},
      {5, NEW_POSITION, 5, 0},     // its column becomes the first
      {50, ILLEGAL_POSITION, 5, 0},
      {17, NEW_POSITION, 17, 0},
      {18, NEW_POSITION, 18, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListWindow(POSITION_SET, &lw, c.target), c.result) << c.target;
    EXPECT_EQ(lw.Position, c.position) << c.target;
    EXPECT_EQ(lw.Top, c.top) << c.target;
    EXPECT_EQ(pc.CursorRow(), 3 + (c.position - c.top) % 9) << c.target;
    EXPECT_EQ(pc.CursorCol(), 1 + (c.position - c.top) / 9 * 13) << c.target;
  }
  EXPECT_EQ(pc.Text(3, 1, 7), "Item 9.");
  EXPECT_EQ(pc.Text(3, 14, 7), "Item 18");
}

TEST_F(ListWindowTest, AQuickMoveRewritesOnlyTheTwoItems) {
  OpenFifty();
  WriteScreen(0x07, 5, 14, "#");  // over item 11
  ListWindow(POSITION_DOWN, &lw);
  EXPECT_EQ(pc.Char(5, 14), '#') << "a move on the page leaves item 11 alone";
  EXPECT_EQ(pc.Attr(3, 1), 0x07);
  EXPECT_EQ(pc.Attr(4, 1), 0x70);
  EXPECT_EQ(pc.CursorRow(), 4);
  ListWindow(POSITION_SET, &lw, 25);  // a scrolling move repaints
  EXPECT_NE(pc.Char(5, 14), '#');
}

TEST_F(ListWindowTest, ATaggedCurrentItemKeepsTagColor) {
  MakeList(30, 12);
  ListWindow(INIT, &lw);
  lw.UpperRow = 2, lw.LowerRow = 12;
  lw.Items = items.data();
  lw.Tags = tags.data();
  lw.TagColor = 0x4F;
  tags[1] = 1;
  ListWindow(DRAW, &lw);
  EXPECT_EQ(pc.Attr(4, 1), 0x4F);
  ListWindow(POSITION_DOWN, &lw);  // a quick move onto the tagged item
  EXPECT_EQ(pc.Attr(4, 1), 0x4F);
  EXPECT_EQ(pc.Attr(3, 1), 0x07);
  ListWindow(POSITION_DOWN, &lw);
  EXPECT_EQ(pc.Attr(4, 1), 0x4F) << "left behind, still tagged";
  EXPECT_EQ(pc.Attr(5, 1), 0x70);

  pc.Key(K_SPACE);  // Space tags the current item and is an illegal key
  EXPECT_EQ(ListWindow(ACTIVE, &lw), ILLEGAL_KEY);
  EXPECT_EQ(lw.Key, K_SPACE);
  EXPECT_EQ(tags[2], 1);
  EXPECT_EQ(pc.Attr(5, 1), 0x4F);
  pc.Key(K_SPACE);
  ListWindow(ACTIVE, &lw);
  EXPECT_EQ(tags[2], 0);
  EXPECT_EQ(pc.Attr(5, 1), 0x70);

  lw.Tags = nullptr;  // without tags Space only reports itself
  pc.Key(K_SPACE);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), ILLEGAL_KEY);
  EXPECT_EQ(lw.Key, K_SPACE);
  EXPECT_EQ(lw.Position, 2);
}

TEST_F(ListWindowTest, MoveToFollowsTheFirstLetter) {
  const char* names[] = {"Anna", "Berta", "bruno", "Carl", "Olga", "\x8E" "rger", nullptr};
  ListWindow(INIT, &lw);
  lw.UpperRow = 2, lw.LowerRow = 5, lw.RightCol = 40;
  lw.Items = names;
  ListWindow(DRAW, &lw);
  struct Case {
    uint16_t key;
    int16_t result;
    uint16_t position;
  };
  const Case cases[] = {
      {0x3062, 0, 1},   // b: the first B
      {0x3042, 0, 2},   // B again: the next one, folded
      {0x3062, -1, 2},  // the last of the run: no wrap-around to Berta
      {0x186F, 0, 4},   // o
      {0x1E61, 0, 0},   // a: searched from the top, back past the cursor
      {0x2C7A, -1, 0},  // z: nothing
      {0x008E, 0, 5},   // above 0x7F compared as it is
      {0x0084, -1, 5},
  };
  for (const Case& c : cases) {
    lw.Key = c.key;
    EXPECT_EQ(LW_MoveTo(&lw), c.result) << std::hex << c.key;
    EXPECT_EQ(lw.Position, c.position) << std::hex << c.key;
  }
}

TEST_F(ListWindowTest, TitleClsResetAndOtherMessages) {
  OpenFifty();
  lw.Title = "Names";
  lw.TitleColor = 0x0E;
  ListWindow(DRAW_BORDER, &lw);
  EXPECT_EQ(pc.Text(2, 11, 5), "Names");  // 1 + (26 - 5) / 2
  EXPECT_EQ(pc.Attr(2, 11), 0x0E);

  EXPECT_EQ(ListWindow(CLS, &lw), OK);
  EXPECT_EQ(pc.Text(3, 1, 26), std::string(26, ' '));
  EXPECT_EQ(pc.Char(3, 0), 0xB3) << "the frame stays";
  EXPECT_EQ(ListWindow(WRITE, &lw), OK);
  EXPECT_EQ(pc.Text(3, 1, 6), "Item 0");

  for (int16_t msg : {PAGE_UP, PAGE_DOWN, REMEASURE, int16_t(200)}) {
    EXPECT_EQ(ListWindow(msg, &lw), OK) << msg;
    EXPECT_EQ(lw.Position, 0) << msg;
  }

  ListWindow(POSITION_SET, &lw, 30);
  lw.Key = 7;
  lw.ExitKeys = nullptr;
  EXPECT_EQ(ListWindow(RESET, &lw), OK);
  EXPECT_EQ(lw.Position + lw.Top + lw.Key, 0);
  EXPECT_EQ(lw.HThumb, -1);
  EXPECT_EQ(lw.ExitKeys, ListWindowExitKeys);
  EXPECT_EQ(lw.Items, items.data());
}

// ------------------------------------------------------------ bad input

TEST_F(ListWindowTest, ANullListDrawsNothing) {
  ListWindow(INIT, &lw);
  std::string before = pc.Screen();
  EXPECT_EQ(ListWindow(DRAW, &lw), NO_ITEMS);
  EXPECT_EQ(ListWindow(DRAW_BORDER, &lw), NO_ITEMS);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NO_ITEMS);
  lw.Key = 'a';
  EXPECT_EQ(LW_MoveTo(&lw), -1);
  EXPECT_EQ(pc.Screen(), before);
}

TEST_F(ListWindowTest, AnEmptyListNeverMoves) {
  Open(0, 0, 2, 0, 12, 27);
  lw.Tags = tags.data();
  tags[0] = 0;
  EXPECT_EQ(lw.HThumb, -1);
  EXPECT_EQ(pc.Attr(3, 1), 0x07) << "no current item";
  const int16_t moves[] = {POSITION_BEGIN, POSITION_END, POSITION_UP, POSITION_DOWN};
  const int16_t results[] = {BUFFER_BEGIN, BUFFER_END, BUFFER_BEGIN, BUFFER_END};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ListWindow(moves[i], &lw), results[i]) << moves[i];
  EXPECT_EQ(ListWindow(POSITION_SET, &lw, 0), ILLEGAL_POSITION);
  for (uint16_t key : {K_RIGHT, K_LEFT, K_PGDN, K_PGUP, K_END, K_HOME}) {
    pc.Key(key);
    int16_t result = ListWindow(ACTIVE, &lw);
    EXPECT_TRUE(result == BUFFER_BEGIN || result == BUFFER_END) << std::hex << key << " " << result;
  }
  pc.Key(K_SPACE);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), ILLEGAL_KEY);
  EXPECT_EQ(tags[0], 0);
  EXPECT_EQ(lw.Position, 0);
}

// Windows too small for their list: every move ends, and nothing is drawn
// outside the frame.
TEST_F(ListWindowTest, SmallWindowsStayInsideTheirFrame) {
  struct Case {
    const char* what;
    int16_t upper, left, lower, right;
    int longest;
    uint16_t fixed_width;
  };
  const Case cases[] = {
      {"no inside across", 5, 10, 10, 11, 6, 0},
      {"one cell across", 5, 10, 10, 12, 6, 0},
      {"no inside rows", 5, 10, 6, 30, 6, 0},
      {"one row", 5, 10, 7, 30, 6, 0},
      {"items wider than the window", 5, 10, 10, 20, 40, 0},
      {"a fixed width wider than the window", 5, 10, 10, 20, 6, 30},
      {"frame turned over", 10, 20, 5, 10, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillBlock(0x07, 0, 0, 24, 79, '#');
    MakeList(40, c.longest);
    lw = LWData{};
    ListWindow(INIT, &lw);
    lw.UpperRow = c.upper, lw.LeftCol = c.left, lw.LowerRow = c.lower, lw.RightCol = c.right;
    lw.Items = items.data();
    lw.Tags = tags.data();
    lw.FixedWidth = c.fixed_width != 0;
    lw.ColWidth = c.fixed_width;
    EXPECT_EQ(ListWindow(DRAW, &lw), OK);
    for (uint16_t key : {K_END, K_RIGHT, K_PGUP, K_PGDN, K_LEFT, K_HOME, K_DOWN, K_SPACE}) {
      pc.Key(key);
      ListWindow(ACTIVE, &lw);
    }
    ListWindow(POSITION_SET, &lw, 39);
    ListWindow(POSITION_SET, &lw, 3);
    EXPECT_LT(lw.Position, 40);
    int16_t r1 = std::min(c.upper, c.lower), r2 = std::max(c.upper, c.lower);
    int16_t c1 = std::min(c.left, c.right), c2 = std::max(c.left, c.right);
    for (int r = 0; r < 25; ++r)
      for (int col = 0; col < 80; ++col)
        if (r < r1 || r > r2 || col < c1 || col > c2) {
          ASSERT_EQ(pc.Char(r, col), '#') << r << "," << col;
        }
  }
}

TEST_F(ListWindowTest, ItemsWiderThanTheWindowAreCutAtTheFrame) {
  Open(12, 40, 5, 10, 10, 20);
  EXPECT_EQ(lw.ColWidth, 9);
  EXPECT_EQ(lw.VisibleCols, 1);
  EXPECT_EQ(pc.Text(6, 11, 9), "Item 0...");
  EXPECT_EQ(pc.Char(6, 20), 0xB3);
  EXPECT_EQ(lw.HThumb, 12) << "a bar, since three columns do not fit";
  pc.Key(K_RIGHT);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_POSITION);
  EXPECT_EQ(lw.Position, 4);
  EXPECT_EQ(lw.Top, 4);
  EXPECT_EQ(pc.Text(6, 11, 9), "Item 4...");
}

}  // namespace
