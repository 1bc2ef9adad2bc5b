// FileBox2: FileBox with the list's size and bar colour the record's, on
// a colour and a monochrome adapter; the places it refuses.
#include <cstring>
#include <string>
#include <vector>

#include "files/drive_fixture.h"
#include "support/screen_snapshot.h"
#include "tazukeys.h"

namespace {

struct FileBox2Test : tazu::test::DriveTest, ::testing::WithParamInterface<const char*> {
  FB2Data fb{};
  char path[kFileBoxPathSize + 16];

  void SetUp() override {
    for (int i = 0; i < 30; ++i) tmp.File("c/f" + std::to_string(10 + i) + ".txt");
    Boot({GetParam()});
    tazu::test::g_snap_pc = pc.get();
    std::memset(path, 0x55, sizeof path);
    path[0] = 0;
    ASSERT_EQ(FileBox2(INIT, &fb), 0);
    fb.Path = path;
    fb.Color = 0x07;
    fb.SelColor = 0x70;
    fb.BarColor = 0x0F;
  }
  void TearDown() override { tazu::test::g_snap_pc = nullptr; }
  bool GuardIntact() const {
    for (size_t i = kFileBoxPathSize; i < sizeof path; ++i)
      if (path[i] != 0x55) return false;
    return true;
  }
};

INSTANTIATE_TEST_SUITE_P(Adapters, FileBox2Test, ::testing::Values("--adapter=vga", "--adapter=mda"));

TEST_P(FileBox2Test, InitGivesFileBoxsDefaults) {
  FBData plain;
  FileBox(INIT, &plain);
  FB2Data fresh;
  FileBox2(INIT, &fresh);
  EXPECT_EQ(fresh.UpperRow, plain.UpperRow);
  EXPECT_EQ(fresh.LeftCol, plain.LeftCol);
  EXPECT_EQ(fresh.LowerRow, plain.LowerRow);
  EXPECT_EQ(fresh.RightCol, plain.RightCol);
  EXPECT_EQ(fresh.BarColor, plain.SelColor);
  EXPECT_EQ(fresh.ListRows, 0);
  EXPECT_EQ(fresh.ListCols, 0);
  EXPECT_EQ(fresh.Attr, plain.Attr);
}

TEST_P(FileBox2Test, TheListTakesTheRecordsSizeAndBarColourAndAFileIsChosen) {
  tazu::test::PatternScreen(*pc);
  auto before = tazu::test::Take();
  fb.ListRows = 8;   // frame rows 7-14
  fb.ListCols = 16;  // frame columns 22-37
  ASSERT_EQ(FileBox2(DRAW, &fb), 0);
  EXPECT_EQ(pc->Char(7, 22), 0xDA);
  EXPECT_EQ(pc->Char(14, 37), 0xD9);
  EXPECT_EQ(pc->Char(8, 37), BAR_ARROW_UP) << "30 entries in 6 rows";
  EXPECT_EQ(pc->Attr(8, 37), 0x0F) << "the record's bar colour";
  EXPECT_EQ(tazu::test::Take().Text(15, 21, 18), std::string(18, ' ')) << "below the list the box is blank";
  EXPECT_EQ(std::string(1, char(pc->Char(11, 47))), "\xF0") << "LOAD where FileBox has it";
  // Outside the box nothing changed.
  auto drawn = tazu::test::Take();
  for (int r = 0; r < pc->Rows(); ++r)
    for (int c = 0; c < 80; ++c)
      if (r < 5 || r > 19 || c < 20 || c > 59) {
        ASSERT_EQ(drawn.Char(r, c), before.Char(r, c)) << r << "," << c;
      }
  // Tab to the list, two down, Enter: the third file.
  uint32_t t = 5;
  for (uint16_t k : {K_TAB, K_DOWN, K_DOWN, K_ENTER}) pc->KeyAfter(t += 5, k);
  EXPECT_EQ(FileBox2(FB_RUN, &fb), 0);
  EXPECT_STREQ(path, "C:\\F12.TXT");
  EXPECT_TRUE(GuardIntact());
}

TEST_P(FileBox2Test, EscCancelsAndTheTextsAreFileBoxs) {
  const FBPrompts mine = {"[Open]", "[Quit]", "Path:", 5, 4};
  FB_SetUserLang(&mine);
  ASSERT_EQ(FileBox2(DRAW, &fb), 0);
  EXPECT_EQ(tazu::test::Take().Text(6, 22, 5), "Path:");
  pc->KeyAfter(10, K_ESC);
  EXPECT_EQ(FileBox2(FB_RUN, &fb), -1);
  FB_SetUserLang(nullptr);
}

TEST_P(FileBox2Test, RefusesAPlaceWhereTheBoxOrItsListDoesNotFitAndDrawsNothing) {
  tazu::test::PatternScreen(*pc);
  auto before = tazu::test::Take();
  const int16_t rows = int16_t(pc->Rows());
  struct Case {
    int16_t top, left, bottom, right, list_rows, list_cols;
    const char* why;
  };
  const Case cases[] = {
      {5, 20, rows, 59, 0, 0, "below the last row"},
      {5, 20, 19, 80, 0, 0, "past the last column"},
      {-1, 20, 19, 59, 0, 0, "above the screen"},
      {5, 20, 15, 59, 0, 0, "under 12 rows"},
      {5, 20, 19, 59, 2, 0, "a list of two rows"},
      {5, 20, 19, 59, 13, 0, "a list past the box's last row but one"},
      {5, 20, 19, 59, 0, 2, "a list of two columns"},
      {5, 20, 19, 59, 0, 22, "a list into the buttons' columns"},
      {5, 20, 19, 38, 0, 0, "a box too narrow for any list"},
  };
  for (const Case& c : cases) {
    fb.UpperRow = c.top, fb.LeftCol = c.left, fb.LowerRow = c.bottom, fb.RightCol = c.right;
    fb.ListRows = c.list_rows, fb.ListCols = c.list_cols;
    EXPECT_EQ(FileBox2(DRAW, &fb), FB2_NO_ROOM) << c.why;
    EXPECT_TRUE(before == tazu::test::Take()) << c.why;
  }
  // The largest list: down to the last row but one, up to 17 columns
  // from the right.
  fb.UpperRow = 5, fb.LeftCol = 20, fb.LowerRow = 19, fb.RightCol = 59, fb.ListRows = 12, fb.ListCols = 21;
  EXPECT_EQ(FileBox2(DRAW, &fb), 0);
  fb.Path = nullptr;
  EXPECT_EQ(FileBox2(DRAW, &fb), -1);
  EXPECT_EQ(FileBox2(FB_RUN, &fb), -1);
  EXPECT_EQ(FileBox2(FB_RUN, nullptr), -1);
}

}  // namespace
