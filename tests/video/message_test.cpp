// The message box: geometry, line placement, shadow, restore, replace.
#include <gtest/gtest.h>

#include <string>

#include "support/frame_check.h"
#include "support/screen_fixture.h"

namespace {

using screen_test::Changed;
using screen_test::Pattern;
using screen_test::Snapshot;

TEST(Message, GuidedTourTextWithShadowAndExactRestore) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  MessageShadowOn();
  MessageOn(0x1F, "This ends our Guided Tour!\n");
  EXPECT_TRUE(tazu::test::HasCorners(pc, 6, 19, 12, 60, tazu::test::kDoubleCorners));
  EXPECT_EQ(pc.Attr(9, 40), 0x1F);
  // Two lines counted (the final line break), so the text is on row 8.
  EXPECT_EQ(pc.Text(8, 27, 26), "This ends our Guided Tour!");
  EXPECT_EQ(pc.Char(8, 26), ' ');
  // The shadow: column 61 rows 7-13, row 13 columns 21-60, characters kept.
  for (int r = 7; r <= 13; ++r) EXPECT_EQ(pc.Attr(r, 61), (before[r * 80 + 61].attr & 0x77) ^ 0x77) << r;
  for (int c = 21; c <= 60; ++c) EXPECT_EQ(pc.Char(13, c), before[13 * 80 + c].ch) << c;
  EXPECT_EQ(pc.Attr(13, 20), before[13 * 80 + 20].attr);
  EXPECT_EQ(pc.Attr(6, 61), before[6 * 80 + 61].attr);
  for (auto [r, c] : Changed(before, Snapshot(pc), 80)) {
    EXPECT_TRUE(r >= 6 && r <= 13 && c >= 19 && c <= 61) << r << "," << c;
  }
  MessageOff();
  EXPECT_EQ(Snapshot(pc), before);
}

TEST(Message, WithoutShadowCoversOnlyTheFrame) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  MessageOn(0x70, "One");
  auto changed = Changed(before, Snapshot(pc), 80);
  EXPECT_EQ(changed.size(), 7u * 42);
  EXPECT_EQ(pc.Text(9, 19, 42), "\xBA                  One                   \xBA");
  MessageOff();
  EXPECT_EQ(Snapshot(pc), before);
}

// Rows the lines start on, counted from the top of the box.
struct LinesCase {
  const char* text;
  std::vector<int> rows;
};

TEST(Message, LinesAreSpacedByHowManyThereAre) {
  const LinesCase cases[] = {
      {"a", {3}},
      {"a\nb", {2, 4}},
      {"a\nb\nc", {1, 3, 5}},
      {"a\nb\nc\nd", {1, 2, 3, 4}},
      {"a\nb\nc\nd\ne\nf\ng", {1, 2, 3, 4, 5}},  // at most five lines
  };
  for (const LinesCase& k : cases) {
    SCOPED_TRACE(k.text);
    tazu::HeadlessMachine pc;
    MessageSetPosition(2, -1);
    MessageOn(0x07, k.text);
    std::vector<int> rows;
    for (int r = 3; r <= 7; ++r)
      if (pc.Text(r, 20, 40).find_first_not_of(' ') != std::string::npos) rows.push_back(r - 2);
    EXPECT_EQ(rows, k.rows);
    MessageOff();
  }
}

TEST(Message, LongLineGoesOnAsTheNextLine) {
  tazu::HeadlessMachine pc;
  std::string text(40, 'x');
  text += "yz";
  MessageOn(0x07, text.c_str());
  EXPECT_EQ(pc.Text(8, 20, 40), std::string(40, 'x'));
  EXPECT_EQ(pc.Text(10, 19, 42), "\xBA                   yz                   \xBA");
}

TEST(Message, SecondMessageReplacesOnlyTheText) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  MessageShadowOn();
  MessageOn(0x1F, "Loading a rather long first message");
  auto first = Snapshot(pc);
  MessageOn(0x1F, "Short");
  // Only the interior changed; frame and shadow stay as they were.
  for (auto [r, c] : Changed(first, Snapshot(pc), 80)) {
    EXPECT_TRUE(r >= 7 && r <= 11 && c >= 20 && c <= 59) << r << "," << c;
  }
  EXPECT_EQ(pc.Text(9, 20, 40), std::string(17, ' ') + "Short" + std::string(18, ' '));
  MessageOff();
  EXPECT_EQ(Snapshot(pc), before);
}

TEST(Message, ExplicitPositionAndFortyColumnsUseTheNarrowBox) {
  tazu::HeadlessMachine pc;
  MessageSetPosition(10, 5);
  MessageOn(0x07, "Hi");
  EXPECT_EQ(pc.Char(10, 5), 0xC9);
  EXPECT_EQ(pc.Char(10, 42), 0xBB);
  EXPECT_EQ(pc.Char(10, 43), ' ');
  EXPECT_EQ(pc.Text(13, 25, 2), "Hi");  // 5 + (42 - 2) / 2
  MessageOff();
  SetVideoMode(1);
  MessageSetPosition(6, -1);
  MessageOn(0x07, "Hi");
  EXPECT_EQ(pc.Char(6, 1), 0xC9);
  EXPECT_EQ(pc.Char(6, 38), 0xBB);
  EXPECT_EQ(pc.Char(9, 21), 'H');
}

// A line too long for the narrow box is centred in it and cut to fit,
// instead of running over its frame.
TEST(Message, NarrowBoxKeepsLongLinesInsideTheFrame) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  MessageSetPosition(3, 0);
  MessageOn(0x07, "0123456789012345678901234567890123456789");
  EXPECT_EQ(pc.Char(6, 37), 0xBA);
  EXPECT_EQ(pc.Text(6, 1, 36), "012345678901234567890123456789012345");
  for (auto [r, c] : Changed(before, Snapshot(pc), 80)) EXPECT_LE(c, 37) << r;
  MessageOff();
  EXPECT_EQ(Snapshot(pc), before);
}

TEST(Message, OffWithoutABoxLeavesTheScreenAlone) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  MessageOff();
  EXPECT_EQ(Snapshot(pc), before);
  MessageOn(0x07, "x");
  MessageOff();
  MessageOff();
  EXPECT_EQ(Snapshot(pc), before);
}

}  // namespace
