// TagItem and Select: their marks, keys, clicks and hit tests.
#include <gtest/gtest.h>

#include <string>

#include "dialog/mouse_timeline.h"
#include "support/mouse_press.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::Press;

using tazu::test::MouseTimeline;

struct Elements : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};

};

// ------------------------------------------------------------- TagItem

struct TagItemTest : Elements {
  TIData ti;
  void SetUp() override {
    TagItem(INIT, &ti);
    ti.Row = 4, ti.Col = 10, ti.Text = "Print";
  }
};

TEST_F(TagItemTest, InitAndTheMarkAsDrawn) {
  EXPECT_EQ(ti.Color, 0x07);
  EXPECT_EQ(ti.Tagged, 0);
  const uint16_t keys[] = {K_ESC, K_TAB, K_SHIFT_TAB, K_PAD_ENTER, K_ENTER, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ti.ExitKeys[i], keys[i]);
  ti.Color = 0x1E;
  TagItem(DRAW, &ti);
  EXPECT_EQ(pc.Text(4, 10, 9), "( ) Print");
  EXPECT_EQ(pc.Attr(4, 14), 0x1E);
  ti.Tagged = 1;
  TagItem(DRAW, &ti);
  EXPECT_EQ(pc.Text(4, 10, 3), "(\xFB)");
}

TEST_F(TagItemTest, SpaceTogglesWithoutReturningAndF1IsIllegal) {
  pc.Key(K_SPACE);
  pc.Key(K_F1);
  EXPECT_EQ(TagItem(ACTIVE, &ti), ILLEGAL_KEY);
  EXPECT_EQ(ti.Key, K_F1);
  EXPECT_EQ(ti.Tagged, 1);
  EXPECT_EQ(pc.Text(4, 10, 3), "(\xFB)");
  EXPECT_EQ(pc.CursorRow(), 4);
  EXPECT_EQ(pc.CursorCol(), 11);
  pc.Key(K_TAB);
  EXPECT_EQ(TagItem(ACTIVE, &ti), EXIT_KEY);
  EXPECT_EQ(ti.Key, K_TAB);
  TagItem(RESET, &ti);
  EXPECT_EQ(ti.Key, 0);
  EXPECT_EQ(ti.Tagged, 1) << "RESET keeps the choice";
}

// Clicks on the text toggle the item each time; only the Tab ends ACTIVE.
TEST_F(TagItemTest, EachClickTogglesAndActiveWaitsForAnExitKey) {
  for (int clicks : {1, 2, 3}) {
    std::vector<MouseTimeline::Event> events;
    for (int i = 0; i < clicks; ++i) {
      events.push_back(MouseTimeline::Press(5 + 10 * i, 18, 4));  // the last cell that counts
      events.push_back(MouseTimeline::Release(7 + 10 * i, 18, 4));
    }
    MouseTimeline mouse(events);
    ti.Tagged = 0;
    pc.KeyAfter(uint32_t(60 * clicks), K_TAB);
    EXPECT_EQ(TagItem(ACTIVE, &ti), EXIT_KEY) << clicks;
    EXPECT_TRUE(mouse.Done());
    EXPECT_EQ(ti.Tagged, clicks % 2) << clicks;
    EXPECT_EQ(MSE_LPress, 0);
  }
}

TEST_F(TagItemTest, APressBesideTheItemIsTheCallers) {
  Press(19, 4);  // just past Col + length + 3
  EXPECT_EQ(TagItem(MOUSE_CHECK, &ti), MOUSE_EVENT);
  EXPECT_EQ(TagItem(ACTIVE, &ti), MOUSE_EVENT);
  EXPECT_EQ(MSE_LPress, 1);
  EXPECT_EQ(ti.Tagged, 0);
  Press(10, 4);
  EXPECT_EQ(TagItem(MOUSE_CHECK, &ti), MOUSE_INSIDE);
  MSE_LPress.Store(0);
  EXPECT_EQ(TagItem(MOUSE_CHECK, &ti), MOUSE_INSIDE) << "the button is not tested";
}

// -------------------------------------------------------------- Select

struct SelectTest : Elements {
  SLData sl;
  SLOption options[4] = {{6, 10, "Red"}, {7, 10, "Green"}, {8, 30, "Blue"}, {0, 0, nullptr}};
  void SetUp() override {
    Select(INIT, options, &sl);
    sl.Title = "Colour";
    sl.TitleRow = 5, sl.TitleCol = 10;
  }
};

TEST_F(SelectTest, DrawCountsAndMarksTheChoice) {
  const uint16_t keys[] = {K_TAB, K_SHIFT_TAB, K_ESC, K_PAD_ENTER, K_ENTER, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sl.ExitKeys[i], keys[i]);
  sl.Selected = 1;
  EXPECT_EQ(Select(DRAW, options, &sl), 3);
  EXPECT_EQ(sl.Count, 3);
  EXPECT_EQ(pc.Text(5, 10, 6), "Colour");
  EXPECT_EQ(pc.Text(6, 10, 7), "( ) Red");
  EXPECT_EQ(pc.Text(7, 10, 9), "(\xFB) Green");
  EXPECT_EQ(pc.Text(8, 30, 8), "( ) Blue");
  SLOption none[] = {{0, 0, nullptr}};
  EXPECT_EQ(Select(DRAW, none, &sl), 0);
  EXPECT_EQ(Select(ACTIVE, none, &sl), NO_ITEMS);
}

// The arrows wrap at both ends of the group.
TEST_F(SelectTest, ArrowsMoveTheChoiceAndWrap) {
  struct Case {
    uint16_t from;
    uint16_t key;
    uint16_t to;
  } cases[] = {
      {2, K_DOWN, 0}, {2, K_GREY_RIGHT, 0}, {0, K_UP, 2}, {0, K_GREY_LEFT, 2}, {1, K_RIGHT, 2}, {1, K_LEFT, 0},
  };
  Select(DRAW, options, &sl);
  for (const Case& c : cases) {
    sl.Selected = c.from;
    pc.Key(c.key);
    EXPECT_EQ(Select(ACTIVE, options, &sl), NEW_POSITION) << c.key;
    EXPECT_EQ(sl.Selected, c.to) << c.key;
    EXPECT_EQ(pc.Char(options[c.to].Row, options[c.to].Col + 1), 0xFB);
    EXPECT_EQ(pc.Char(options[c.from].Row, options[c.from].Col + 1), ' ');
    EXPECT_EQ(pc.CursorRow(), options[c.to].Row);
    EXPECT_EQ(pc.CursorCol(), options[c.to].Col + 1);
  }
  pc.Key(K_F1);
  EXPECT_EQ(Select(ACTIVE, options, &sl), ILLEGAL_KEY);
  EXPECT_EQ(sl.Key, K_F1);
  pc.Key(K_ENTER);
  EXPECT_EQ(Select(ACTIVE, options, &sl), EXIT_KEY);
  EXPECT_EQ(sl.Key, K_ENTER);
}

TEST_F(SelectTest, AClickOnAnOptionsTextChoosesIt) {
  Select(DRAW, options, &sl);
  Press(18, 7);  // the last letter of "Green"
  EXPECT_EQ(Select(ACTIVE, options, &sl), NEW_POSITION);
  EXPECT_EQ(sl.Selected, 1);
  EXPECT_EQ(pc.Char(7, 11), 0xFB);
  EXPECT_EQ(pc.Char(6, 11), ' ');
  EXPECT_EQ(MSE_LPress, 1) << "the press is left pending";
  Press(19, 7);  // one past it
  EXPECT_EQ(Select(ACTIVE, options, &sl), MOUSE_EVENT);
  EXPECT_EQ(sl.Selected, 1);
}

TEST_F(SelectTest, MouseCheckChoosesWithoutDrawing) {
  Select(DRAW, options, &sl);
  Press(31, 8);  // inside Blue's mark
  EXPECT_EQ(Select(MOUSE_CHECK, options, &sl), MOUSE_INSIDE);
  EXPECT_EQ(sl.Selected, 2);
  EXPECT_EQ(pc.Char(8, 31), ' ') << "not redrawn";
  EXPECT_EQ(pc.Char(6, 11), 0xFB);
  Press(31, 9);
  EXPECT_EQ(Select(MOUSE_CHECK, options, &sl), MOUSE_EVENT);
  EXPECT_EQ(sl.Selected, 2);
}

}  // namespace
