// YesNo: geometry, message layout, the keys, the mouse and the restored
// screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog/mouse_timeline.h"
#include "support/frame_check.h"
#include "support/popup_fixture.h"
#include "support/screen_snapshot.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using tazu::test::g_seen;
using tazu::test::SeeOnce;
using tazu::test::Snapshot;
using tazu::test::Take;

// The pop-up fixture with the cursor hidden, so that the box must give
// back a hidden cursor.
struct YesNoFixture : tazu::test::PopupTest {
  void SetUp() override {
    PopupTest::SetUp();
    CursorOff();
  }

  // Runs YesNo with the keys arriving one after the other.
  int16_t Ask(std::initializer_list<uint16_t> keys, int16_t initial = 1, const char* text = "Exit Demo?") {
    Keys(keys);
    return YesNo(0x70, 0x1F, initial, text);
  }
};

using YesNoTest = YesNoFixture;
INSTANTIATE_TEST_SUITE_P(Adapters, YesNoTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

TEST_P(YesNoTest, KeysAnswer) {
  struct Case {
    std::initializer_list<uint16_t> keys;
    int16_t initial, answer;
    const char* why;
  };
  const Case cases[] = {
      {{0x1579}, 0, 1, "y"},
      {{0x1559}, 0, 1, "Y"},
      {{0x1500}, 0, 1, "Alt-Y"},
      {{0x1519}, 0, 1, "Ctrl-Y"},
      {{0x316E}, 1, 0, "n"},
      {{0x314E}, 1, 0, "N"},
      {{0x011B}, 1, 0, "Esc with YES highlighted"},
      {{0x1C0D}, 1, 1, "Enter on YES"},
      {{0xE00D}, 0, 0, "keypad Enter on NO"},
      {{0x1C0D}, 7, 0, "any initial but 1 starts on NO"},
      {{0x0F09, 0x1C0D}, 1, 0, "Tab then Enter"},
      {{0x0F09, 0x0F00, 0x1C0D}, 1, 1, "Tab, Shift-Tab, Enter"},
      {{0x4D00, 0x1C0D}, 1, 0, "Right then Enter"},
      {{0x4BE0, 0x1C0D}, 0, 1, "grey Left then Enter"},
      {{0x1E61, 0x3B00, 0x1C0D}, 1, 1, "other keys are ignored"},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.keys, c.initial), c.answer) << c.why;
}

TEST_P(YesNoTest, TheBoxWithTheDefaultsAndTheScreenAfterIt) {
  Snapshot before = Take();
  EXPECT_EQ(Ask({0x011B}), 0);
  ASSERT_TRUE(g_seen);
  const Snapshot& box = *g_seen;
  EXPECT_TRUE(tazu::test::HasCorners(box, 6, 29, 14, 51, tazu::test::kDoubleAcrossCorners));
  EXPECT_EQ(box.Char(6, 30), 0xCD);
  EXPECT_EQ(box.Char(10, 29), 0xB3);
  EXPECT_EQ(box.Attr(6, 29), 0x70);
  EXPECT_EQ(box.Char(6, 52), before.Char(6, 52)) << "no shadow by default";
  EXPECT_EQ(box.Text(9, 35, 10), "Exit Demo?");  // one line: row top+3, column left+6
  EXPECT_EQ(box.Char(9, 34), ' ');
  EXPECT_EQ(box.Text(12, 32, 7), "\xF0 YES \xF0");
  EXPECT_EQ(box.Attr(12, 32), 0x1F);  // the current button
  EXPECT_EQ(box.Text(12, 43, 6), "\xF0 NO \xF0");
  EXPECT_EQ(box.Attr(12, 43), 0x70);
  EXPECT_EQ(box.cursor_row, 12);
  EXPECT_EQ(box.cursor_col, 34);
  EXPECT_EQ(box.cursor, "underline");
  EXPECT_EQ(Take(), before);
}

TEST_P(YesNoTest, TwoLinesAndLongLines) {
  Ask({0x1C0D}, 1, "Would you like\na Guided Tour?");
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Text(8, 33, 14), "Would you like");
  EXPECT_EQ(g_seen->Text(10, 33, 14), "a Guided Tour?");
  EXPECT_EQ(g_seen->Text(9, 30, 21), std::string(21, ' '));

  // Four counted lines: rows top+1 to top+4, one apart; a piece is at most
  // 21 characters.
  g_seen.reset();
  Ask({0x1C0D}, 1, "one\ntwo\nthree\nABCDEFGHIJKLMNOPQRSTUVWXYZ");
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Text(7, 39, 3), "one");
  EXPECT_EQ(g_seen->Text(8, 39, 3), "two");
  EXPECT_EQ(g_seen->Text(9, 38, 5), "three");
  EXPECT_EQ(g_seen->Text(10, 30, 21), "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(g_seen->Text(11, 30, 21), std::string(21, ' ')) << "the fifth row stays empty";

  // A 23-character line wraps in the count: two lines, rows top+2, top+4.
  g_seen.reset();
  Ask({0x1C0D}, 1, "ABCDEFGHIJKLMNOPQRSTUVW");
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Text(8, 30, 21), "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(g_seen->Text(10, 39, 2), "VW");
}

TEST_P(YesNoTest, ShadowAndPosition) {
  Snapshot before = Take();
  YesNoShadowOn();
  YNSetPosition(2, 10);
  EXPECT_EQ(Ask({0x316E}), 0);
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Char(2, 10), 0xD5);
  EXPECT_EQ(g_seen->Char(10, 32), 0xBE);
  // The shadow keeps the characters: column 33 rows 3..11, row 11 columns 12..32.
  for (int r = 3; r <= 11; ++r) {
    EXPECT_EQ(g_seen->Char(r, 33), before.Char(r, 33)) << r;
    EXPECT_NE(g_seen->Attr(r, 33), before.Attr(r, 33)) << r;
  }
  EXPECT_EQ(g_seen->Attr(11, 11), before.Attr(11, 11));
  EXPECT_NE(g_seen->Attr(11, 12), before.Attr(11, 12));
  EXPECT_EQ(Take(), before);
}

TEST_P(YesNoTest, OtherLanguage) {
  YN_SetUserLang("< JA >", 2, 0x2400, "< NEIN >", 12, 0x3100);
  EXPECT_EQ(Ask({0x246A}, 0), 1);  // j
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Text(12, 31, 6), "< JA >");
  EXPECT_EQ(g_seen->Text(12, 41, 8), "< NEIN >");
  EXPECT_EQ(Ask({0x1579, 0x316E}, 1), 0) << "y is no hot key any more; n still is";
}

TEST(YesNoNarrow, FortyColumnsCentreAtColumnEight) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  SetVideoMode(1);
  pc.KeyAfter(10, 0x011B);
  tazu::test::g_snap_pc = &pc;
  g_seen.reset();
  MCR_RegisterBackF(SeeOnce);
  YesNo(0x70, 0x1F, 1, "Exit Demo?");
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Char(6, 8), 0xD5);
  EXPECT_EQ(g_seen->Char(6, 30), 0xB8);
  EXPECT_EQ(g_seen->Text(12, 11, 7), "\xF0 YES \xF0");
}

}  // namespace

namespace {

using tazu::test::MouseTimeline;

// Clicks on the buttons: YES at row 12, columns 32-38; NO at 43-48.
struct YesNoMouse : ::testing::Test {
  tazu::HeadlessMachine pc{{"--adapter=vga"}};
};

TEST_F(YesNoMouse, AClickOnEitherButtonAnswersIt) {
  struct Case {
    int col;
    int16_t initial, answer;
  };
  const Case cases[] = {{32, 1, 1}, {38, 0, 1}, {43, 1, 0}, {48, 0, 0}};
  for (const Case& c : cases) {
    MouseTimeline mouse({MouseTimeline::Press(2, c.col, 12), MouseTimeline::Release(4, c.col, 12)});
    EXPECT_EQ(YesNo(0x70, 0x1F, c.initial, "Exit Demo?"), c.answer) << c.col;
    EXPECT_EQ(MSE_LPress, 0) << "the press is acknowledged";
    pc.Wait(30);  // the release
    EXPECT_TRUE(mouse.Done());
  }
}

TEST_F(YesNoMouse, AClickBesideTheButtonsIsNoAnswer) {
  // Between the buttons, then on the frame: the box stays until Enter.
  MouseTimeline mouse({MouseTimeline::Press(2, 40, 12), MouseTimeline::Release(4, 40, 12),
                       MouseTimeline::Press(8, 29, 6), MouseTimeline::Release(10, 29, 6)});
  pc.KeyAfter(100, 0x1C0D);
  EXPECT_EQ(YesNo(0x70, 0x1F, 0, "Exit Demo?"), 0);
  EXPECT_TRUE(mouse.Done());
  EXPECT_GE(pc.Hundredths(), 100u);
}

}  // namespace
