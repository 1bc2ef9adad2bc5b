// The dispatch table: one routine per menu item.  An item whose
// demonstration is not there yet runs nothing; it still gets its mark.
#include "dispatch.h"

#include "main_menu.h"
#include "dialog/about_dialog.h"
#include "dialog/calendar.h"
#include "dialog/tag_list.h"
#include "keyboard/fields.h"
#include "keyboard/key_status.h"
#include "keyboard/macros.h"
#include "keyboard/mouse.h"
#include "menu/menu_demos.h"
#include "others/ems_xms.h"
#include "others/error_messages.h"
#include "others/yox.h"
#include "reference/function_reference.h"
#include "tour.h"
#include "video/video_demos.h"

namespace {

using DemoRoutine = void (*)();

// [title - 1][item - 1]
constexpr DemoRoutine kDemos[kMainTitles][4] = {
    // TAZU: Guided Tour, Function Reference, Ordering Information, (Quit Demo)
    {GuidedTour, FunctionReference, nullptr, nullptr},
    // Video: Boxes, Video Modes, Windows, Writing
    {BoxesDemo, VideoModesDemo, WindowsDemo, WritingDemo},
    // Keyboard: Fields, Key Status, Macros, Mouse
    {FieldsDemo, KeyStatusDemo, MacrosDemo, MouseDemo},
    // Menu: Menu, Menu System
    {MenuDemo, MenuSystemDemo},
    // Dialog: About Dialog Functions, Calendar, Filebox, Tag List
    {AboutDialogDemo, CalendarDemo, nullptr, [] { TagListDemo(); }},
    // Others: EMS/XMS, Error Messages, YOX Demo
    {EmsXmsDemo, ErrorMessagesDemo, YoxDemo},
};

constexpr int16_t kTazu = 1;
constexpr int16_t kTour = 1, kOrdering = 3, kQuit = 4;

void Run(int16_t title, int16_t item) {
  if (DemoRoutine demo = kDemos[title - 1][item - 1]) demo();
}

}  // namespace

bool Dispatch(int16_t title, int16_t item) {
  if (title < 1 || title > kMainTitles || item < 1 || item > MainMenu.PullDowns[title - 1].Count) return false;
  if (title == kTazu && item == kQuit) {
    // Nobody leaves without having seen the ordering information once.
    if (!Visited(kTazu, kOrdering)) Run(kTazu, kOrdering);
    return true;
  }
  Run(title, item);
  // The tour marks its own item when it has run to its end.
  if (!(title == kTazu && item == kTour)) SetVisited(title, item);
  return false;
}
