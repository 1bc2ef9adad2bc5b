// Menu System: what MenuSystem does; the main menu itself is its example.
#include "demo/menu/menu_demos.h"
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"

namespace {

// Written at (6, 18).
constexpr const char* kMenuSystemText[] = {
    "The MenuSystem function will let you design",
    "and display a pull-down menu system.",
    "",
    "All the information about the menu - titles,",
    "items, hot keys, colors and positions - is",
    "passed to it as structure elements, and it",
    "handles the keyboard and the mouse alike.",
    "",
    "The main menu of this demonstration was made",
    "with MenuSystem, and the mouse demonstration",
    "uses a similar menu.",
};

}  // namespace

void MenuSystemDemo() {
  const int16_t attr = ScreenColour(0x0E, 0x0F);
  GSSBox(attr, 0, 5, 15, 18, 63, 1, 0, 1);
  WriteLines(attr, 6, 18, kMenuSystemText);
  DemoContinue(attr, 17, 37, 1);
}
