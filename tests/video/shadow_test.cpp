// Shadows: which cells, and the three ways a cell is rewritten.
#include <gtest/gtest.h>

#include <set>

#include "support/screen_fixture.h"

namespace {

using screen_test::Changed;
using screen_test::Snapshot;

std::set<std::pair<int, int>> ShadowCells(int row1, int col1, int row2, int col2) {
  std::set<std::pair<int, int>> cells;
  for (int r = row1 + 1; r <= row2 + 1; ++r) cells.insert({r, col2 + 1});
  for (int c = col1 + 2; c <= col2; ++c) cells.insert({row2 + 1, c});
  return cells;
}

TEST(Shadow, TouchesTheStripRightAndTheStripBelowFromTwoColumnsIn) {
  tazu::HeadlessMachine pc;
  FillBlock(0x1F, 0, 0, 24, 79, 'x');
  auto before = Snapshot(pc);
  Shadow(0, 5, 10, 10, 30);
  auto changed = Changed(before, Snapshot(pc), pc.Columns());
  std::set<std::pair<int, int>> got(changed.begin(), changed.end());
  std::set<std::pair<int, int>> want;
  for (int r = 6; r <= 11; ++r) want.insert({r, 31});
  for (int c = 12; c <= 30; ++c) want.insert({11, c});
  EXPECT_EQ(got, want);
}

struct ShadeCase {
  const char* name;
  int16_t attr, shadow_color;
  uint8_t under, want_attr;
  bool keeps_char;
};
constexpr ShadeCase kShadeCases[] = {
    {"derived from 1F", 0, 0, 0x1F, 0x60, true},
    {"derived from 70", 0, 0, 0x70, 0x07, true},
    {"derived drops blink", 0, 0, 0xCE, 0x31, true},
    {"shadow colour", 0, 0x08, 0x1F, 0x08, true},
    {"explicit attribute", 0x4E, 0x08, 0x1F, 0x4E, false},
};

TEST(Shadow, RewritesEachCellByItsRule) {
  for (const ShadeCase& k : kShadeCases) {
    SCOPED_TRACE(k.name);
    tazu::HeadlessMachine pc;
    FillBlock(k.under, 0, 0, 24, 79, 'x');
    SetShadowColor(k.shadow_color);
    Shadow(k.attr, 5, 10, 10, 30);
    for (auto [r, c] : ShadowCells(5, 10, 10, 30)) {
      EXPECT_EQ(pc.Attr(r, c), k.want_attr) << r << "," << c;
      EXPECT_EQ(pc.Char(r, c), k.keeps_char ? 'x' : ' ') << r << "," << c;
    }
  }
}

TEST(Shadow, TwoColumnBoxHasNoLowerStrip) {
  tazu::HeadlessMachine pc;
  FillBlock(0x70, 0, 0, 24, 79, 'x');
  auto before = Snapshot(pc);
  Shadow(0, 2, 10, 4, 11);
  auto changed = Changed(before, Snapshot(pc), pc.Columns());
  ASSERT_EQ(changed.size(), 3u);
  for (auto [r, c] : changed) EXPECT_EQ(c, 12);
}

TEST(Shadow, WorksOnTheMonochromeSegment) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  FillBlock(0x70, 0, 0, 24, 79, 'x');
  Shadow(0, 1, 1, 3, 5);
  EXPECT_EQ(pc.Attr(4, 3), 0x07);
  EXPECT_EQ(pc.Attr(4, 2), 0x70);
}

TEST(Shadow, WorksInFortyColumnsWithRetraceWaits) {
  tazu::HeadlessMachine pc({"--adapter=cga"});
  SetVideoMode(1);
  FillBlock(0x70, 0, 0, 24, 39, 'x');
  VideoConfig()->Retrace = 1;  // snow-free stores take the same cells
  Shadow(0, 1, 1, 3, 38);
  EXPECT_EQ(pc.Attr(2, 39), 0x07);
  EXPECT_EQ(pc.Attr(4, 3), 0x07);
  EXPECT_EQ(pc.Attr(4, 39), 0x07);
  EXPECT_EQ(pc.Attr(5, 3), 0x70);
  EXPECT_EQ(pc.Char(4, 3), 'x');
}

}  // namespace
