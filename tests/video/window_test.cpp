// Window: the toggle values, the buffer layout, the round trips.
#include <gtest/gtest.h>

#include "support/screen_fixture.h"

namespace {

using screen_test::Changed;
using screen_test::Pattern;
using screen_test::Snapshot;

TEST(Window, SaveAndClearThenRestoreGivesTheScreenBack) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  uint8_t toggle = 0;
  uint8_t buf[4 * 6 * 2] = {};
  Window(0x4F, 3, 10, 6, 15, &toggle, buf);
  EXPECT_EQ(toggle, 1);
  // Row after row, character then attribute.
  EXPECT_EQ(buf[0], before[3 * 80 + 10].ch);
  EXPECT_EQ(buf[1], before[3 * 80 + 10].attr);
  EXPECT_EQ(buf[(1 * 6 + 5) * 2], before[4 * 80 + 15].ch);
  EXPECT_EQ(buf[(3 * 6 + 5) * 2 + 1], before[6 * 80 + 15].attr);
  auto changed = Changed(before, Snapshot(pc), 80);
  EXPECT_EQ(changed.size(), 24u);
  for (auto [r, c] : changed) {
    EXPECT_EQ(pc.Char(r, c), ' ');
    EXPECT_EQ(pc.Attr(r, c), 0x4F);
  }
  WriteScreen(0x07, 4, 11, "over");
  Window(0x4F, 3, 10, 6, 15, &toggle, buf);
  EXPECT_EQ(toggle, 0);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST(Window, SaveOnlyNeverClears) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  uint8_t toggle = 0xFE;
  uint8_t buf[3 * 3 * 2] = {};
  Window(0x4F, 0, 0, 2, 2, &toggle, buf);
  EXPECT_EQ(toggle, 0xFF);
  EXPECT_EQ(Snapshot(pc), before);
  Cls(0x07, 0, 0, 2, 2);
  Window(0x4F, 0, 0, 2, 2, &toggle, buf);
  EXPECT_EQ(toggle, 0xFE);
  EXPECT_EQ(Snapshot(pc), before);
}

TEST(Window, AnyOtherToggleSavesClearsAndCountsOn) {
  tazu::HeadlessMachine pc;
  Pattern(pc);
  auto before = Snapshot(pc);
  for (uint8_t start : {uint8_t(2), uint8_t(0x80), uint8_t(0xFD)}) {
    SCOPED_TRACE(int(start));
    uint8_t toggle = start;
    uint8_t buf[2 * 2 * 2] = {};
    Window(0x17, 5, 5, 6, 6, &toggle, buf);
    EXPECT_EQ(toggle, uint8_t(start + 1));
    EXPECT_EQ(pc.Char(6, 6), ' ');
    EXPECT_EQ(pc.Attr(6, 6), 0x17);
    EXPECT_EQ(buf[6], before[6 * 80 + 6].ch);
    Window(0, 5, 5, 6, 6, &toggle, buf);  // still a save: not 1 or 0xFF
    EXPECT_EQ(buf[6], ' ');
    Pattern(pc);
  }
}

TEST(Window, FortyColumnRowsAreEightyBytesApart) {
  tazu::HeadlessMachine pc;
  SetVideoMode(1);
  WriteScreen(0x1F, 24, 36, "edge");
  auto before = Snapshot(pc);
  uint8_t toggle = 0;
  uint8_t buf[2 * 40 * 2] = {};
  Window(0x07, 23, 0, 24, 39, &toggle, buf);
  EXPECT_EQ(pc.Row(24), "");
  EXPECT_EQ(buf[(40 + 36) * 2], 'e');
  Window(0x07, 23, 0, 24, 39, &toggle, buf);
  EXPECT_EQ(Snapshot(pc), before);
  EXPECT_EQ(pc.Row(24), "                                    edge");
}

}  // namespace
