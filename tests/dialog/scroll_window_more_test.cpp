// ScrollWindow: tags, the title, the other messages and SW_MoveTo.
#include <gtest/gtest.h>

#include <string>

#include "support/mouse_press.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

struct SmallWindow : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
  const char* fruit[5] = {"Apple", "Banana", "Berry", "Cherry", nullptr};
  uint8_t tags[4] = {0, 0, 0, 0};
  SWData sw;

  void SetUp() override {
    ScrollWindow(INIT, &sw);
    sw.UpperRow = 5, sw.LeftCol = 20, sw.LowerRow = 10, sw.RightCol = 30;
    sw.Items = fruit;
    sw.TagColor = 0x4F;
  }
};

TEST_F(SmallWindow, ATaggedCurrentLineShowsInTagColor) {
  sw.Tags = tags;
  tags[0] = 1, tags[2] = 1;
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(pc.Attr(6, 21), 0x4F) << "tagged and current";
  EXPECT_EQ(pc.Attr(7, 21), 0x07);
  EXPECT_EQ(pc.Attr(8, 21), 0x4F);
  ScrollWindow(POSITION_DOWN, &sw);
  EXPECT_EQ(pc.Attr(7, 21), 0x70) << "current, not tagged";
  EXPECT_EQ(pc.Attr(9, 21), 0x07);
  EXPECT_EQ(pc.Attr(10, 21), 0x07) << "the blank row under the list";
}

TEST_F(SmallWindow, SpaceFlipsTheTagAndIsAnIllegalKey) {
  sw.Tags = tags;
  ScrollWindow(DRAW, &sw);
  pc.Key(0x3920);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), ILLEGAL_KEY);
  EXPECT_EQ(sw.Key, 0x3920);
  EXPECT_EQ(tags[0], 1);
  EXPECT_EQ(pc.Attr(6, 21), 0x4F);
  pc.Key(0x3920);
  ScrollWindow(ACTIVE, &sw);
  EXPECT_EQ(tags[0], 0);
  EXPECT_EQ(pc.Attr(6, 21), 0x70);
}

TEST_F(SmallWindow, SpaceWithoutTagsChangesNothing) {
  ScrollWindow(DRAW, &sw);
  std::string before = pc.Screen();
  uint8_t attr = pc.Attr(6, 21);
  pc.Key(0x3920);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), ILLEGAL_KEY);
  EXPECT_EQ(sw.Key, 0x3920);
  EXPECT_EQ(sw.Position, 0);
  std::string after = pc.Screen();
  EXPECT_EQ(after.substr(0, after.find("cursor")), before.substr(0, before.find("cursor")));
  EXPECT_EQ(pc.Attr(6, 21), attr);
}

TEST_F(SmallWindow, TitleIsCentredAndNotClipped) {
  sw.Title = "Fruit";
  sw.TitleColor = 0x0E;
  ScrollWindow(DRAW, &sw);
  // 21 + (9 - 5) / 2 = 23
  EXPECT_EQ(pc.Text(5, 23, 5), "Fruit");
  EXPECT_EQ(pc.Attr(5, 23), 0x0E);
  EXPECT_EQ(pc.Char(5, 22), 0xC4);

  sw.Title = "A title much too long";  // 21 characters: 21 + (9 - 21) / 2 = 15
  ScrollWindow(DRAW_BORDER, &sw);
  EXPECT_EQ(pc.Text(5, 15, 21), "A title much too long");
}

TEST_F(SmallWindow, NoFrameWithANegativeBoxType) {
  WriteScreen(0x07, 5, 20, "###########");
  sw.BoxType = -1;
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(pc.Text(5, 20, 11), "###########");
  EXPECT_EQ(pc.Text(6, 21, 5), "Apple");
}

TEST_F(SmallWindow, ClsResetRemeasureAndBarChars) {
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(ScrollWindow(CLS, &sw), OK);
  EXPECT_EQ(pc.Text(6, 21, 9), std::string(9, ' '));
  EXPECT_EQ(pc.Char(6, 20), 0xB3) << "the frame stays";

  const char* longer[] = {"1", "2", "3", "4", "5", "6", nullptr};
  sw.Items = longer;
  sw.Position = 5;
  EXPECT_EQ(ScrollWindow(REMEASURE, &sw), OK);
  EXPECT_EQ(sw.ItemCount, 6);
  EXPECT_EQ(sw.Position, 5);
  EXPECT_EQ(pc.Char(6, 21), '1');

  sw.Items = fruit;
  ScrollWindow(REMEASURE, &sw);
  EXPECT_EQ(sw.Position, 0) << "beyond the shorter list";
  EXPECT_EQ(sw.Top, 0);

  sw.Position = 3, sw.Top = 1, sw.ColOffset = 2, sw.Key = 9, sw.VBarOn = 1, sw.VThumb = 7;
  sw.ExitKeys = nullptr;
  EXPECT_EQ(ScrollWindow(RESET, &sw), OK);
  EXPECT_EQ(sw.Position + sw.Top + sw.ColOffset + sw.Key + sw.VBarOn, 0);
  EXPECT_EQ(sw.VThumb, -1);
  EXPECT_EQ(sw.ExitKeys, DialogExitKeys);
  EXPECT_EQ(sw.Items, fruit) << "the list stays";

  EXPECT_EQ(ScrollWindow(SET_BAR_CHARS, nullptr, 0xB1, 0xFE), OK);
  EXPECT_EQ(ScrollWindow(INSERT_SPACE + 100, &sw), OK) << "unknown messages are ignored";
  const char* many[] = {"a", "b", "c", "d", "e", "f", "g", nullptr};
  sw.Items = many;
  ScrollWindow(DRAW, &sw);
  EXPECT_EQ(pc.Char(7, 30), 0xFE);  // the thumb
  EXPECT_EQ(pc.Char(8, 30), 0xB1);
}

TEST_F(SmallWindow, MoveToFollowsTheFirstLetter) {
  ScrollWindow(DRAW, &sw);
  sw.Key = 0x3062;  // b
  EXPECT_EQ(SW_MoveTo(&sw), 0);
  EXPECT_EQ(sw.Position, 1);
  EXPECT_EQ(SW_MoveTo(&sw), 0);
  EXPECT_EQ(sw.Position, 2);
  EXPECT_EQ(SW_MoveTo(&sw), -1) << "no wrap-around";
  EXPECT_EQ(sw.Position, 2);
  sw.Key = 0x2E43;  // C
  EXPECT_EQ(SW_MoveTo(&sw), 0);
  EXPECT_EQ(sw.Position, 3);
  sw.Key = 0x1E61;  // a, found from the start
  EXPECT_EQ(SW_MoveTo(&sw), 0);
  EXPECT_EQ(sw.Position, 0);
  sw.Key = 0x2C7A;  // z
  EXPECT_EQ(SW_MoveTo(&sw), -1);
  EXPECT_EQ(sw.Position, 0);
}

// Presses put straight into the event words, as the mouse routine leaves
// them, with the button still down.
struct PressTest : SmallWindow {

};

TEST_F(PressTest, OutsideTheFrameTheCallerGetsThePress) {
  ScrollWindow(DRAW, &sw);
  MBData button;  // what was clicked instead
  MouseButton(INIT, &button);
  button.UpperRow = button.LowerRow = button.TextRow = 7;
  button.LeftCol = button.TextCol = 38;
  button.RightCol = 43;
  button.Text = "< OK >";
  Press(40, 7);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), MOUSE_EVENT);
  EXPECT_EQ(MSE_LPress, 1);
  EXPECT_EQ(ScrollWindow(MOUSE_CHECK, &sw), MOUSE_EVENT);
  EXPECT_EQ(MouseButton(MOUSE_CHECK, &button), MOUSE_INSIDE);
  EXPECT_EQ(MouseButton(ACTIVE, &button), MOUSE_SELECT);
  Press(30, 10);  // the corner belongs to the frame
  EXPECT_EQ(ScrollWindow(MOUSE_CHECK, &sw), MOUSE_INSIDE);
}

TEST_F(PressTest, ALineIsChosenAndThePressTaken) {
  ScrollWindow(DRAW, &sw);
  Press(25, 8);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 2);
  EXPECT_EQ(MSE_LPress, 0);
  EXPECT_EQ(pc.CursorRow(), 8);

  Press(30, 7);  // the right frame column without a bar: that row's line
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 1);

  Press(25, 9);  // below the last item: the last line
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 3);
}

TEST_F(PressTest, ThePressOnTheTopFrameRowIsIgnored) {
  ScrollWindow(DRAW, &sw);
  Press(25, 5);
  pc.KeyAfter(20, 0x1C0D);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), EXIT_KEY);
  EXPECT_EQ(sw.Position, 0);
  EXPECT_EQ(MSE_LPress, 1);
  Press(20, 7);  // and on the left frame column
  pc.KeyAfter(20, 0x1C0D);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), EXIT_KEY);
  EXPECT_EQ(sw.Position, 0);
}

TEST_F(PressTest, DoubleClickSelects) {
  ScrollWindow(DRAW, &sw);
  Press(25, 7);
  MSE_DoubleClick.Store(1);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), MOUSE_SELECT);
  EXPECT_EQ(sw.Position, 1);

  sw.Tags = tags;  // with tags it flips the tag instead
  Press(25, 8);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(sw.Position, 2);
  EXPECT_EQ(tags[2], 1);
}

// An empty list has no tag to flip: the byte after the list's end (the
// caller's, or beyond its array) stays as it was.
TEST_F(PressTest, ADoubleClickOnAnEmptyListLeavesTheTagsAlone) {
  const char* none[] = {nullptr};
  sw.Items = none;
  sw.Tags = tags;
  ScrollWindow(DRAW, &sw);
  Press(25, 7);
  MSE_DoubleClick.Store(1);
  EXPECT_EQ(ScrollWindow(ACTIVE, &sw), NEW_MOUSEPOS);
  EXPECT_EQ(tags[0], 0);
  EXPECT_EQ(sw.Position, 0);
}

}  // namespace
