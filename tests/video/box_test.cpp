// Frames: Box in the frame types, the user frame, lines with junctions.
#include <gtest/gtest.h>

#include "support/frame_check.h"
#include "support/screen_fixture.h"

namespace {

using screen_test::Changed;
using screen_test::Pattern;
using screen_test::Snapshot;
using tazu::test::Corners;
using tazu::test::HasCorners;

TEST(Box, SingleFramePutsCornersAndEdgesAndLeavesTheRest) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  Box(0x1F, 1, 2, 10, 5, 20);
  EXPECT_TRUE(HasCorners(pc, 2, 10, 5, 20, tazu::test::kSingleCorners));
  for (int c = 11; c <= 19; ++c) {
    EXPECT_EQ(pc.Char(2, c), 0xC4) << c;
    EXPECT_EQ(pc.Char(5, c), 0xC4) << c;
  }
  for (int r = 3; r <= 4; ++r) {
    EXPECT_EQ(pc.Char(r, 10), 0xB3) << r;
    EXPECT_EQ(pc.Char(r, 20), 0xB3) << r;
  }
  // Exactly the frame changed, all of it in the box's attribute.
  auto changed = Changed(before, Snapshot(pc), pc.Columns());
  EXPECT_EQ(changed.size(), 2u * 11 + 2 * 2);
  for (auto [r, c] : changed) {
    EXPECT_TRUE(r == 2 || r == 5 || c == 10 || c == 20) << r << "," << c;
    EXPECT_EQ(pc.Attr(r, c), 0x1F);
  }
}

// Each type's characters land in their own slots: the tables keep
// bottom-right before bottom-left and right before left.
struct FrameCase {
  int16_t type;
  Corners corners;
  uint8_t top, bottom, right, left;
};
constexpr FrameCase kFrameCases[] = {
    {0, tazu::test::kDoubleCorners, 0xCD, 0xCD, 0xBA, 0xBA},
    {2, tazu::test::kDoubleSidesCorners, 0xC4, 0xC4, 0xBA, 0xBA},
    {3, tazu::test::kDoubleAcrossCorners, 0xCD, 0xCD, 0xB3, 0xB3},
    {4, tazu::test::kDoubleTopCorners, 0xCD, 0xC4, 0xB3, 0xB3},
    {5, {0x20, 0x20, 0x20, 0x20}, 0x20, 0x20, 0x20, 0x20},
    {6, {0xDB, 0xDB, 0xDB, 0xDB}, 0xDF, 0xDC, 0xDB, 0xDB},
    {9, {0xB2, 0xB2, 0xB2, 0xB2}, 0xB2, 0xB2, 0xB2, 0xB2},
    {11, {0x2A, 0x2A, 0x2A, 0x2A}, 0x2A, 0x2A, 0x2A, 0x2A},
    {12, {0x2B, 0x2B, 0x2B, 0x2B}, 0x2D, 0x2D, 0x7C, 0x7C},
};

TEST(Box, EveryFrameTypeDrawsItsCharactersInTheirSlots) {
  tazu::HeadlessMachine pc;
  for (const FrameCase& f : kFrameCases) {
    Cls(0x07, 0, 0, 24, 79);
    Box(0x07, f.type, 3, 5, 8, 15);
    SCOPED_TRACE(f.type);
    EXPECT_TRUE(HasCorners(pc, 3, 5, 8, 15, f.corners));
    EXPECT_EQ(pc.Char(3, 10), f.top);
    EXPECT_EQ(pc.Char(8, 10), f.bottom);
    EXPECT_EQ(pc.Char(5, 15), f.right);
    EXPECT_EQ(pc.Char(5, 5), f.left);
  }
}

TEST(Box, TwoColumnBoxHasCornersAndSidesOnly) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  Box(0x70, 0, 4, 30, 7, 31);
  auto changed = Changed(before, Snapshot(pc), pc.Columns());
  EXPECT_EQ(changed.size(), 8u);
  EXPECT_TRUE(HasCorners(pc, 4, 30, 7, 31, tazu::test::kDoubleCorners));
  EXPECT_EQ(pc.Char(5, 30), 0xBA);
  EXPECT_EQ(pc.Char(6, 31), 0xBA);
}

TEST(Box, OneRowBoxShowsTheBottomOfTheFrame) {
  tazu::HeadlessMachine pc;
  Box(0x07, 1, 10, 0, 10, 4);
  EXPECT_EQ(pc.Row(10), "└───┘");
}

TEST(Box, UserFrameShowsEachArgumentInItsPlace) {
  tazu::HeadlessMachine pc;
  // Argument order: tl, tr, bl, br, top, bottom, left, right.
  SetUserBox('1', '2', '3', '4', 't', 'b', 'l', 'r');
  Box(0x07, 12, 0, 0, 2, 4);
  EXPECT_EQ(pc.Row(0), "1ttt2");
  EXPECT_EQ(pc.Row(1), "l   r");
  EXPECT_EQ(pc.Row(2), "3bbb4");
}

TEST(DrawBoxLine, HorizontalDoubleLineJoinsTheFrame) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  DrawBoxLine(0x1E, 0, 4, 10, 4, 30);
  EXPECT_EQ(pc.Char(4, 10), 0xCC);
  EXPECT_EQ(pc.Char(4, 30), 0xB9);
  for (int c = 11; c < 30; ++c) EXPECT_EQ(pc.Char(4, c), 0xCD) << c;
  auto changed = Changed(before, Snapshot(pc), pc.Columns());
  EXPECT_EQ(changed.size(), 21u);
  for (auto [r, c] : changed) EXPECT_EQ(pc.Attr(r, c), 0x1E);
}

TEST(DrawBoxLine, VerticalLineUsesColumnOneAndIgnoresColumnTwo) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  // Type 4: double top, single sides and bottom.
  DrawBoxLine(0x07, 4, 2, 12, 6, 70);
  EXPECT_EQ(pc.Char(2, 12), 0xD1);
  EXPECT_EQ(pc.Char(6, 12), 0xC1);
  for (int r = 3; r <= 5; ++r) EXPECT_EQ(pc.Char(r, 12), 0xB3) << r;
  EXPECT_EQ(Changed(before, Snapshot(pc), pc.Columns()).size(), 5u);
}

TEST(DrawBoxLine, UserLineEndsAreTheSetOnes) {
  tazu::HeadlessMachine pc;
  SetUserBox('+', '+', '+', '+', '=', '_', '[', ']');
  SetUserBoxLine('<', '>', '^', 'v');
  DrawBoxLine(0x07, 12, 1, 0, 1, 5);
  DrawBoxLine(0x07, 12, 3, 0, 6, 0);
  EXPECT_EQ(pc.Row(1), "<____>");
  EXPECT_EQ(pc.Row(3), "^");
  EXPECT_EQ(pc.Row(4), "[");
  EXPECT_EQ(pc.Row(5), "[");
  EXPECT_EQ(pc.Row(6), "v");
}

TEST(DrawLine, RightForZeroDownForAnyOtherDirection) {
  tazu::HeadlessMachine pc;
  DrawLine(0x07, 0, 2, 3, 0, '-');
  DrawLine(0x07, 1, 0, 3, 7, '|');
  DrawLine(0x07, 5, 0, 0, 1, '#');  // length 0: nothing
  EXPECT_EQ(pc.Row(0), "  ---");
  EXPECT_EQ(pc.Row(1), "|");
  EXPECT_EQ(pc.Row(3), "|");
  EXPECT_EQ(pc.Row(4), "");
  EXPECT_EQ(pc.Row(5), "");
}

}  // namespace
