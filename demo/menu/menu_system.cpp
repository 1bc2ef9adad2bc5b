// Menu System: what MenuSystem does; the main menu itself is its example.
#include "menu/menu_demos.h"
#include "pacing.h"
#include "screen_colours.h"
#include "tazu.h"

namespace {

// Written at (6, 18).
constexpr const char* kMenuSystemText =
    "The MenuSystem function will let you design\n"
    "and display a pull-down menu system.\n"
    "\n"
    "All the information about the menu - titles,\n"
    "items, hot keys, colours and positions - is\n"
    "passed to it as structure elements, and it\n"
    "handles the keyboard and the mouse alike.\n"
    "\n"
    "The main menu of this demonstration was made\n"
    "with MenuSystem, and the mouse demonstration\n"
    "uses a similar menu.";

}  // namespace

void MenuSystemDemo() {
  const int16_t attr = ScreenColour(0x0E, 0x0F);
  GSSBox(attr, 0, 5, 15, 18, 63, 1, 0, 1);
  WriteScreen(attr, 6, 18, kMenuSystemText);
  DemoContinue(attr, 17, 37, 1);
}
