// DrawItemList and CheckItemList; PopMenu and TagMenu: the box at its
// place, keys and clicks, what they refuse, and the screen and cursor
// they give back, on a colour and a monochrome adapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/mouse_timeline.h"
#include "support/popup_fixture.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using tazu::test::g_seen;
using tazu::test::MouseTimeline;
using tazu::test::Snapshot;
using tazu::test::Take;

constexpr int16_t kNormal = 0x07, kSelected = 0x70, kHot = 0x0F;
const char* const kFruit[] = {"Apple", "Banana", "Cherry", nullptr};

using PopMenuTest = tazu::test::PopupTest;
using TagMenuTest = tazu::test::PopupTest;
INSTANTIATE_TEST_SUITE_P(Adapters, PopMenuTest, ::testing::Values("--adapter=vga", "--adapter=mda"));
INSTANTIATE_TEST_SUITE_P(Adapters, TagMenuTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

TEST(ItemList, DrawsEachItemWithItsHotLetterAndFindsTheOneUnderAPress) {
  tazu::HeadlessMachine pc;
  const MenuItem items[] = {{2, 10, "Open", 'O'}, {2, 16, "Save", 'v'}, {4, 10, "Quit", 'X'}};
  DrawItemList(0x17, 0x1E, 3, items);
  EXPECT_EQ(pc.Row(2), "          Open  Save");
  EXPECT_EQ(pc.Attr(2, 10), 0x1E) << "O";
  EXPECT_EQ(pc.Attr(2, 11), 0x17);
  EXPECT_EQ(pc.Attr(2, 18), 0x1E) << "v, where the text holds it";
  EXPECT_EQ(pc.Attr(4, 10), 0x17) << "X is not in Quit";
  struct Case {
    int16_t row, col, item;
  };
  const Case cases[] = {
      {2, 10, 1}, {2, 14, 1},  // one past the text still counts
      {2, 16, 2}, {2, 20, 2}, {2, 21, 0}, {2, 9, 0}, {3, 12, 0}, {4, 13, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckItemList(c.row, c.col, 3, items), c.item) << c.row << "," << c.col;
  // Where one item's cell past its end is the next one's first, the last
  // wins, as MouseMenu's did.
  const MenuItem touching[] = {{2, 10, "Open", 'O'}, {2, 14, "Save", 'S'}};
  EXPECT_EQ(CheckItemList(2, 14, 2, touching), 2);
  EXPECT_EQ(CheckItemList(2, 13, 2, touching), 1);
  EXPECT_EQ(CheckItemList(2, 10, 0, items), 0);
  EXPECT_EQ(CheckItemList(2, 10, 3, nullptr), 0);
  EXPECT_EQ(CheckItemList(2, 10, -1, items), 0) << "a negative count is no item";
}

TEST(ItemList, AKeyWithoutACharacterChoosesNoItemWithoutAHotLetter) {
  tazu::HeadlessMachine pc;
  const MenuItem items[] = {{2, 10, "One", 0}, {3, 10, "Two", 0}};
  pc.KeyAfter(10, K_F1);
  pc.KeyAfter(20, K_ENTER);
  EXPECT_EQ(Menu(0x07, 0x70, 0x0F, 2, items), 1) << "F1 chose nothing; Enter the first";
}

TEST_P(PopMenuTest, ShowsABoxAtItsPlaceAndGivesTheScreenBack) {
  Snapshot before = Take();
  Keys({K_DOWN, K_ENTER});
  EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, 5, 20, kFruit), 2);
  ASSERT_TRUE(g_seen);
  const Snapshot& s = *g_seen;
  EXPECT_EQ(s.Text(5, 20, 10), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF") << "single frame, text width 6 + 4";
  EXPECT_EQ(s.Text(6, 20, 10), "\xB3 Apple  \xB3");
  EXPECT_EQ(s.Text(9, 20, 10), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(s.Attr(6, 22), kSelected) << "the first item starts highlighted";
  EXPECT_EQ(s.Attr(6, 27), kSelected) << "padded: the bar is the longest item's width";
  EXPECT_EQ(s.Attr(7, 22), kHot) << "the first letter is the hot letter";
  EXPECT_EQ(s.cursor, "hidden");
  Snapshot after = Take();
  EXPECT_TRUE(before == after) << "the screen and the cursor come back";
}

TEST_P(PopMenuTest, KeysChoose) {
  const tazu::test::KeyCase cases[] = {
      {{K_ENTER}, 1, "Enter on the first"},
      {{K_UP, K_ENTER}, 3, "up from the first wraps to the last"},
      {{K_DOWN, K_DOWN, K_DOWN, K_PAD_ENTER}, 1, "down from the last wraps"},
      {{0x2E63}, 3, "c chooses Cherry at once"},
      {{0x3042}, 2, "B"},
      {{0x2D78, K_ENTER}, 1, "x matches nothing"},
      {{K_ESC}, -1, "Esc"},
  };
  for (const tazu::test::KeyCase& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, 5, 20, kFruit), c.answer) << c.why;
  }
}

TEST_P(PopMenuTest, APressOnAnItemChoosesItAndOneOutsideTheBoxCancels) {
  MouseTimeline mouse({MouseTimeline::Press(2, 24, 8), MouseTimeline::Release(3, 24, 8),
                       MouseTimeline::Press(10, 29, 7), MouseTimeline::Release(11, 29, 7),
                       MouseTimeline::Press(20, 31, 7), MouseTimeline::Release(21, 31, 7)});
  EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, 5, 20, kFruit), 3) << "Cherry's row";
  EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, 5, 20, kFruit), -1)
      << "inside the frame but on no item: nothing; the next, outside, cancels";
  EXPECT_EQ(MSE_LPress, 0) << "the press that closed the menu is not passed on";
}

TEST_P(PopMenuTest, RefusesWhatItCannotShowAndDrawsNothing) {
  const char* const none[] = {nullptr};
  std::vector<std::string> many(128, "x");
  std::vector<const char*> too_many;
  for (const std::string& m : many) too_many.push_back(m.c_str());
  too_many.push_back(nullptr);
  const std::string wide(77, 'w');
  const char* const too_wide[] = {wide.c_str(), nullptr};
  struct Case {
    int16_t row, col;
    const char* const* items;
    const char* why;
  };
  const int16_t last_row = int16_t(pc.Rows() - 1);
  const Case cases[] = {
      {5, 20, nullptr, "no list"},
      {5, 20, none, "an empty list"},
      {0, 0, too_many.data(), "128 items"},
      {0, 0, too_wide, "wider than the screen"},
      {int16_t(last_row - 3), 20, kFruit, "below the last row"},
      {5, 71, kFruit, "past the last column"},
      {-1, 20, kFruit, "above the screen"},
  };
  Snapshot before = Take();
  for (const Case& c : cases) {
    EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, c.row, c.col, c.items), NO_ITEMS) << c.why;
    EXPECT_TRUE(before == Take()) << c.why;
  }
  // The box's last row and column may be the screen's.
  Keys({K_ESC});
  EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, int16_t(last_row - 4), 70, kFruit), -1);
  // With a shadow it needs one row and column more.
  PopMenuShadowOn();
  EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, int16_t(last_row - 4), 70, kFruit), NO_ITEMS);
  Keys({K_ESC});
  g_seen.reset();
  EXPECT_EQ(PopMenu(kNormal, kSelected, kHot, int16_t(last_row - 5), 69, kFruit), -1);
  ASSERT_TRUE(g_seen);
  EXPECT_NE(g_seen->Attr(last_row, 72), before.Attr(last_row, 72)) << "the shadow's lower strip";
  EXPECT_TRUE(before == Take()) << "the shadow's cells come back too";
}

TEST_P(TagMenuTest, SpaceHotLettersAndClicksFlipTagsThatEnterWritesBack) {
  uint8_t tags[3] = {0, 1, 0};
  MouseTimeline mouse({MouseTimeline::Press(30, 24, 7), MouseTimeline::Release(31, 24, 7)});
  // Space on Apple, c on Cherry; the click (later) flips Banana off; Enter.
  pc.KeyAfter(10, K_SPACE);
  pc.KeyAfter(20, 0x2E63);
  pc.KeyAfter(300, K_ENTER);
  Snapshot before = Take();
  EXPECT_EQ(TagMenu(kNormal, kSelected, kHot, 5, 20, kFruit, tags), 2);
  EXPECT_EQ(tags[0], 1);
  EXPECT_EQ(tags[1], 0);
  EXPECT_EQ(tags[2], 1);
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Char(7, 21), 0xFB) << "Banana's mark before it was flipped";
  EXPECT_EQ(g_seen->Char(6, 21), ' ');
  EXPECT_TRUE(before == Take());
}

TEST_P(TagMenuTest, EscAndAPressOutsideLeaveTheTagsAsTheyWere) {
  uint8_t tags[3] = {1, 0, 0};
  Keys({K_SPACE, K_DOWN, K_SPACE, K_ESC});
  EXPECT_EQ(TagMenu(kNormal, kSelected, kHot, 5, 20, kFruit, tags), -1);
  MouseTimeline mouse({MouseTimeline::Press(30, 60, 20), MouseTimeline::Release(31, 60, 20)});
  pc.KeyAfter(10, K_SPACE);
  EXPECT_EQ(TagMenu(kNormal, kSelected, kHot, 5, 20, kFruit, tags), -1);
  EXPECT_EQ(tags[0], 1);
  EXPECT_EQ(tags[1], 0);
  EXPECT_EQ(TagMenu(kNormal, kSelected, kHot, 5, 20, kFruit, nullptr), NO_ITEMS);
  EXPECT_EQ(TagMenu(kNormal, kSelected, kHot, 5, 75, kFruit, tags), NO_ITEMS);
}

}  // namespace

namespace {

// A non-local return out of the menu (the demonstration's Ctrl-Break
// question throws one from a key's routine) still gives the screen and
// the cursor back.
struct LeftTheMenu {};

TEST_P(PopMenuTest, ANonLocalReturnStillGivesTheScreenBack) {
  Snapshot before = Take();
  MCR_RegisterTrapKey(K_F9, [] { throw LeftTheMenu{}; });
  Keys({K_DOWN, K_F9});
  EXPECT_THROW(PopMenu(kNormal, kSelected, kHot, 5, 20, kFruit), LeftTheMenu);
  EXPECT_TRUE(before == Take());
}

}  // namespace
