// The guided tour's sections: each item shown in its open pull-down for a
// moment, then run, then the main screen drawn anew; a title with fewer
// items than asked for runs only the ones it has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/desktop.h"
#include "demo/main_menu.h"
#include "demo/tazu/tour.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

// What the screen showed, tick by tick, and when each item ran.
struct Seen {
  int16_t item;
  uint64_t at;
  bool main_screen;  // the main screen as it was before the item's run
};
std::vector<Seen> runs;
tazu::HeadlessMachine* machine = nullptr;
std::string main_screen;

// The number of ticks each item of the Keyboard menu was seen highlighted
// in its open pull-down, with the title highlighted too.
int shown[5];
constexpr int kKeyboard = 3;

void LookAtTheScreen(tazu::pc::Regs&) {
  if (machine->Attr(0, 14) != MainMenu.BarSelColor) return;
  static const int rows[] = {2, 3, 4, 6};
  for (int i = 0; i < 4; ++i) {
    if (machine->Attr(rows[i], 20) == MainMenu.ItemSelColor) ++shown[i + 1];
  }
}

void Record(int16_t, int16_t item) {
  runs.push_back({item, machine->Hundredths(), machine->Screen() == main_screen});
  // Something of its own the main screen must cover again.
  WriteScreen(0x4F, 12, 30, "DEMONSTRATION");
}

class TourSectionTest : public ::testing::Test {
 protected:
  tazu::HeadlessMachine pc;
  void SetUp() override {
    machine = &pc;
    runs.clear();
    MenuSystem(MS_LINES_ON, &MainMenu);
    MenuSystem(MS_FRAME, &MainMenu, 4);
    MenuSystem(MS_SHADOW_ON, &MainMenu);
    DrawMainScreen();
    main_screen = pc.Screen();
  }
};

TEST_F(TourSectionTest, ShowsEachItemForOneAndAHalfSecondsThenRunsIt) {
  tazu::pc::SetVector(0x1C, tazu::pc::RegisterRoutine(LookAtTheScreen));
  const uint64_t start = pc.Hundredths();
  TourSection(kKeyboard, 2, 4, Record);

  ASSERT_EQ(runs.size(), 3u);
  uint64_t before = start;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(runs[i].item, i + 2);
    EXPECT_GE(runs[i].at - before, 150u) << "item " << runs[i].item;
    EXPECT_TRUE(runs[i].main_screen) << "the pull-down is closed before the item runs";
    before = runs[i].at;
  }
  // About 27 ticks each; item 1 is not part of the section.
  EXPECT_EQ(shown[1], 0);
  for (int i = 2; i <= 4; ++i) EXPECT_GE(shown[i], 25) << i;
  EXPECT_EQ(MainMenu.BarSel, 0);
  EXPECT_EQ(pc.Screen(), main_screen) << "the main screen after the last item";
}

TEST_F(TourSectionTest, ATitleWithFewerItemsRunsOnlyTheOnesItHas) {
  struct Case {
    int16_t title, first, last;
    std::vector<int16_t> items;
  };
  const Case cases[] = {
      {4, 1, 4, {1, 2}},     // Menu has two items
      {6, 2, 9, {2, 3}},     // Others has three
      {4, 3, 4, {}},         // nothing left of the section
      {2, 1, 4, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    runs.clear();
    TourSection(c.title, c.first, c.last, Record);
    std::vector<int16_t> items;
    for (const Seen& s : runs) items.push_back(s.item);
    EXPECT_EQ(items, c.items) << "title " << c.title << " items " << c.first << "-" << c.last;
  }
}

}  // namespace
