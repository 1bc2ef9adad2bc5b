// The contents of the main menu, one row per item, from which the
// pull-downs, the dispatch and the guided tour are built.  Every item text
// fills its box's interior exactly, so the selection bar covers the whole
// width.
#include "demo/main_menu.h"

#include <array>
#include <string_view>

#include "demo/dialog/about_dialog/about_dialog.h"
#include "demo/dialog/calendar.h"
#include "demo/dialog/filebox.h"
#include "demo/dialog/tag_list.h"
#include "demo/keyboard/fields.h"
#include "demo/keyboard/key_status.h"
#include "demo/keyboard/macros.h"
#include "demo/keyboard/mouse.h"
#include "demo/menu/menu_demos.h"
#include "demo/others/ems_xms.h"
#include "demo/others/error_messages.h"
#include "demo/others/yox.h"
#include "demo/reference/function_reference.h"
#include "demo/tazu/ordering.h"
#include "demo/tazu/tour.h"
#include "demo/video/video_demos.h"
#include "tazukeys.h"

uint8_t MenuBuffer[kMenuBufferSize];

namespace {

// A title on the bar and the frame of its pull-down; the frame's bottom
// and right follow from its items.
struct Title {
  int16_t first_col, last_col;
  uint16_t hot_key;
  const char* text;
  int16_t box_top, box_left;
};

constexpr Title kTitles[kMainTitles] = {
    {1, 6, K_ALT_T, " TAZU ", 1, 0},          {7, 13, K_ALT_V, " Video ", 1, 6},
    {14, 23, K_ALT_K, " Keyboard ", 1, 13},   {24, 29, K_ALT_M, " Menu ", 1, 23},
    {30, 37, K_ALT_D, " Dialog ", 1, 29},     {38, 45, K_ALT_O, " Others ", 1, 37},
};

// An item: its title, its screen row (a row left out is a gap in the box),
// its text, its hot letter and its demonstration.
struct Item {
  int16_t title, row;
  std::string_view text;
  char hot;
  DemoRoutine routine;
};

constexpr Item kItems[] = {
    {1, 2, "  TAZU Guided Tour     ", 'T', GuidedTour},
    {1, 3, "  Function Reference   ", 'F', FunctionReference},
    {1, 5, "  Ordering Information ", 'O', OrderingInfo},
    {1, 6, "  Quit Demo            ", 'Q', nullptr},
    {2, 2, "  Boxes       ", 'B', BoxesDemo},
    {2, 3, "  Video Modes ", 'V', VideoModesDemo},
    {2, 4, "  Windows     ", 'W', WindowsDemo},
    {2, 5, "  Writing     ", 'r', WritingDemo},
    {3, 2, "  Fields     ", 'F', FieldsDemo},
    {3, 3, "  Key Status ", 'K', KeyStatusDemo},
    {3, 4, "  Macros     ", 'M', MacrosDemo},
    {3, 6, "  Mouse      ", 'o', MouseDemo},
    {4, 2, "  Menu        ", 'M', MenuDemo},
    {4, 3, "  Menu System ", 'S', MenuSystemDemo},
    {5, 2, "  About Dialog Functions ", 'A', AboutDialogDemo},
    {5, 3, "  Calendar               ", 'C', CalendarDemo},
    {5, 4, "  Filebox                ", 'F', FileboxDemo},
    {5, 5, "  Tag List               ", 'T', [] { TagListDemo(); }},
    {6, 2, "  EMS/XMS        ", 'E', EmsXmsDemo},
    {6, 3, "  Error Messages ", 'r', ErrorMessagesDemo},
    {6, 4, "  YOX Demo       ", 'Y', YoxDemo},
};
constexpr int kItemCount = int(std::size(kItems));
constexpr int kTextSize = 27;  // the widest interior (25) and its 0

// The table lists the items of each title together, in order.
constexpr bool TitlesInOrder() {
  for (int i = 1; i < kItemCount; ++i) {
    const Item &a = kItems[i - 1], &b = kItems[i];
    if (b.title < a.title || b.title > a.title + 1 || (b.title == a.title && b.row <= a.row)) return false;
  }
  for (const Item& i : kItems) {
    if (i.text.size() >= kTextSize || i.text.find(i.hot) == std::string_view::npos) return false;
  }
  return kItems[0].title == 1 && kItems[kItemCount - 1].title == kMainTitles;
}
static_assert(TitlesInOrder());

constexpr int FirstOf(int16_t title) {
  int i = 0;
  while (i < kItemCount && kItems[i].title < title) ++i;
  return i;
}
constexpr int16_t CountOf(int16_t title) { return int16_t(FirstOf(title + 1) - FirstOf(title)); }

// Writable, for the check marks.
char item_text[kItemCount][kTextSize];
MenuItem items[kItemCount];
MSBarItem titles[kMainTitles];
MSPullDown pull_downs[kMainTitles];

// Fills the menu's records from the table before main() runs.
[[maybe_unused]] const bool built = [] {
  for (int i = 0; i < kItemCount; ++i) {
    const Item& it = kItems[i];
    it.text.copy(item_text[i], it.text.size());
    items[i] = {it.row, int16_t(kTitles[it.title - 1].box_left + 1), item_text[i], it.hot};
  }
  for (int16_t t = 1; t <= kMainTitles; ++t) {
    const Title& title = kTitles[t - 1];
    titles[t - 1] = {title.first_col, title.last_col, title.hot_key, title.text};
    const int first = FirstOf(t), count = CountOf(t);
    const Item& last = kItems[first + count - 1];
    pull_downs[t - 1] = {title.box_top,
                         title.box_left,
                         int16_t(last.row + 1),
                         int16_t(title.box_left + last.text.size() + 1),
                         int16_t(count),
                         MenuBuffer,
                         &items[first]};
  }
  return true;
}();

int Index(int16_t title, int16_t item) {
  if (title < 1 || title > kMainTitles || item < 1 || item > CountOf(title)) return -1;
  return FirstOf(title) + item - 1;
}

}  // namespace

// Bar 0x70 / 0x07, items 0x70, selected item 0x07, hot letters 0x7F; the
// start-up code patches the item colours on a monochrome screen.
MSData MainMenu = {0x70, 0x07, 0x70, 0x07, 0x7F, titles, pull_downs, kMainTitles, 0, 0};

DemoRoutine ItemRoutine(int16_t title, int16_t item) {
  const int i = Index(title, item);
  return i < 0 ? nullptr : kItems[i].routine;
}

bool FindItem(DemoRoutine routine, int16_t& title, int16_t& item) {
  for (int i = 0; i < kItemCount; ++i) {
    if (kItems[i].routine != routine) continue;
    title = kItems[i].title;
    item = int16_t(i - FirstOf(title) + 1);
    return true;
  }
  return false;
}

void SetVisited(int16_t title, int16_t item) {
  if (const int i = Index(title, item); i >= 0) item_text[i][0] = char(kVisitedMark);
}

bool Visited(int16_t title, int16_t item) {
  const int i = Index(title, item);
  return i >= 0 && uint8_t(item_text[i][0]) == kVisitedMark;
}
