// Text modes, fonts and the cursor with its stack.
#include <gtest/gtest.h>

#include <string>

#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

struct RowsCase {
  const char* adapter;
  void (*set)();
  int16_t rows;      // VideoInfo.Rows afterwards
  int16_t detected;  // what a fresh detection then reads (rows on screen)
};

class RowFunctions : public testing::TestWithParam<RowsCase> {};

TEST_P(RowFunctions, GiveTheRowsTheAdapterCanShow) {
  const RowsCase& c = GetParam();
  tazu::HeadlessMachine pc({std::string("--adapter=") + c.adapter});
  c.set();
  EXPECT_EQ(VideoInfo.Rows, c.rows);
  EXPECT_EQ(pc.Rows(), c.detected);
  VideoConfig();
  EXPECT_EQ(VideoInfo.Rows, c.detected);
}

void Set25() { SetVideo25(); }
void Set28() { SetVideo28(); }
void Set4350() { SetVideo4350(); }

INSTANTIATE_TEST_SUITE_P(
    Adapters, RowFunctions,
    testing::Values(RowsCase{"vga", Set4350, 50, 50}, RowsCase{"vga", Set28, 28, 28}, RowsCase{"vga", Set25, 25, 25},
                    RowsCase{"ega", Set4350, 43, 43}, RowsCase{"ega", Set28, 25, 25},
                    RowsCase{"vga-mono", Set28, 28, 28}, RowsCase{"vga-mono", Set4350, 25, 25},
                    RowsCase{"cga", Set4350, 25, 25}, RowsCase{"mcga", Set28, 25, 25}));

TEST(Modes, SetVideo28LeavesEverythingAloneOnAnEga) {
  tazu::HeadlessMachine pc({"--adapter=ega"});
  SetVideoMode(1);
  WriteScreen(0x07, 0, 0, "kept");
  SetVideo28();
  EXPECT_EQ(VideoInfo.Mode, 1);
  EXPECT_EQ(VideoInfo.Columns, 40);
  EXPECT_EQ(pc.Row(0), "kept");
}

TEST(Modes, SetVideoModeClearsTheScreenAndSetsColumns) {
  tazu::HeadlessMachine pc;
  WriteScreen(0x1F, 3, 3, "gone");
  SetVideoMode(1);
  EXPECT_EQ(VideoInfo.Columns, 40);
  EXPECT_EQ(VideoInfo.Mode, 1);
  EXPECT_EQ(VideoInfo.Page, 0);
  EXPECT_EQ(pc.Columns(), 40);
  EXPECT_EQ(pc.Row(3), "");
  WriteScreen(0x07, 1, 0, "A");
  EXPECT_EQ(*tazu::pc::RealPtr(0xB800, 80), 'A');
}

TEST(Modes, EgaFortyThreeLinesProgramsTheCursorByHand) {
  tazu::HeadlessMachine pc({"--adapter=ega"});
  SetVideo4350();
  EXPECT_EQ(tazu::pc::Bda8(0x87) & 1, 1);  // cursor emulation off
  tazu::pc::Out(0x3D4, 0x0A);
  EXPECT_EQ(tazu::pc::In(0x3D5), 6);
  tazu::pc::Out(0x3D4, 0x0B);
  EXPECT_EQ(tazu::pc::In(0x3D5), 0);
  SetVideo25();  // emulation back on
  EXPECT_EQ(tazu::pc::Bda8(0x87) & 1, 0);
  EXPECT_EQ(VideoInfo.Rows, 25);
  EXPECT_EQ(GetCurSize(), 0x0607);
}

TEST(Modes, InitVideoOnMonochromeSetsMode7WithTheNormalCursor) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  WriteScreen(0x07, 0, 0, "old");
  InitVideo();
  EXPECT_EQ(VideoInfo.Mode, 7);
  EXPECT_EQ(GetCurSize(), 0x0B0C);
  EXPECT_EQ(pc.Row(0), "");
  EXPECT_EQ(pc.CursorShape(), "underline");
}

TEST(Modes, SetVideo25OnMonochromeStillAsksForMode3) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  SetVideo25();
  EXPECT_EQ(VideoInfo.Mode, 3);  // the library's idea; the card stays in mode 7
  EXPECT_EQ(Video(), 0xB000);
}

// --------------------------------------------------------------- cursor

struct ShapeCase {
  const char* adapter;
  uint16_t normal, big;
};

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, FollowTheVideoSegment) {
  tazu::HeadlessMachine pc({std::string("--adapter=") + GetParam().adapter});
  CursorOn();
  EXPECT_EQ(GetCurSize(), GetParam().normal);
  EXPECT_EQ(pc.CursorShape(), "underline");
  BigCursor();
  EXPECT_EQ(GetCurSize(), GetParam().big);
  EXPECT_EQ(pc.CursorShape(), "block");
  CursorOff();
  EXPECT_EQ(GetCurSize(), 0x2000);
  EXPECT_EQ(pc.CursorShape(), "hidden");
}

INSTANTIATE_TEST_SUITE_P(Adapters, Shapes,
                         testing::Values(ShapeCase{"vga", 0x0607, 0x0107}, ShapeCase{"cga", 0x0607, 0x0107},
                                         ShapeCase{"ega", 0x0607, 0x0107}, ShapeCase{"mcga", 0x0607, 0x0107},
                                         ShapeCase{"mda", 0x0B0C, 0x010C},
                                         ShapeCase{"vga-mono", 0x0B0C, 0x010C}));

TEST(Cursor, PositionIsTheActivePagesAndShownThere) {
  tazu::HeadlessMachine pc;
  SetCurPos(20, 5);
  EXPECT_EQ(GetCurLine(), 20);
  EXPECT_EQ(GetCurCol(), 5);
  EXPECT_EQ(pc.CursorRow(), 20);
  EXPECT_EQ(pc.CursorCol(), 5);
}

TEST(Cursor, PushCursorOffMovePopRestores) {
  tazu::HeadlessMachine pc;
  SetCurPos(3, 4);
  CursorOn();
  EXPECT_EQ(PushCursor(), 0);
  CursorOff();
  SetCurPos(20, 5);
  EXPECT_EQ(PopCursor(), 0);
  EXPECT_EQ(GetCurSize(), 0x0607);
  EXPECT_EQ(GetCurLine(), 3);
  EXPECT_EQ(GetCurCol(), 4);
}

TEST(Cursor, StackHoldsTenEntries) {
  tazu::HeadlessMachine pc;
  for (int i = 0; i < 10; ++i) {
    SetCurPos(int16_t(i), int16_t(i * 2));
    EXPECT_EQ(PushCursor(), 0) << i;
  }
  SetCurPos(22, 22);
  EXPECT_EQ(PushCursor(), -1);  // the eleventh saves nothing
  for (int i = 9; i >= 0; --i) {
    EXPECT_EQ(PopCursor(), 0);
    EXPECT_EQ(GetCurLine(), i);
    EXPECT_EQ(GetCurCol(), i * 2);
  }
  SetCurPos(7, 7);
  EXPECT_EQ(PopCursor(), -1);  // empty: the cursor stays
  EXPECT_EQ(GetCurLine(), 7);
}

TEST(Cursor, GetCurSizeReadsPageZeroBeforeDetection) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(VideoInfo.VideoSeg, 0);
  EXPECT_EQ(GetCurSize(), 0x0607);
  EXPECT_EQ(VideoInfo.VideoSeg, 0);  // and does not detect
  SetCurPos(1, 1);                   // this one does
  EXPECT_NE(VideoInfo.VideoSeg, 0);
}

}  // namespace
