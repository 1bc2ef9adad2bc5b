// Detection, the writing primitives and the text modes on each adapter.
#include <gtest/gtest.h>

#include <string>

#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

struct AdapterCase {
  const char* option;
  uint16_t adapter;  // VideoInfo.Adapter after detection
  uint16_t segment;
  int16_t mode;
};

class Detection : public testing::TestWithParam<AdapterCase> {};

TEST_P(Detection, FillsTheRecordFromTheBios) {
  const AdapterCase& c = GetParam();
  tazu::HeadlessMachine pc({std::string("--adapter=") + c.option});
  VideoInfoRec* info = VideoConfig();
  EXPECT_EQ(info, &VideoInfo);
  EXPECT_EQ(info->Adapter, c.adapter);
  EXPECT_EQ(info->VideoSeg, c.segment);
  EXPECT_EQ(info->Mode, c.mode);
  EXPECT_EQ(info->Columns, 80);
  EXPECT_EQ(info->Page, 0);
  EXPECT_EQ(info->Rows, 25);
  EXPECT_EQ(info->Retrace, 0);
}

INSTANTIATE_TEST_SUITE_P(Adapters, Detection,
                         testing::Values(AdapterCase{"mda", 1, 0xB000, 7}, AdapterCase{"cga", 2, 0xB800, 3},
                                         AdapterCase{"ega", 4, 0xB800, 3}, AdapterCase{"ega-mono", 5, 0xB000, 7},
                                         AdapterCase{"mcga", 0x0C, 0xB800, 3}, AdapterCase{"vga", 8, 0xB800, 3},
                                         AdapterCase{"vga-mono", 7, 0xB000, 7}),
                         [](const auto& info) {
                           std::string n = info.param.option;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

TEST(Detection, RetraceSetByTheProgramSurvivesOnCgaOnly) {
  tazu::HeadlessMachine pc({"--adapter=cga"});
  VideoConfig()->Retrace = 1;
  VideoConfig();
  EXPECT_EQ(VideoInfo.Retrace, 1);
}

TEST(Detection, NewerAdaptersClearRetrace) {
  tazu::HeadlessMachine pc({"--adapter=ega"});
  VideoConfig()->Retrace = 1;
  VideoConfig();
  EXPECT_EQ(VideoInfo.Retrace, 0);
}

TEST(Detection, VideoFillsTheRecordOnlyOnce) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(VideoInfo.VideoSeg, 0);
  EXPECT_EQ(Video(), 0xB800);
  VideoInfo.Rows = 99;  // a later Video() must not detect again
  Video();
  EXPECT_EQ(VideoInfo.Rows, 99);
}

TEST(Detection, FiftyRowsOnVgaWithTheEightLineFont) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  SetVideo4350();
  VideoConfig();
  EXPECT_EQ(VideoInfo.Rows, 50);
}

TEST(Detection, CgaAlwaysReportsTwentyFiveRows) {
  tazu::HeadlessMachine pc({"--adapter=cga"});
  SetVideo4350();  // not for this adapter: nothing happens
  VideoConfig();
  EXPECT_EQ(VideoInfo.Rows, 25);
  EXPECT_EQ(pc.Rows(), 25);
}

// ------------------------------------------------------------- writing

TEST(Writing, LineBreakContinuesAtTheStartingColumn) {
  tazu::HeadlessMachine pc;
  WriteScreen(0x1F, 2, 10, "XY\nZ");
  EXPECT_EQ(pc.Char(2, 10), 'X');
  EXPECT_EQ(pc.Char(2, 11), 'Y');
  EXPECT_EQ(pc.Char(3, 10), 'Z');
  for (auto [r, c] : {std::pair{2, 10}, {2, 11}, {3, 10}}) EXPECT_EQ(pc.Attr(r, c), 0x1F);
  EXPECT_EQ(pc.Char(2, 12), ' ');
}

TEST(Writing, OtherControlBytesAreGlyphs) {
  tazu::HeadlessMachine pc;
  WriteScreen(0x07, 0, 0, "\r\t\x01");
  EXPECT_EQ(pc.Char(0, 0), 0x0D);
  EXPECT_EQ(pc.Char(0, 1), 0x09);
  EXPECT_EQ(pc.Row(0), "♪○☺");
}

TEST(Writing, LongLinesRunOntoTheNextRow) {
  tazu::HeadlessMachine pc;
  WriteChar(0x07, 0, 78, 4, 'W');
  EXPECT_EQ(pc.Char(0, 78), 'W');
  EXPECT_EQ(pc.Char(0, 79), 'W');
  EXPECT_EQ(pc.Char(1, 0), 'W');
  EXPECT_EQ(pc.Char(1, 1), 'W');
  EXPECT_EQ(pc.Char(1, 2), ' ');
}

TEST(Writing, FixedLengthPadsWithSpacesOrCuts) {
  tazu::HeadlessMachine pc;
  FillBlock(0x07, 0, 0, 1, 9, '.');
  WriteScreenLen(0x70, 0, 0, 6, "abc");
  WriteScreenLen(0x70, 1, 0, 2, "abc");
  EXPECT_EQ(pc.Row(0), "abc   ....");
  EXPECT_EQ(pc.Row(1), "ab........");
  EXPECT_EQ(pc.Attr(0, 5), 0x70);
  EXPECT_EQ(pc.Attr(0, 6), 0x07);
}

TEST(Writing, ZeroOrNegativeCountsWriteNothing) {
  tazu::HeadlessMachine pc;
  FillBlock(0x07, 0, 0, 0, 9, '.');
  WriteChar(0x70, 0, 0, 0, 'X');
  WriteChar(0x70, 0, 0, -3, 'X');
  WriteScreenLen(0x70, 0, 0, 0, "abc");
  WriteOffLen(0x70, 0, -1, "abc");
  WriteScreen(0x70, 0, 0, "");
  static const uint8_t empty[] = {0};
  ScreenDump(0, 0, empty);
  Cls(0x70, 0, 0, -1, 9);
  Cls(0x70, 0, 5, 0, 4);
  FillBlock(0x70, 1, 0, 0, 9, 'X');
  EXPECT_EQ(pc.Row(0), "..........");
  EXPECT_EQ(pc.Attr(0, 0), 0x07);
}

TEST(Writing, ScreenDumpRowsStartAtItsColumn) {
  tazu::HeadlessMachine pc;
  static const uint8_t dump[] = {'X', 0x1F, 'Y', 0x2E, 0x0A, 'Z', 0x4F, 0x00};
  ScreenDump(5, 7, dump);
  EXPECT_EQ(pc.Char(5, 7), 'X');
  EXPECT_EQ(pc.Attr(5, 7), 0x1F);
  EXPECT_EQ(pc.Char(5, 8), 'Y');
  EXPECT_EQ(pc.Attr(5, 8), 0x2E);
  EXPECT_EQ(pc.Char(6, 7), 'Z');
  EXPECT_EQ(pc.Attr(6, 7), 0x4F);
  EXPECT_EQ(pc.Char(5, 9), ' ');
}

TEST(Writing, ClsAndFillBlockCoverTheRectangleInclusive) {
  tazu::HeadlessMachine pc;
  Cls(0x1F, 2, 3, 4, 6);
  FillBlock(0x2E, 10, 10, 11, 11, 0xB1);
  for (int r = 1; r <= 5; ++r)
    for (int c = 2; c <= 7; ++c)
      EXPECT_EQ(pc.Attr(r, c), r >= 2 && r <= 4 && c >= 3 && c <= 6 ? 0x1F : 0x07) << r << "," << c;
  EXPECT_EQ(pc.Row(11), "          ▒▒");
  EXPECT_EQ(pc.Attr(11, 11), 0x2E);
}

TEST(Writing, OffsetsAreRelativeToTheActivePage) {
  tazu::HeadlessMachine pc;
  Video();
  WriteOffset(0x07, 162, 'Q');  // row 1, column 1
  EXPECT_EQ(pc.Char(1, 1), 'Q');
  WriteOffLen(0x70, 320, 3, "ab");
  EXPECT_EQ(pc.Row(2), "ab");
  EXPECT_EQ(pc.Attr(2, 2), 0x70);
}

TEST(Writing, CellOffsetsIn40ColumnsAndOnPageOne) {
  tazu::HeadlessMachine pc;
  SetVideoMode(1);
  WriteScreen(0x07, 1, 0, "A");
  EXPECT_EQ(*tazu::pc::RealPtr(0xB800, 80), 'A');  // 80 bytes a row
  SetVideoMode(3);
  WriteScreen(0x07, 1, 0, "B");
  EXPECT_EQ(*tazu::pc::RealPtr(0xB800, 160), 'B');
  VideoInfo.Page = 1;
  WriteScreen(0x07, 0, 0, "C");
  EXPECT_EQ(*tazu::pc::RealPtr(0xB800, 4096), 'C');
}

TEST(Writing, RetraceStoresWaitForTheStatusPort) {
  tazu::HeadlessMachine pc({"--adapter=cga"});
  VideoConfig()->Retrace = 1;
  WriteScreen(0x1F, 0, 0, "snow-free");
  EXPECT_EQ(pc.Row(0), "snow-free");
  EXPECT_EQ(pc.Attr(0, 8), 0x1F);
}

TEST(Writing, CenterTruncatesTowardZero) {
  tazu::HeadlessMachine pc;
  EXPECT_EQ(Center("0123456789"), 35);
  EXPECT_EQ(Center(std::string(81, 'x').c_str()), 0);
  EXPECT_EQ(Center(std::string(83, 'x').c_str()), -1);
  SetVideoMode(1);
  EXPECT_EQ(Center("0123456789"), 15);
}

}  // namespace

namespace {

// A stand-in mouse driver that records the order of hide (2) and show (1)
// calls relative to what is on the screen.
std::string g_log;

TEST(Writing, EveryPrimitiveHidesTheMouseCursorAroundItsWrites) {
  tazu::HeadlessMachine pc;
  tazu::pc::SetVector(0x33, tazu::pc::RegisterRoutine([&pc](tazu::pc::Regs& r) {
    g_log += r.ax == 2 ? "H" : r.ax == 1 ? "S" : "?";
    g_log += pc.Char(0, 0) == 'X' ? "x" : "";
  }));
  MousePresent = 0;
  WriteScreen(0x07, 0, 0, "X");
  EXPECT_EQ(g_log, "");  // no driver found yet: nothing is called
  WriteScreen(0x07, 0, 0, " ");
  MousePresent = 1;
  WriteScreen(0x07, 0, 0, "X");
  EXPECT_EQ(g_log, "HSx");  // hidden before the store, shown after
  MousePresent = 0;
  WriteScreen(0x07, 0, 0, " ");
  MousePresent = 1;
  g_log.clear();
  FillBlock(0x07, 0, 0, 1, 1, 'X');  // bottom row first; nested pairs
  EXPECT_EQ(g_log, "HHSHSxSx");
}

}  // namespace
