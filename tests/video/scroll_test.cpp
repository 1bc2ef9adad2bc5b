// ScrollUp and ScrollDown cell for cell against a model of the scroll,
// SetVideoPage on each adapter, and ChangeDumpColor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_fixture.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

using screen_test::Cell;
using screen_test::Pattern;
using screen_test::Snapshot;

struct ScrollCase {
  const char* what;
  bool up;
  int r1, c1, r2, c2, lines;
};

// What a scroll leaves: inside the rectangle (cut at the screen's edge)
// each row comes from `lines` rows below (above) or is blank in attr.
std::vector<Cell> Model(const std::vector<Cell>& before, const ScrollCase& s, int rows, int cols, uint8_t attr) {
  std::vector<Cell> after = before;
  int r2 = std::min(s.r2, rows - 1), c2 = std::min(s.c2, cols - 1);
  if (s.lines <= 0 || s.r1 > r2 || s.c1 > c2) return after;
  for (int r = s.r1; r <= r2; ++r) {
    int from = s.up ? r + s.lines : r - s.lines;
    for (int c = s.c1; c <= c2; ++c)
      after[r * cols + c] = from >= s.r1 && from <= r2 ? before[from * cols + c] : Cell{' ', attr};
  }
  return after;
}

TEST(ScrollTest, CellForCell) {
  const ScrollCase cases[] = {
      {"up one", true, 2, 3, 10, 40, 1},
      {"down one", false, 2, 3, 10, 40, 1},
      {"up three", true, 0, 0, 24, 79, 3},
      {"down three", false, 5, 10, 6, 70, 3},
      {"up by the height clears", true, 4, 4, 8, 8, 5},
      {"down by more than the height clears", false, 4, 4, 8, 8, 300},
      {"one row up", true, 12, 0, 12, 79, 1},
      {"zero lines", true, 2, 3, 10, 40, 0},
      {"negative lines", false, 2, 3, 10, 40, -2},
      {"an empty rectangle", true, 10, 3, 9, 40, 1},
      {"past the screen's edge", true, 20, 70, 30, 90, 2},
      {"past the edge, down", false, 20, 70, 30, 90, 2},
  };
  for (const char* adapter : {"--adapter=vga", "--adapter=mda"}) {
    for (const ScrollCase& s : cases) {
      tazu::HeadlessMachine pc({adapter});
      Pattern(pc);
      std::vector<Cell> before = Snapshot(pc);
      screen_test::MouseCounter mouse;
      (s.up ? ScrollUp : ScrollDown)(0x1E, int16_t(s.r1), int16_t(s.c1), int16_t(s.r2), int16_t(s.c2),
                                     int16_t(s.lines));
      EXPECT_TRUE(Snapshot(pc) == Model(before, s, pc.Rows(), pc.Columns(), 0x1E)) << adapter << ": " << s.what;
      EXPECT_EQ(mouse.hides, mouse.shows) << s.what;
    }
  }
}

TEST(ScrollTest, FortyColumnsAndFiftyRows) {
  for (int16_t mode : {int16_t(1), int16_t(-50)}) {
    tazu::HeadlessMachine pc({"--adapter=vga"});
    if (mode == 1) SetVideoMode(1);
    else SetVideo4350();
    VideoConfig();
    Pattern(pc);
    std::vector<Cell> before = Snapshot(pc);
    ScrollCase s{"whole screen", true, 0, 0, pc.Rows() - 1, pc.Columns() - 1, 2};
    ScrollUp(0x07, 0, 0, int16_t(pc.Rows() - 1), int16_t(pc.Columns() - 1), 2);
    EXPECT_TRUE(Snapshot(pc) == Model(before, s, pc.Rows(), pc.Columns(), 0x07)) << pc.Rows() << "x" << pc.Columns();
  }
}

TEST(VideoPageTest, ThePagesEachAdapterHas) {
  struct Case {
    const char* adapter;
    int16_t mode;
    int pages;
  } cases[] = {
      {"--adapter=mda", 7, 1}, {"--adapter=cga", 3, 4}, {"--adapter=cga", 1, 8},
      {"--adapter=ega", 3, 8}, {"--adapter=vga", 3, 8},
  };
  for (const Case& c : cases) {
    tazu::HeadlessMachine pc({c.adapter});
    SetVideoMode(c.mode);
    VideoConfig();
    for (int16_t page : {int16_t(-1), int16_t(1), int16_t(c.pages - 1), int16_t(c.pages), int16_t(8), int16_t(256)}) {
      bool has = page >= 0 && page < c.pages;
      int16_t before = VideoInfo.Page;
      EXPECT_EQ(SetVideoPage(page), has ? 0 : -1) << c.adapter << " mode " << c.mode << " page " << page;
      EXPECT_EQ(VideoInfo.Page, has ? page : before) << c.adapter << " page " << page;
      EXPECT_EQ(VideoConfig()->Page, VideoInfo.Page) << "the BIOS shows the same page";
    }
  }
}

TEST(VideoPageTest, TheScreenShowsTheActivePage) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  WriteScreen(0x07, 0, 0, "page zero");
  ASSERT_EQ(SetVideoPage(1), 0);
  WriteScreen(0x1F, 0, 0, "page one");
  EXPECT_EQ(pc.Row(0), "page one");
  ScrollDown(0x07, 0, 0, 24, 79, 1);
  EXPECT_EQ(pc.Row(1), "page one") << "the scroll works on the page shown";
  ASSERT_EQ(SetVideoPage(0), 0);
  EXPECT_EQ(pc.Row(0), "page zero");
  EXPECT_EQ(pc.Row(1), "");
}

TEST(ChangeDumpColorTest, RecoloursOnlyTheCellsOfTheColour) {
  std::vector<uint8_t> dump = {'A', 0x1F, 'B', 0x70, 0x0A, 'C', 0x1F, 0x0A, 0x0A, 'D', 0x1F, 0x00, 0x1F};
  std::vector<uint8_t> want = {'A', 0x07, 'B', 0x70, 0x0A, 'C', 0x07, 0x0A, 0x0A, 'D', 0x07, 0x00, 0x1F};
  EXPECT_EQ(ChangeDumpColor(0x11F, 0x07, dump.data()), 3) << "the low bytes count";
  EXPECT_EQ(dump, want) << "row ends and what follows the end stay";
  EXPECT_EQ(ChangeDumpColor(0x1F, 0x4E, dump.data()), 0);
  // A 0x0A attribute is an attribute, not a row end.
  std::vector<uint8_t> odd = {'x', 0x0A, 'y', 0x0A, 0};
  EXPECT_EQ(ChangeDumpColor(0x0A, 0x0B, odd.data()), 2);
  EXPECT_EQ(odd, (std::vector<uint8_t>{'x', 0x0B, 'y', 0x0B, 0}));
  uint8_t empty[] = {0};
  EXPECT_EQ(ChangeDumpColor(0x07, 0x70, empty), 0);
  EXPECT_EQ(ChangeDumpColor(0x07, 0x70, nullptr), 0);

  tazu::HeadlessMachine pc({"--adapter=vga"});
  ScreenDump(2, 4, dump.data());
  EXPECT_EQ(pc.Attr(2, 4), 0x07);
  EXPECT_EQ(pc.Attr(2, 5), 0x70);
  EXPECT_EQ(pc.Char(5, 4), 'D');
}

}  // namespace
