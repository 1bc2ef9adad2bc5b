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

TEST(PercentBar, BadInputDrawsNothing) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  screen_test::Pattern(pc);
  std::vector<screen_test::Cell> before = screen_test::Snapshot(pc);
  for (auto [width, percent] : {std::pair{10, -1}, {10, 101}, {0, 50}, {-3, 50}})
    EXPECT_EQ(PercentBar(0x1E, 3, 2, int16_t(width), int16_t(percent)), -1) << width << " " << percent;
  EXPECT_TRUE(screen_test::Snapshot(pc) == before);
}

}  // namespace
