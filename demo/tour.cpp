#include "tour.h"

#include "break_question.h"
#include "desktop.h"
#include "dispatch.h"
#include "main_menu.h"
#include "pacing.h"
#include "tazu.h"

namespace {

// The tour's item in the TAZU menu.
constexpr int16_t kTazu = 1, kTour = 1;
// How long each choice stays on the screen before it runs.
constexpr uint16_t kShowTime = 150;

template <int16_t kTitle>
void DispatchTitle(int16_t item) {
  Dispatch(kTitle, item);
}

struct Section {
  int16_t title, first, last;
  TitleDispatch routine;
};

// Every title in turn; the TAZU menu last, without the tour itself and Quit.
constexpr Section kSections[] = {
    {2, 1, 4, DispatchTitle<2>}, {3, 1, 4, DispatchTitle<3>}, {4, 1, 2, DispatchTitle<4>},
    {5, 1, 4, DispatchTitle<5>}, {6, 1, 3, DispatchTitle<6>}, {1, 2, 3, DispatchTitle<1>},
};

}  // namespace

void TourSection(int16_t title, int16_t first, int16_t last, TitleDispatch routine) {
  const int16_t count = MainMenu.PullDowns[title - 1].Count;
  if (last > count) last = count;
  for (int16_t item = first; item <= last; ++item) {
    MainMenu.BarSel = title;
    MainMenu.ItemSel = item;
    MenuSystem(MS_SHOW, &MainMenu);
    WaitTime(kShowTime);
    MenuSystem(MS_HIDE, &MainMenu);
    routine(item);
    DrawMainScreen();
  }
}

void GuidedTour() {
  SelectBreakQuestion(2);
  for (const Section& s : kSections) TourSection(s.title, s.first, s.last, s.routine);
  SetVisited(kTazu, kTour);
  MessageOn(DeskColor, "This ends our Guided Tour!\n");
  DemoContinue(DeskColor, 10, 37, 0);
  MessageOff();
  SelectBreakQuestion(1);
}
