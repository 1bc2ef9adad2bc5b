// The YOX show: the whole program runs it from its menu item with a key at
// every wait, and the main screen comes back exactly; the block's colours
// on colour and monochrome screens; the stored colour chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "answers.h"
#include "demo/others/yox_data.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazupc.h"

int TazuMain();

namespace {

using screen_test::Cell;
using screen_test::Snapshot;

constexpr uint16_t kAltO = 0x1800;
const char* const kMainText = "To select from the pull-down menu:";

bool Shows(const tazu::HeadlessMachine& pc, const char* text) { return pc.Screen().find(text) != std::string::npos; }

// Drives the program from its idle function, which runs whenever it polls
// the keyboard: once the welcome is answered and the main screen is there
// it chooses Others / YOX Demo, during the
// show it presses Enter whenever no key is waiting, and once the main
// screen is back it leaves through "Exit Demo?".
struct ShowRun {
  tazu::HeadlessMachine* pc;
  const Answers* welcome;
  enum { kBefore, kMenuOpen, kRunning, kBack, kLeaving } phase = kBefore;
  bool show_seen = false;
  std::vector<Cell> before, after;
  uint64_t started = 0, ended = 0;
  uint64_t last_key = 0, longest_wait = 0;  // virtual hundredths between keys
  int keys = 0;
  std::vector<uint8_t> block_colours;  // inside the block while "Change block color..." shows

  void Idle() {
    const bool idle = pc->Bda16(0x1A) == pc->Bda16(0x1C);
    switch (phase) {
      case kBefore:
        if (!idle || !welcome->Done() || Shows(*pc, "Guided Tour?") || !Shows(*pc, kMainText)) return;
        before = Snapshot(*pc);
        started = pc->Hundredths();
        pc->Key(kAltO);
        phase = kMenuOpen;
        return;
      case kMenuOpen:
        if (!idle || !Shows(*pc, "YOX Demo")) return;
        pc->Key(kYes);
        phase = kRunning;
        return;
      case kRunning:
        if (Shows(*pc, "TAZU's Screen Generator")) show_seen = true;
        if (pc->Text(14, 9, 21) == "Change block color...") {
          const uint8_t inside = pc->Attr(5, 47);
          if (block_colours.empty() || block_colours.back() != inside) block_colours.push_back(inside);
        }
        if (!idle) return;
        if (show_seen && Shows(*pc, kMainText)) {
          after = Snapshot(*pc);
          ended = pc->Hundredths();
          phase = kBack;
          pc->Key(kEsc);
        } else {
          const uint64_t now = pc->Hundredths();
          longest_wait = std::max(longest_wait, now - (keys ? last_key : started));
          last_key = now;
          ++keys;
          pc->Key(kEnter);
        }
        return;
      case kBack:
        if (!idle || !Shows(*pc, "Exit Demo?")) return;
        pc->Key(kYes);
        phase = kLeaving;
        return;
      case kLeaving:
        return;
    }
  }
};

ShowRun* g_run = nullptr;

ShowRun RunTheShow(tazu::HeadlessMachine& pc) {
  Answers welcome(pc, ToTheMainScreen());
  ShowRun run;
  run.pc = &pc;
  run.welcome = &welcome;
  g_run = &run;
  MCR_RegisterBackF([] { g_run->Idle(); });
  try {
    EXPECT_EQ(TazuMain(), 0);
  } catch (...) {
    ADD_FAILURE() << "phase " << run.phase << "\n" << pc.Screen();
  }
  g_run = nullptr;
  return run;
}

class YoxOnEachAdapter : public testing::TestWithParam<const char*> {};

TEST_P(YoxOnEachAdapter, RunsFromItsItemAndGivesTheMainScreenBackExactly) {
  tazu::HeadlessMachine pc({std::string("--adapter=") + GetParam()});
  ShowRun run = RunTheShow(pc);
  ASSERT_TRUE(run.show_seen);
  ASSERT_EQ(run.phase, ShowRun::kLeaving) << "the main screen did not come back";
  EXPECT_TRUE(run.before == run.after) << "changed cells: "
                                       << screen_test::Changed(run.before, run.after, 80).size();
  // A key at every wait: no pause runs on (the shortest pause that would
  // be seen here is a second); only the tones and growing boxes take time.
  EXPECT_LT(run.longest_wait, 100u) << "hundredths of virtual time between two keys";
}

INSTANTIATE_TEST_SUITE_P(Adapters, YoxOnEachAdapter, testing::Values("vga", "ega", "cga", "mda"));

TEST(YoxColourCycle, AColourScreenShowsTheBlockOnEveryBackgroundInThreeForegrounds) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  ShowRun run = RunTheShow(pc);
  std::vector<uint8_t> expected;
  for (int fg = 0; fg <= 2; ++fg)
    for (int bg = 0; bg <= 7; ++bg) expected.push_back(uint8_t(bg << 4 | fg));
  EXPECT_EQ(run.block_colours, expected);
}

TEST(YoxColourCycle, MonochromeShowsThreeColoursOnly) {
  tazu::HeadlessMachine pc({"--adapter=mda"});
  ShowRun run = RunTheShow(pc);
  EXPECT_EQ(run.block_colours, (std::vector<uint8_t>{0x07, 0x70, 0x0F}));
}

// The chart as ScreenDump reads it: whole rows of 80 cells, one row end
// after each row but the last, the end byte, and nothing in between that
// ScreenDump would take for either.
TEST(YoxColourChart, IsAScreenDumpOfTwentyFiveRowsOfEightyCells) {
  const auto& dump = yox::kColourChart;
  size_t i = 0;
  for (int row = 0; row < 25; ++row) {
    if (row > 0) {
      ASSERT_EQ(dump[i++], 0x0A) << "row end before row " << row;
    }
    for (int col = 0; col < 80; ++col, i += 2) {
      ASSERT_NE(dump[i], 0x00) << row << "," << col;
      ASSERT_NE(dump[i], 0x0A) << row << "," << col;
    }
  }
  EXPECT_EQ(dump[i++], 0x00);
  EXPECT_EQ(i, dump.size());
}

// Every box that ScreenDump draws is labelled with the attribute it is drawn
// in; there is one for every attribute without blink whose foreground is
// not its background.
TEST(YoxColourChart, LabelsEachBoxWithItsAttribute) {
  tazu::HeadlessMachine pc;
  ScreenDump(0, 0, yox::kColourChart.data());
  std::set<int> labels;
  for (int r = 1; r + 1 < 25; ++r)
    for (int c = 0; c + 3 < 80; ++c) {
      if (pc.Char(r, c) != 0xBA || pc.Char(r, c + 3) != 0xBA) continue;
      const int attr = std::stoi(pc.Text(r, c + 1, 2), nullptr, 16);
      SCOPED_TRACE(pc.Text(r, c + 1, 2));
      EXPECT_EQ(pc.Text(r - 1, c, 4), "\xC9\xCD\xCD\xBB");
      EXPECT_EQ(pc.Text(r + 1, c, 4), "\xC8\xCD\xCD\xBC");
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = 0; dc < 4; ++dc) EXPECT_EQ(pc.Attr(r + dr, c + dc), attr);
      EXPECT_NE(attr >> 4, attr & 0x0F);
      EXPECT_TRUE(labels.insert(attr).second) << "two boxes";
    }
  EXPECT_EQ(labels.size(), 8u * 16 - 8);
}

// Both listings are source code a program could use as it stands: they
// compile against the library's headers, as the C they are and as C++.
// (tests/package/listings_test.sh builds and runs them off the installed
// program's screens.)
TEST(YoxListings, EachListingCompilesAgainstTheLibrarysHeaders) {
  const std::pair<const char*, std::span<const char* const>> listings[] = {{"screen1", yox::kMenuListing},
                                                                           {"screen2", yox::kFormListing}};
  const std::pair<const char*, std::string> languages[] = {
      {".c", std::string(TAZU_CC) + " -std=c99 -pedantic -Werror"},
      {".cpp", std::string(TAZU_CXX) + " -std=c++20"}};
  tazu::test::TempDir dir;
  for (const auto& [name, listing] : listings) {
    for (const auto& [extension, compiler] : languages) {
      const std::string file = dir.path() + "/" + name + extension;
      {
        std::ofstream out(file);
        for (const char* line : listing) out << line << '\n';
      }
      const std::string command = compiler + " -fsyntax-only -Wall -Wextra -I" + TAZU_INCLUDE_DIR + " " + file;
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
}

}  // namespace
