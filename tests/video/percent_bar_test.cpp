// PercentBar: a bar filled to a percentage, and the percentage after it.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_fixture.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

TEST(PercentBar, Table) {
  struct Case {
    int16_t width, percent;
    int filled;
    const char* text;
  } cases[] = {
      {10, 0, 0, "   0%"},  {10, 45, 4, "  45%"}, {10, 99, 9, "  99%"},
      {10, 100, 10, " 100%"}, {1, 50, 0, "  50%"}, {1, 100, 1, " 100%"},
      {70, 50, 35, "  50%"},
  };
  for (const Case& c : cases) {
    tazu::HeadlessMachine pc({"--adapter=vga"});
    ASSERT_EQ(PercentBar(0x1E, 3, 2, c.width, c.percent), 0) << c.width << " " << c.percent;
    std::string want(size_t(c.filled), '\xDB');
    want += std::string(size_t(c.width - c.filled), '\xB0') + c.text;
    EXPECT_EQ(pc.Text(3, 2, int(want.size())), want) << c.width << " " << c.percent;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(pc.Attr(3, 2 + int(i)), 0x1E);
    EXPECT_EQ(pc.Char(3, 2 + int(want.size())), ' ') << "nothing after the percentage";
  }
}

// Bad arguments, and a bar or its percentage off the screen, draw nothing.
TEST(PercentBar, BadInputDrawsNothing) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  screen_test::Pattern(pc);
  std::vector<screen_test::Cell> before = screen_test::Snapshot(pc);
  struct Case {
    int16_t row, col, width, percent;
  } cases[] = {
      {3, 2, 10, -1}, {3, 2, 10, 101}, {3, 2, 0, 50},  {3, 2, -3, 50},     {-1, 2, 10, 50},
      {25, 2, 10, 50}, {3, -1, 10, 50}, {3, 66, 10, 50}, {3, 0, 32767, 50}, {3, 0, 76, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PercentBar(0x1E, c.row, c.col, c.width, c.percent), -1)
        << c.row << "," << c.col << " width " << c.width << " " << c.percent << "%";
  EXPECT_TRUE(screen_test::Snapshot(pc) == before);
  // The widest bar that fits: 75 cells and " 100%" to the last column.
  EXPECT_EQ(PercentBar(0x1E, 24, 0, 75, 100), 0);
  EXPECT_EQ(pc.Text(24, 75, 5), " 100%");
}

}  // namespace
