// The two samples in examples/yox, made with the designer's keys, are the
// screens of the YOX show's steps 17 and 18 (the menu panel and the form)
// cell for cell, and `yox --png` of each is the picture of the show's
// screen: the show's caption above the screen ("Using YOX you can go from
// this:", "Or this: ") is the show's own, not the designed screen's, and
// is blanked in the show's picture before the two are compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design_file.h"
#include "demo/others/yox.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

struct Step {
  const char* caption;  // at row 2, column 3, while the step's screen shows
  const char* sample;   // in examples/yox
  std::vector<uint8_t> cells;  // the show's screen, the caption blanked, as Window keeps cells
  std::string caption_seen;
  bool pictured = false;
};

constexpr int16_t kCaptionRow = 2, kCaptionCol = 3, kCaptionCells = 31;  // the longer caption's cells

struct ShowRun {
  tazu::HeadlessMachine* pc;
  std::string dir;
  Step steps[2] = {{"Using YOX you can go from this:", "menu.yox", {}, {}, false},
                   {"Or this: ", "form.yox", {}, {}, false}};
  int next = 0;

  // At every wait of the show: a key to go on, and at each of the two
  // steps, a copy of its screen and its picture.
  void Idle() {
    if (pc->Bda16(0x1A) != pc->Bda16(0x1C)) return;  // the last key is not read yet
    if (next < 2) {
      Step& s = steps[next];
      if (pc->Text(kCaptionRow, kCaptionCol, int(std::string(s.caption).size())) == s.caption) {
        s.caption_seen = pc->Text(kCaptionRow, kCaptionCol, kCaptionCells);
        Cls(0x17, kCaptionRow, kCaptionCol, kCaptionRow, kCaptionCol + kCaptionCells - 1);
        for (int r = 0; r < 25; ++r)
          for (int c = 0; c < 80; ++c) {
            s.cells.push_back(pc->Char(r, c));
            s.cells.push_back(pc->Attr(r, c));
          }
        pc->Snapshot(dir + "/show" + std::to_string(next) + ".png");
        s.pictured = true;
        ++next;
      }
    }
    pc->Key(K_ENTER);
  }
};
ShowRun* g_run = nullptr;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(YoxSamples, AreTheShowsMenuAndFormScreensCellForCell) {
  tazu::test::TempDir tmp;
  ShowRun run;
  {
    tazu::HeadlessMachine pc({"--adapter=vga"});
    run.pc = &pc;
    run.dir = tmp.path();
    g_run = &run;
    InitVideo();
    CursorOff();  // as the demonstration starts
    MCR_RegisterBackF([] { g_run->Idle(); });
    YoxDemo();
    MCR_UnregisterBackF();
  }
  g_run = nullptr;
  for (int i = 0; i < 2; ++i) {
    const Step& s = run.steps[i];
    SCOPED_TRACE(s.sample);
    ASSERT_TRUE(s.pictured) << "the show's step was not seen";
    // What was blanked is the caption and blanks after it in its colour.
    EXPECT_EQ(s.caption_seen, std::string(s.caption) + std::string(kCaptionCells - std::string(s.caption).size(), ' '));

    const std::string file = std::string(TAZU_SOURCE_DIR) + "/examples/yox/" + s.sample;
    const std::string bytes = ReadFile(file);
    yox::Design design;
    uint16_t version = 0;
    ASSERT_EQ(yox::ReadDesign(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &design, &version),
              yox::FileVerdict::kDesign);
    EXPECT_EQ(design.rows, 25);
    EXPECT_EQ(design.columns, 80);
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) {
        const size_t at = size_t(r * 80 + c) * 2;
        ASSERT_EQ(design.cells[at], s.cells[at]) << "character at " << r << "," << c;
        ASSERT_EQ(design.cells[at + 1], s.cells[at + 1]) << "attribute at " << r << "," << c;
      }

    const std::string png = tmp / (std::string(s.sample) + ".png");
    const std::string command = std::string(TAZU_YOX) + " --png " + file + " " + png;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(ReadFile(png) == ReadFile(tmp / ("show" + std::to_string(i) + ".png"))) << "the pictures differ";
  }
}

}  // namespace
