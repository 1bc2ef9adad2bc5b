// ScrollWindow with the mouse driver: the bars' auto-repeat, thumb drags
// and block marking while the button is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/mouse_timeline.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::test::MouseTimeline;

// 50 items in a frame at rows 2..13 (ten lines), columns 10..40.
struct MouseWindow : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  std::vector<std::string> texts;
  std::vector<const char*> items;
  std::vector<uint8_t> tags;
  SWData sw;

  void Open(int width = 8, bool with_tags = false) {
    for (int i = 0; i < 50; ++i) {
      std::string t = "Item " + std::to_string(i);
      t.resize(std::max<size_t>(t.size(), size_t(width)), '.');
      texts.push_back(t);
    }
    for (auto& t : texts) items.push_back(t.c_str());
    items.push_back(nullptr);
    tags.assign(50, 0);
    ScrollWindow(INIT, &sw);
    sw.UpperRow = 2, sw.LeftCol = 10, sw.LowerRow = 13, sw.RightCol = 40;
    sw.Items = items.data();
    if (with_tags) sw.Tags = tags.data();
    ScrollWindow(DRAW, &sw);
  }
};

TEST_F(MouseWindow, HoldingTheDownArrowAtTheLastItem) {
  Open();
  ScrollWindow(POSITION_END, &sw);
  MouseTimeline mouse({MouseTimeline::Press(1, 40, 12), MouseTimeline::Release(20, 40, 12)});
  pc.Wait(10);  // the press arrives
  uint64_t start = pc.Hundredths();
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), BUFFER_END);
  EXPECT_GE(pc.Hundredths() - start, 90u) << "it keeps trying until the release";
  EXPECT_EQ(sw.Position, 49);
  EXPECT_EQ(MSE_LPress, 0);
}

TEST_F(MouseWindow, HoldingTheDownArrowRepeats) {
  Open();
  MouseTimeline mouse({MouseTimeline::Press(1, 40, 12), MouseTimeline::Release(12, 40, 12)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  // About 55 hundredths held at 15 a step, in whole ticks.
  EXPECT_GE(sw.Position, 2);
  EXPECT_LE(sw.Position, 5);
  EXPECT_EQ(pc.CursorRow(), 3 + sw.Position);
}

TEST_F(MouseWindow, UpArrowAndBarAboveTheThumb) {
  Open();
  ScrollWindow(POSITION_SET, &sw, 30);  // Top 21
  ASSERT_EQ(sw.Top, 21);
  ASSERT_EQ(sw.VThumb, 8);
  // A short press on the bar above the thumb: one page up.
  MouseTimeline mouse({MouseTimeline::Press(1, 40, 5), MouseTimeline::Release(2, 40, 5),
                       MouseTimeline::Press(10, 40, 3), MouseTimeline::Release(11, 40, 3)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Top, 11);
  EXPECT_EQ(sw.Position, 11);
  // A short press on the up arrow: one line up.
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 10);
  EXPECT_EQ(sw.Top, 10);
}

TEST_F(MouseWindow, ShortPressOnTheBarBelowPagesDown) {
  Open();
  MouseTimeline mouse({MouseTimeline::Press(1, 40, 9), MouseTimeline::Release(2, 40, 9)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Top, 10);
  EXPECT_EQ(sw.Position, 10);
}

TEST_F(MouseWindow, DraggingTheVerticalThumb) {
  Open();
  ASSERT_EQ(sw.VThumb, 4);
  // Steps of 50 / 8 = 6 lines until the thumb reaches the pointer at row 11.
  MouseTimeline mouse({MouseTimeline::Press(1, 40, 4), MouseTimeline::Drag(6, 40, 11),
                       MouseTimeline::Release(30, 40, 11)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 48);
  EXPECT_EQ(sw.VThumb, 11);
  EXPECT_EQ(pc.Char(11, 40), 0xDB);
  EXPECT_EQ(pc.Char(4, 40), 0xB0);
}

TEST_F(MouseWindow, DraggingTheHorizontalThumb) {
  Open(40);  // 11 columns hidden: one column a step
  ASSERT_EQ(sw.HThumb, 12);
  // One move far right, then the button held: the pointer is put back on
  // the thumb after each step, so one move makes one step.
  MouseTimeline mouse({MouseTimeline::Press(1, 12, 13), MouseTimeline::Drag(6, 30, 13),
                       MouseTimeline::Release(30, 30, 13)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.ColOffset, 1);
  EXPECT_EQ(sw.HThumb, 12 + 27 * 1 / 11);
  EXPECT_EQ(pc.Char(13, 14), 0xDB);
}

TEST_F(MouseWindow, DraggingTheHorizontalThumbBack) {
  Open(40);
  sw.ColOffset = 11;
  ScrollWindow(WRITE, &sw);
  ASSERT_EQ(sw.HThumb, 38);
  MouseTimeline mouse({MouseTimeline::Press(1, 38, 13), MouseTimeline::Drag(6, 11, 13),
                       MouseTimeline::Drag(12, 11, 13), MouseTimeline::Release(18, 11, 13)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.ColOffset, 9);
}

TEST_F(MouseWindow, DraggingMarksABlock) {
  Open(8, true);
  MouseTimeline mouse({MouseTimeline::Press(1, 20, 5), MouseTimeline::Drag(10, 20, 6),
                       MouseTimeline::Drag(14, 20, 8), MouseTimeline::Release(18, 20, 8)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), BLOCK_MARK);
  EXPECT_EQ(sw.Position, 5);
  std::vector<uint8_t> want(50, 0);
  want[2] = want[3] = 1;  // the lines left; the one released on is not
  EXPECT_EQ(tags, want);
  EXPECT_EQ(pc.Attr(5, 11), sw.TagColor);
}

TEST_F(MouseWindow, BottomRowWithoutABarScrollsByOne) {
  Open(8);
  ASSERT_EQ(sw.HBarOn, 0);
  MouseTimeline mouse({MouseTimeline::Press(1, 20, 13), MouseTimeline::Release(2, 20, 13)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 10);
  EXPECT_EQ(sw.Top, 1);
}

TEST_F(MouseWindow, DoubleClickOnALine) {
  Open();
  MouseTimeline mouse({MouseTimeline::Press(1, 20, 6), MouseTimeline::Release(2, 20, 6),
                       MouseTimeline::Press(10, 20, 6), MouseTimeline::Release(11, 20, 6)});
  pc.Wait(10);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 3);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), MOUSE_SELECT);
  EXPECT_EQ(sw.Position, 3);
}

}  // namespace
