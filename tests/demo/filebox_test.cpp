// The Filebox demonstration on a drive of the test's own: which files each
// box lists, the order of the detailed box, the colours on both kinds of
// screen, and FileBox3 without memory for its entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "answers.h"
#include "demo/dialog/filebox.h"
#include "files/drive_fixture.h"
#include "tazu.h"

namespace {

// What the screen held while a box waited, and the entries GetFiles gave
// the box (FileBox3 reads its own listing; the count is the last box's).
struct Look {
  std::string screen;
  int16_t files = -1;
  std::vector<uint8_t> attrs;
};

// A cell whose colour a look keeps.
struct Cell {
  int row, col;
};

struct FileboxDemoTest : tazu::test::DriveTest {
  std::vector<Look> looks;

  void Start(const char* adapter = "vga") {
    tmp.File("c/plain.txt", std::string(10, 'x'));
    tmp.File("c/big.txt", std::string(3000, 'x'));
    tmp.File("c/.secret");  // a hidden file
    tmp.Dir("c/sub");
    Boot({std::string("--adapter=") + adapter});
    InitVideo();
    CursorOff();
    SetShadowColor(0x08);
  }

  Answer Keep(const char* text, uint16_t key, std::vector<Cell> cells = {}) {
    return {text, key,
            [this, cells] {
              Look l{pc->Screen(), FileCount, {}};
              for (Cell c : cells) l.attrs.push_back(pc->Attr(c.row, c.col));
              looks.push_back(l);
            },
            1};
  }

  // Enter on each "< OK >", Esc in each box.
  std::vector<Answer> ThroughEveryBox(std::vector<Cell> intro = {}, std::vector<Cell> wide = {},
                                      std::vector<Cell> first = {}, std::vector<Cell> detailed = {}) {
    return {Keep("Size, position and color can be easily modified.", kEnter, intro),
            Keep("\xE2\x89\xA1 LOAD \xE2\x89\xA1", kEsc, wide),  // "≡ LOAD ≡"
            Keep("\xE2\x89\xA1 LOAD \xE2\x89\xA1", kEsc, first),
            Keep("\xE2\x89\xA1 LOAD \xE2\x89\xA1", kEsc),
            {"sort them by extension, size, date etc.", kEnter, nullptr, 1},
            Keep("Sorted by size, reverse order, directories first", kEsc, detailed)};
  }
};

bool Shows(const Look& l, const char* text) { return l.screen.find(text) != std::string::npos; }

TEST_F(FileboxDemoTest, HiddenFilesInBothFileBoxesNotInTheWideOne) {
  Start();
  Answers user(*pc, ThroughEveryBox());
  FileboxDemo();
  ASSERT_TRUE(user.Done());
  ASSERT_EQ(looks.size(), 5u);
  EXPECT_EQ(looks[1].files, 3) << "WFileBox: BIG.TXT, PLAIN.TXT, <SUB";
  EXPECT_FALSE(Shows(looks[1], "SECRET"));
  EXPECT_TRUE(Shows(looks[1], "PLAIN.TXT"));
  for (int i : {2, 3}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(looks[i].files, 4);
    EXPECT_TRUE(Shows(looks[i], "SECRET"));
  }
}

// Directories first, then the files from the largest.
TEST_F(FileboxDemoTest, TheDetailedBoxSortsBySizeReversedDirectoriesFirst) {
  Start();
  Answers user(*pc, ThroughEveryBox());
  FileboxDemo();
  ASSERT_TRUE(user.Done());
  const std::string& s = looks[4].screen;
  size_t sub = s.find("SUB "), big = s.find("BIG.TXT"), plain = s.find("PLAIN.TXT");
  ASSERT_NE(sub, std::string::npos) << s;
  ASSERT_NE(big, std::string::npos) << s;
  ASSERT_NE(plain, std::string::npos) << s;
  EXPECT_LT(sub, big);
  EXPECT_LT(big, plain);
}

class FileboxColours : public FileboxDemoTest, public testing::WithParamInterface<bool> {};

TEST_P(FileboxColours, OnColourAndMonochromeScreens) {
  bool mono = GetParam();
  Start(mono ? "mda" : "vga");
  Answers user(*pc, ThroughEveryBox({{0, 0}, {9, 11}}, {{5, 0}, {15, 5}, {22, 30}}, {{2, 4}, {10, 44}},
                                    {{1, 5}, {22, 15}, {10, 74}}));
  FileboxDemo();
  ASSERT_TRUE(user.Done());
  ASSERT_EQ(looks.size(), 5u);
  EXPECT_EQ(pc->Char(0, 0), 0xB1);
  using A = std::vector<uint8_t>;
  EXPECT_EQ(looks[0].attrs, mono ? A({0x07, 0x70}) : A({0x0E, 0x6E}));
  // The wide box's frame, its LOAD button (active at first), the
  // explanation below it.
  EXPECT_EQ(looks[1].attrs, mono ? A({0x07, 0x70, 0x70}) : A({0x0A, 0x20, 0x6E}));
  // The first FileBox's frame, and its shadow on the background.
  EXPECT_EQ(looks[2].attrs, mono ? A({0x07, 0x08}) : A({0x0A, 0x08}));
  // FileBox3's frame, the caption on it, its shadow.
  EXPECT_EQ(looks[4].attrs, mono ? A({0x07, 0x70, 0x08}) : A({0x0A, 0x6E, 0x08}));
}

INSTANTIATE_TEST_SUITE_P(Screens, FileboxColours, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "mono" : "colour"; });

// No memory for FileBox3's entries: no box, only its shadow and the
// caption, and the demonstration ends without waiting.
TEST_F(FileboxDemoTest, FileBox3WithoutMemory) {
  Start();
  static const DirStoreHeap kNone = {[](size_t) -> void* { return nullptr; },
                                     [](void*, size_t) -> void* { return nullptr; }, [](void* p) { std::free(p); }};
  SetDirStoreHeap(&kNone);
  std::vector<Answer> steps = ThroughEveryBox();
  steps.pop_back();  // nothing to answer in step 7
  Answers user(*pc, steps);
  FileboxDemo();
  SetDirStoreHeap(nullptr);
  ASSERT_TRUE(user.Done());
  EXPECT_NE(pc->Row(22).find(" Sorted by size, reverse order, directories first "), std::string::npos);
  EXPECT_EQ(pc->Char(1, 5), 0xB1) << "no frame where FileBox3 would be";
  EXPECT_EQ(pc->Attr(10, 74), 0x08) << "the shadow";
  EXPECT_EQ(pc->Attr(23, 40), 0x08);
}

}  // namespace
