// ListWindow with the mouse: presses on items and frame lines, double
// clicks, the bar's auto-repeat, the thumb drag and block marking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/mouse_timeline.h"
#include "support/mouse_press.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

using tazu::test::MouseTimeline;

struct ListMouse : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  std::vector<std::string> texts;
  std::vector<const char*> items;
  std::vector<uint8_t> tags;
  LWData lw;

  // n items of 12 characters, frame rows 2..12 (nine rows), columns
  // 0..right.
  void Open(int n, int16_t right, bool with_tags = false) {
    for (int i = 0; i < n; ++i) {
      std::string t = "Item " + std::to_string(i);
      t.resize(12, '.');
      texts.push_back(t);
    }
    for (auto& t : texts) items.push_back(t.c_str());
    items.push_back(nullptr);
    tags.assign(size_t(n), 0);
    ListWindow(INIT, &lw);
    lw.UpperRow = 2, lw.LeftCol = 0, lw.LowerRow = 12, lw.RightCol = right;
    lw.Items = items.data();
    lw.TagColor = 0x4F;
    if (with_tags) lw.Tags = tags.data();
    ListWindow(DRAW, &lw);
  }
  // 30 items in six columns of 13, no bar.
  void OpenThirty(bool with_tags = false) { Open(30, 79, with_tags); }
  // 50 items in two columns of 13 with a bar: arrows at 1 and 26, thumb at 2.
  void OpenFifty(bool with_tags = false) { Open(50, 27, with_tags); }

};

TEST_F(ListMouse, APressChoosesTheItemUnderIt) {
  OpenThirty();
  struct Case {
    int16_t col, row;
    uint16_t position;
  };
  const Case cases[] = {
      {14, 4, 10},  // column 1, row 1
      {13, 4, 1},   // the separator cell right of column 0: still column 0
      {40, 8, 29},  // below the last item of the last column: the last item
      {79, 5, 29},  // the right frame column: a column past the page, beyond the list
      {1, 3, 0},
  };
  for (const Case& c : cases) {
    Press(c.col, c.row);
    EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_MOUSEPOS) << c.col << "," << c.row;
    EXPECT_EQ(lw.Position, c.position) << c.col << "," << c.row;
    EXPECT_EQ(MSE_LPress, 0) << "the press is taken";
  }
  EXPECT_EQ(pc.CursorRow(), 3);
  EXPECT_EQ(pc.CursorCol(), 1);
}

TEST_F(ListMouse, PressesOutsideAndOnTheTopAndLeftLines) {
  OpenThirty();
  ListWindow(POSITION_SET, &lw, 5);
  Press(20, 15);  // outside the frame: the caller's
  EXPECT_EQ(ListWindow(ACTIVE, &lw), MOUSE_EVENT);
  EXPECT_EQ(MSE_LPress, 1);
  EXPECT_EQ(ListWindow(MOUSE_CHECK, &lw), MOUSE_EVENT);
  Press(79, 12);  // the corner belongs to the frame
  EXPECT_EQ(ListWindow(MOUSE_CHECK, &lw), MOUSE_INSIDE);
  for (auto [col, row] : {std::pair<int16_t, int16_t>{20, 2}, {0, 5}}) {
    Press(col, row);  // the top and left frame lines are ignored
    pc.KeyAfter(20, K_ENTER);
    EXPECT_EQ(ListWindow(ACTIVE, &lw), EXIT_KEY);
    EXPECT_EQ(lw.Position, 5);
    EXPECT_EQ(MSE_LPress, 1);
  }
}

TEST_F(ListMouse, DoubleClickSelectsOrTags) {
  OpenThirty();
  Press(14, 5);
  MSE_DoubleClick.Store(1);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), MOUSE_SELECT);
  EXPECT_EQ(lw.Position, 11);

  lw.Tags = (tags.assign(30, 0), tags.data());  // with tags it flips the tag instead
  Press(27, 3);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_MOUSEPOS);
  EXPECT_EQ(lw.Position, 18);
  EXPECT_EQ(tags[18], 1);
  EXPECT_EQ(pc.Attr(3, 27), 0x4F);
}

TEST_F(ListMouse, TheBottomLineWithoutABarPagesDown) {
  OpenThirty();
  MouseTimeline mouse({MouseTimeline::Press(1, 20, 12), MouseTimeline::Release(2, 20, 12)});
  pc.Wait(10);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_MOUSEPOS);
  EXPECT_EQ(lw.Position, 29) << "a page beyond the list: the last item";
}

TEST_F(ListMouse, ShortPressesOnTheBar) {
  OpenFifty();
  ASSERT_EQ(lw.HThumb, 2);
  struct Case {
    int16_t col;
    uint16_t position, top;
  };
  const Case cases[] = {
      {20, 18, 9},  // right of the thumb: a page down
      {26, 27, 18},  // the right arrow: a column right
      {1, 18, 18},  // the left arrow: a column left
      {3, 0, 0},    // left of the thumb (now at 10): a page up
  };
  int tick = 1;
  std::vector<MouseTimeline::Event> events;
  for (const Case& c : cases) {
    events.push_back(MouseTimeline::Press(tick, c.col, 12));
    events.push_back(MouseTimeline::Release(tick + 1, c.col, 12));
    tick += 10;
  }
  MouseTimeline mouse(events);
  pc.Wait(10);
  for (const Case& c : cases) {
    EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_MOUSEPOS) << c.col;
    EXPECT_EQ(lw.Position, c.position) << c.col;
    EXPECT_EQ(lw.Top, c.top) << c.col;
  }
}

TEST_F(ListMouse, HoldingTheRightArrowRepeatsEveryTwentyHundredths) {
  OpenFifty();
  MouseTimeline mouse({MouseTimeline::Press(1, 26, 12), MouseTimeline::Release(20, 26, 12)});
  pc.Wait(10);
  uint64_t start = pc.Hundredths();
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_MOUSEPOS);
  // Held about 100 hundredths after the first wait of 20: four or five
  // columns (six at 15 a step would reach the last item).
  EXPECT_GE(lw.Position, 36);
  EXPECT_LE(lw.Position, 45);
  EXPECT_EQ(lw.Position % 9, 0);
  EXPECT_GE(pc.Hundredths() - start, 90u);
  EXPECT_EQ(MSE_LPress, 0);
}

TEST_F(ListMouse, DraggingTheThumb) {
  OpenFifty();
  // Steps of 50 / 24 = 2 items; the pointer is put back on the thumb after
  // each, so each move of the mouse makes one step.
  MouseTimeline mouse({MouseTimeline::Press(1, 2, 12), MouseTimeline::Drag(6, 20, 12), MouseTimeline::Drag(10, 21, 12),
                       MouseTimeline::Drag(14, 22, 12), MouseTimeline::Release(30, 22, 12)});
  pc.Wait(10);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), NEW_MOUSEPOS);
  EXPECT_EQ(lw.Position, 6);
  EXPECT_EQ(lw.HThumb, 2 + 24 * 6 / 50);
  EXPECT_EQ(pc.Char(12, lw.HThumb), 0xDB);
  EXPECT_EQ(pc.Char(12, 2), 0xB0);

  // And back: below one step from the start, the first item.
  MouseTimeline back({MouseTimeline::Press(1, lw.HThumb, 12), MouseTimeline::Drag(6, 1, 12),
                      MouseTimeline::Drag(10, 1, 12), MouseTimeline::Drag(14, 1, 12), MouseTimeline::Drag(18, 1, 12),
                      MouseTimeline::Release(30, 1, 12)});
  pc.Wait(10);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), BUFFER_BEGIN);
  EXPECT_EQ(lw.Position, 0);
}

TEST_F(ListMouse, DraggingMarksABlockAcrossColumns) {
  OpenFifty(true);
  MouseTimeline mouse({MouseTimeline::Press(1, 5, 5), MouseTimeline::Drag(10, 5, 6),
                       MouseTimeline::Drag(14, 15, 6), MouseTimeline::Release(18, 15, 6)});
  pc.Wait(10);
  EXPECT_EQ(ListWindow(ACTIVE, &lw), BLOCK_MARK);
  EXPECT_EQ(lw.Position, 12);
  std::vector<uint8_t> want(50, 0);
  want[2] = want[3] = 1;  // the items left; not the one released on
  EXPECT_EQ(tags, want);
  EXPECT_EQ(pc.Attr(5, 1), 0x4F);
  EXPECT_EQ(pc.Attr(6, 1), 0x4F);
  EXPECT_EQ(pc.Attr(6, 14), 0x70);
}

}  // namespace
