// From a choice in the main menu to the demonstration its row names.
#include "demo/dispatch.h"

#include "demo/main_menu.h"
#include "demo/tazu/ordering.h"
#include "demo/tazu/tour.h"

bool Dispatch(int16_t title, int16_t item) {
  if (title < 1 || title > kMainTitles || item < 1 || item > MainMenu.PullDowns[title - 1].Count) return false;
  const DemoRoutine demo = ItemRoutine(title, item);
  if (!demo) {
    // Quit Demo: nobody leaves without having seen the ordering
    // information once.
    int16_t t, i;
    if (FindItem(OrderingInfo, t, i) && !Visited(t, i)) OrderingInfo();
    return true;
  }
  demo();
  // The tour marks its own item when it has run to its end.
  if (demo != GuidedTour) SetVisited(title, item);
  return false;
}
