#include "demo/tazu/tour.h"

#include "demo/break_question.h"
#include "demo/desktop.h"
#include "demo/dispatch.h"
#include "demo/main_menu.h"
#include "demo/pacing.h"
#include "tazu.h"

namespace {

// How long each choice stays on the screen before it runs.
constexpr uint16_t kShowTime = 150;

void DispatchItem(int16_t title, int16_t item) { Dispatch(title, item); }

// The tour runs every item but itself and Quit Demo.
bool InTour(int16_t title, int16_t item) {
  const DemoRoutine routine = ItemRoutine(title, item);
  return routine && routine != GuidedTour;
}

// The items of title the tour runs, from first to last.
void TourTitle(int16_t title) {
  const int16_t count = MainMenu.PullDowns[title - 1].Count;
  int16_t first = 1;
  while (first <= count && !InTour(title, first)) ++first;
  int16_t last = first;
  while (last < count && InTour(title, int16_t(last + 1))) ++last;
  if (first <= count) TourSection(title, first, last, DispatchItem);
}

}  // namespace

void TourSection(int16_t title, int16_t first, int16_t last, ItemDispatch routine) {
  const int16_t count = MainMenu.PullDowns[title - 1].Count;
  if (last > count) last = count;
  for (int16_t item = first; item <= last; ++item) {
    MainMenu.BarSel = title;
    MainMenu.ItemSel = item;
    MenuSystem(MS_SHOW, &MainMenu);
    WaitTime(kShowTime);
    MenuSystem(MS_HIDE, &MainMenu);
    routine(title, item);
    DrawMainScreen();
  }
}

void GuidedTour() {
  SelectBreakQuestion(2);
  // Every title in turn, the one that holds the tour (TAZU) last.
  int16_t home = 1, tour_item = 1;
  FindItem(GuidedTour, home, tour_item);
  for (int16_t title = 1; title <= kMainTitles; ++title) {
    if (title != home) TourTitle(title);
  }
  TourTitle(home);
  SetVisited(home, tour_item);
  MessageOn(DeskColor, "This ends our Guided Tour!\n");
  DemoContinue(DeskColor, 10, 37, 0);
  MessageOff();
  SelectBreakQuestion(1);
}
