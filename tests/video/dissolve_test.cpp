// Dissolve: every effect blanks the whole screen, on any size, and writes
// nothing beyond it; other effect numbers change nothing.
#include <gtest/gtest.h>

#include <functional>

#include "support/screen_fixture.h"

namespace {

using screen_test::Pattern;
using screen_test::Snapshot;

struct ScreenSize {
  const char* name;
  const char* adapter;
  std::function<void()> set_mode;
  int rows, columns;
};

const ScreenSize kSizes[] = {
    {"80x25", "--adapter=vga", [] { SetVideoMode(3); }, 25, 80},
    {"80x50", "--adapter=vga", [] { SetVideo4350(); }, 50, 80},
    {"80x43", "--adapter=ega", [] { SetVideo4350(); }, 43, 80},
    {"40x25", "--adapter=vga", [] { SetVideoMode(1); }, 25, 40},
};

class DissolveEffect : public ::testing::TestWithParam<int> {};

TEST_P(DissolveEffect, LeavesTheWholeScreenBlankAndNothingBelowIt) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(size.name);
    tazu::HeadlessMachine pc({size.adapter});
    VideoConfig();  // this machine's adapter, not the last one's
    size.set_mode();
    ASSERT_EQ(pc.Rows(), size.rows);
    ASSERT_EQ(pc.Columns(), size.columns);
    Pattern(pc);
    // Marks in the video memory that follows the last row.
    uint16_t below = uint16_t(size.rows * size.columns * 2);
    for (uint16_t i = 0; i < 320; ++i) tazu::pc::Poke8(0xB800, uint16_t(below + i), 0xA5);
    Dissolve(0x17, int16_t(GetParam()), 0);
    int wrong = 0;
    for (int r = 0; r < size.rows; ++r)
      for (int c = 0; c < size.columns; ++c)
        if (pc.Char(r, c) != ' ' || pc.Attr(r, c) != 0x17) ++wrong;
    EXPECT_EQ(wrong, 0);
    int touched = 0;
    for (uint16_t i = 0; i < 320; ++i) touched += tazu::pc::Peek8(0xB800, uint16_t(below + i)) != 0xA5;
    EXPECT_EQ(touched, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, DissolveEffect, ::testing::Values(0, 1, 2, 3));

TEST(Dissolve, OtherEffectsChangeNothing) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  for (int16_t effect : {4, 5, -1, 255}) Dissolve(0x17, effect, 10);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST(Dissolve, WaitsTheDelayBetweenSteps) {
  tazu::HeadlessMachine pc;
  uint64_t start = pc.Hundredths();
  Dissolve(0x07, 1, 10);  // curtains on 80 columns: 14 steps
  EXPECT_GE(pc.Hundredths() - start, 140u);
  EXPECT_LT(pc.Hundredths() - start, 14u * 10 + 14 * 6);
}

}  // namespace
