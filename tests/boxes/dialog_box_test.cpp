// DialogBox: the box's layout, the keys and presses that choose, what it
// refuses, and the screen and cursor it gives back, on a colour and a
// monochrome adapter.
#include <gtest/gtest.h>

#include <string>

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

const char* const kButtons[] = {"\xF0 Save \xF0", "\xF0 Discard \xF0", "\xF0 Cancel \xF0", nullptr};
const char* const kMessage = "The file has changed.\nSave it first?";

struct DialogBoxTest : tazu::test::PopupTest {
  int16_t Ask(std::initializer_list<uint16_t> keys) {
    Keys(keys);
    return DialogBox(0x70, 0x0F, kMessage, kButtons);
  }
};

INSTANTIATE_TEST_SUITE_P(Adapters, DialogBoxTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

// The buttons' row is 8 + 11 + 10 + 2 gaps of 2 = 33 wide, the box 39
// (three columns each side) and 7 high, centred: rows 9-15, columns 20-58.
TEST_P(DialogBoxTest, CentresTheMessageAndTheButtonsAndGivesTheScreenBack) {
  Snapshot before = Take();
  EXPECT_EQ(Ask({K_ENTER}), 0);
  ASSERT_TRUE(g_seen);
  const Snapshot& s = *g_seen;
  EXPECT_EQ(s.Char(9, 20), 0xC9);
  EXPECT_EQ(s.Char(15, 58), 0xBC);
  EXPECT_EQ(s.Trimmed(11, 21, 57), "The file has changed.");
  EXPECT_EQ(s.Text(11, 29, 21), "The file has changed.") << "centred line by line";
  EXPECT_EQ(s.Text(12, 32, 14), "Save it first?");
  EXPECT_EQ(s.Text(14, 23, 33), "\xF0 Save \xF0  \xF0 Discard \xF0  \xF0 Cancel \xF0");
  EXPECT_EQ(s.Attr(14, 23), 0x0F) << "the first button starts active";
  EXPECT_EQ(s.Attr(14, 33), 0x70);
  EXPECT_TRUE(before == Take()) << "screen and cursor back";
}

TEST_P(DialogBoxTest, KeysChoose) {
  const tazu::test::KeyCase cases[] = {
      {{K_ENTER}, 0, "Enter on the first"},
      {{K_RIGHT, K_PAD_ENTER}, 1, "right"},
      {{K_TAB, K_TAB, K_ENTER}, 2, "tab, tab"},
      {{K_LEFT, K_ENTER}, 2, "left from the first wraps"},
      {{K_TAB, K_TAB, K_TAB, K_ENTER}, 0, "tab from the last wraps"},
      {{K_SHIFT_TAB, K_ENTER}, 2, "shift-tab"},
      {{0x2064}, 1, "d, Discard's first letter"},
      {{0x2E00}, 2, "Alt-C"},
      {{0x1F53}, 0, "S"},
      {{0x2D78, K_ENTER}, 0, "x is no button's"},
      {{K_RIGHT, K_ESC}, -1, "Esc"},
  };
  for (const tazu::test::KeyCase& c : cases) EXPECT_EQ(Ask(c.keys), c.answer) << c.why;
}

TEST_P(DialogBoxTest, APressOnAButtonChoosesItAndOneBesideThemDoesNothing) {
  // Beside the buttons first, then on Cancel.
  MouseTimeline mouse({MouseTimeline::Press(5, 2, 2), MouseTimeline::Release(6, 2, 2),
                       MouseTimeline::Press(12, 50, 14), MouseTimeline::Release(14, 50, 14)});
  Snapshot before = Take();
  EXPECT_EQ(DialogBox(0x70, 0x0F, kMessage, kButtons), 2);
  EXPECT_TRUE(before == Take());
}

TEST_P(DialogBoxTest, RefusesWhatItCannotShowAndDrawsNothing) {
  const char* const none[] = {nullptr};
  const std::string long_line(75, 'm');
  std::string tall;
  for (int i = 0; i < pc.Rows() - 4; ++i) tall += "line\n";
  struct Case {
    const char* message;
    const char* const* buttons;
    const char* why;
  };
  const Case cases[] = {
      {kMessage, nullptr, "no buttons"},
      {kMessage, none, "an empty row"},
      {long_line.c_str(), kButtons, "a line wider than the screen"},
      {tall.c_str(), kButtons, "more lines than the screen has"},
  };
  Snapshot before = Take();
  for (const Case& c : cases) {
    EXPECT_EQ(DialogBox(0x70, 0x0F, c.message, c.buttons), NO_ITEMS) << c.why;
    EXPECT_TRUE(before == Take()) << c.why;
  }
  // The widest that fits: 74 columns of text and a margin of three each side.
  const std::string widest(74, 'm');
  pc.KeyAfter(10, K_ESC);
  EXPECT_EQ(DialogBox(0x70, 0x0F, widest.c_str(), kButtons), -1);
  EXPECT_TRUE(before == Take());
}

}  // namespace
